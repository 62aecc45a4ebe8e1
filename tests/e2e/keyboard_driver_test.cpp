// The playable keyboard through the real binary: scripts press the keys of the keyboard screen with
// touches and hardware keys, and the log's play and stop lines tell which notes are left sounding and
// which one the bend keys would find in `yanki`.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "process.hpp"

namespace velmo::testing {
namespace {

// What a log says about the sound at its end.
struct Heard {
  // Holds the samples of notes started and not yet stopped. The log has no line here for a note
  // that runs out by itself, so such a note still counts as sounding.
  std::vector<std::string> sounding;  // oldest first
  std::string yanki;                  // the sample of the last `print global yanki`, "none" for 0
  // Nothing is removed from this list, so a note that was later cut still counts as a start.
  std::vector<std::string> plays;     // every play line's sample, in order
  // Both flags start true and latch to false at the first play line that breaks them; a log with
  // no notes passes.
  bool handlesUnique = true;
  bool allNotesPlain = true;  // every note at priority 1, not looping
};

// Replays the log line by line as a small model of the mixer: a play adds a note, a stop removes
// notes by sample name, a stopall clears them, and a print of `yanki` is turned from a handle back
// into a sample name.
Heard listen(const std::vector<std::string>& lines) {
  Heard heard;
  // Entries stay after a stop, so a `yanki` that still holds the handle of a cut note can be
  // named.
  std::map<std::string, std::string> byHandle;
  // A list rather than a map, because the same sample may ring twice and the order of starting
  // matters.
  std::vector<std::pair<std::string, std::string>> playing;  // handle, sample
  for (const std::string& line : lines) {
    std::istringstream in(line);
    std::string f, frame, event, name;
    in >> f >> frame >> event >> name;
    // The selected bank-A switch clicks as the screen starts: no key's sound.
    if (event == "play" && frame == "0" && name == "dugme_ses") continue;
    if (event == "play") {
      std::string prio, loop, handle;
      in >> prio >> loop >> handle;
      // Cuts "handle=2" down to "2", the form in which `print global yanki` gives it.
      handle = handle.substr(handle.find('=') + 1);
      // emplace reports false for a handle already seen and keeps the first name. Once the flag is
      // false, && skips emplace, so later handles are no longer recorded.
      heard.handlesUnique = heard.handlesUnique && byHandle.emplace(handle, name).second;
      heard.allNotesPlain = heard.allNotesPlain && prio == "prio=1" && loop == "loop=0";
      playing.emplace_back(handle, name);
      heard.plays.push_back(name);
    } else if (event == "stop") {
      // A stop line names a sample, not a handle, so it ends every ringing note of that sample:
      // after two plays of kavakk_do, one stop removes both.
      std::erase_if(playing, [&](const auto& p) { return p.second == name; });
    } else if (event == "stopall") {
      playing.clear();
    } else if (event == "global" && name == "yanki") {
      std::string handle;
      in >> handle;
      // A later print overwrites an earlier one. A handle without a recorded note shows as "?" and
      // its number, so a mismatch can be read in the failure; the skipped click at frame 0 is one
      // such handle.
      heard.yanki = handle == "0" ? "none" : byHandle.count(handle) ? byHandle[handle] : "?" + handle;
    }
  }
  for (const auto& p : playing) heard.sounding.push_back(p.second);
  return heard;
}

// Appends the `yanki` print itself, so a script must end with a newline. Each call has its own
// data directory, which keeps saved settings of one case out of the next.
Heard runOnKeyboard(const std::string& script) {
  TempDir dir;
  std::string path = dir.path() + "/script.txt";
  // The temporary stream closes at the end of this statement, so the whole script is on disk
  // before the process starts.
  std::ofstream(path) << script << "print global yanki\n";
  auto result = runProcess({VELMO_BINARY, "--headless", "--script", path, "--data-dir", dir.path() + "/data",
                            "--screen", "room261"},
                           {}, 60);
  // A failed run is reported with its output, but the log is still parsed; ASSERT_EQ can't be used
  // in a function that returns a value.
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  return listen(splitLines(result.out));
}

// Hardware keys going down together in one frame, then up.
std::string keys(std::initializer_list<int> codes) {
  // keys({Do, Re}) writes 96 down, 37 down, one frame, 96 up, 37 up, one frame. With no frame
  // between the downs, both presses fall in the same frame.
  std::string s;
  for (int c : codes) s += "key " + std::to_string(c) + " down\n";
  s += "frames 1\n";
  for (int c : codes) s += "key " + std::to_string(c) + " up\n";
  // The frame after the release separates two calls, so the same key in the next call is a new
  // press.
  return s + "frames 1\n";
}

std::string voice(int id) {
  // The voice stays set until the next such line, so it has to come before the keys it is meant
  // for.
  return "set global nota " + std::to_string(id) + "\n";
}

// Key codes: do re mi fa sol la si do' re' mi' fa' sol' la'.
enum : int {
  // The codes don't follow the scale: fa is 40 and sol is 39.
  Do = 96,
  Re = 37,
  Mi = 38,
  Fa = 40,
  Sol = 39,
  La = 97,
  Si = 98,
  Do2 = 99,
  Re2 = 100,
  Mi2 = 101,
  Fa2 = 102,
  Sol2 = 103,
  La2 = 104
};

struct Case {
  const char* what;
  std::string script;
  std::vector<std::string> sounding;
  // Given as a sample name, or "none" when the global is 0.
  std::string yanki;
  // GoogleTest finds this friend by argument-dependent lookup and prints the description instead
  // of the raw bytes of the struct.
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
};

class KeyboardDriver : public ::testing::TestWithParam<Case> {};

// Each case is a separate run of the binary. The order in `sounding` is compared too, so a layered
// voice must start its layers in the listed order.
TEST_P(KeyboardDriver, LeavesTheRightNotesSounding) {
  const Case& c = GetParam();
  Heard heard = runOnKeyboard(c.script);
  EXPECT_EQ(heard.sounding, c.sounding) << c.what;
  EXPECT_EQ(heard.yanki, c.yanki) << c.what;
  EXPECT_TRUE(heard.handlesUnique) << c.what;
  EXPECT_TRUE(heard.allNotesPlain) << c.what;
}

// The white key i of the keyboard screen is touched at its middle: x = 95 + 60 i, y = 400.
const Case kCases[] = {
    {"the screen starts on voice 5: do plays e_do", "tap 95 400\n", {"e_do"}, "e_do"},
    {"voice 5 is polyphonic: do and re together both sound",
     voice(5) + keys({Do, Re}),
     {"e_do", "e_re"},
     "e_re"},
    {"voice 1 is monophonic and mi' comes before sol in key order",
     voice(1) + keys({Mi2, Sol}),
     {"kavakk_sol"},
     "kavakk_sol"},
    {"voice 1, one key twice: the second cuts the first",
     voice(1) + keys({Do}) + keys({Do}),
     {"kavakk_do"},
     "kavakk_do"},
    {"voice 6, one key twice: both ring",
     voice(6) + keys({Do}) + keys({Do}),
     {"sazk_do", "sazk_do"},
     "sazk_do"},
    {"voice 11: do cuts its own la'", voice(11) + keys({La2}) + keys({Do}), {"ake_do"}, "ake_do"},
    {"voice 13: a borrowed la' is in no stop set",
     voice(13) + keys({La2}) + keys({La2}) + keys({Do}),
     {"e_la", "e_la", "cc_do"},
     "cc_do"},
    {"voice 26 starts the first layer, then the second, which yanki holds",
     voice(26) + keys({Do}),
     {"e_do", "kelmankalindo"},
     "kelmankalindo"},
    {"voice 26's first layer plays the low do on do'",
     voice(26) + keys({Do2}),
     {"e_do", "kemanincedo"},
     "kemanincedo"},
    {"voice 26, two keys: both first-layer notes ring, the second layer keeps the later",
     voice(26) + keys({Do, Re}),
     {"e_do", "e_re", "kelmankalinre"},
     "kelmankalinre"},
    {"voice 30, two keys: one note of each monophonic layer",
     voice(30) + keys({Do, Re}),
     {"mey_re", "kelmankalinre"},
     "kelmankalinre"},
    {"voice 25 never writes yanki", voice(25) + keys({Re}), {"es_re"}, "none"},
    {"voice 25 leaves yanki on the note before",
     keys({Do}) + voice(25) + keys({Re}),
     {"e_do", "es_re"},
     "e_do"},
    {"a stop set cuts its set's notes started under another voice",
     voice(1) + keys({Do}) + voice(31) + keys({Re}),
     {"kelmankalinre", "kavakk_re"},
     "kavakk_re"},
    {"a monophonic voice does not cut another set",
     keys({Do}) + voice(1) + keys({Re}),
     {"e_do", "kavakk_re"},
     "kavakk_re"},
    {"voice 32, sol': both layers", voice(32) + keys({Sol2}), {"udi_sol", "maci_sol"}, "maci_sol"},
    {"voice 38, two keys: each monophonic layer keeps the later",
     voice(38) + keys({Do, Re}),
     {"z_re", "ney_re"},
     "ney_re"},
    {"voice 37: only the kaval layer is monophonic",
     voice(37) + keys({Mi2, Sol}),
     {"kavakk_sol", "e_mi", "e_sol"},
     "e_sol"},
    {"voice 34, do twice: the bowed layer cuts, the kanun rings on",
     voice(34) + keys({Do}) + keys({Do}),
     {"kanunk_do", "kelmankalindo", "kanunk_do"},
     "kanunk_do"},
    {"voice 39 plays voice 20's samples without its stop set",
     voice(20) + keys({Do}) + voice(39) + keys({Do}),
     {"aa_do", "aa_do"},
     "aa_do"},
    {"voice 33's zurna layer cuts a ringing voice 3 note",
     voice(3) + keys({Do}) + voice(33) + keys({Re}),
     {"e_re", "z_re"},
     "z_re"},
    {"voice 40, la' borrows maci_la", voice(40) + keys({La2}), {"maci_la"}, "maci_la"},
    {"voice 42's upper keys replay the low notes", voice(42) + keys({Do2}), {"zur_do"}, "zur_do"},
    {"voice 43, two keys: only the later sounds", voice(43) + keys({Do, Re}), {"dok_re"}, "dok_re"},
    {"voice 48: e_la rings on, do cuts re",
     voice(48) + keys({La2}) + keys({Do}) + keys({Re}),
     {"e_la", "uh_re"},
     "uh_re"},
    {"voice 50: hits overlap, re' cuts its own dar2, mi' and la' both play amana",
     voice(50) + keys({Do}) + keys({Do}) + keys({Re2}) + keys({Re2}) + keys({Mi2}) + keys({La2}),
     {"tekno1", "tekno1", "dar2", "amana", "amana"},
     "amana"},
    {"no player answers a voice id outside 1..50",
     voice(51) + keys({Do}) + voice(0) + keys({Re}),
     {},
     "none"},
    {"holding a key plays once; releasing it does nothing",
     "key 96 down\nframes 30\nkey 96 up\nframes 30\n",
     {"e_do"},
     "e_do"},
    // Touches on the keyboard screen's keys.
    {"a touch on a drawn black key plays the white key under it", "tap 120 330\n", {"e_do"}, "e_do"},
    {"a touch sliding from do to re presses re as it enters",
     "touch 0 down 95 400\nframes 1\ntouch 0 move 155 400\nframes 1\ntouch 0 up\nframes 1\n",
     {"e_do", "e_re"},
     "e_re"},
    {"two touches in one frame press both keys",
     "touch 0 down 95 400\ntouch 1 down 755 400\nframes 1\ntouch 0 up\ntouch 1 up\nframes 1\n",
     {"e_do", "e_sol"},
     "e_sol"},
    {"keypad 8 plays la', which no touch can", keys({La2}), {"e_la"}, "e_la"},
    {"touches beside the keys play nothing", "tap 30 400\ntap 260 310\ntap 795 400\n", {}, "none"},
};

// GoogleTest accepts only letters, digits and underscores here and needs unique names. The index
// keeps names unique even when the text is cut at 48 characters: "5: do" in case 0 becomes
// "5__do".
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name = std::to_string(info.index) + "_";
  // The limit counts the index prefix as well. The cast below is needed because isalnum is
  // undefined for negative char values.
  for (const char* p = info.param.what; *p && name.size() < 48; ++p)
    name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyboardDriver, ::testing::ValuesIn(kCases), caseName);

// Every white key of every voice, from the keyboard: each press starts exactly the notes of its voice's
// layers (one or two) and nothing fails.
TEST(KeyboardDriverAllVoices, EveryKeyOfEveryVoiceStartsItsLayers) {
  // The voices that start two notes for each key; the others start one.
  const std::set<int> layered = {26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};
  std::string script;
  for (int v = 1; v <= 50; ++v) {
    script += voice(v);
    // Each key is pressed and released alone, so no two presses share a frame.
    for (int code : {Do, Re, Mi, Fa, Mi2, Sol, La, Si, Do2, Re2, Fa2, Sol2, La2}) script += keys({code});
  }
  Heard heard = runOnKeyboard(script);
  std::size_t expected = 0;
  // 37 voices with 13 notes and 13 voices with 26 give 481 + 338 = 819.
  for (int v = 1; v <= 50; ++v) expected += 13 * (layered.count(v) ? 2 : 1);
  // Starts are counted rather than sounding notes, since monophonic voices cut their earlier ones.
  EXPECT_EQ(heard.plays.size(), expected);
  EXPECT_TRUE(heard.handlesUnique);
  EXPECT_TRUE(heard.allNotesPlain);
}

}  // namespace
}  // namespace velmo::testing

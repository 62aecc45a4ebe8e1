// Bend, auto-bass and the letter-key practice keyboard through the real binary: scripts press keys
// and touch the screen, and the log's play, rate and samplerate lines say what was heard.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "process.hpp"

namespace velmo::testing {
namespace {

// The log lines of the given events, without their frame numbers.
std::vector<std::string> run(const std::string& screen, const std::string& script,
                             std::initializer_list<std::string_view> events) {
  return eventsOf(runOnScreen(screen, script), events);
}

std::string key(int code) {
  return "key " + std::to_string(code) + " down\nframes 1\nkey " + std::to_string(code) + " up\nframes 1\n";
}

struct BendCase {
  const char* what;
  std::string script;
  std::vector<std::string> rates;
  friend void PrintTo(const BendCase& c, std::ostream* os) { *os << c.what; }
};

class BendDriver : public ::testing::TestWithParam<BendCase> {};

// The top bend key by touch: its code, 27, from a hardware key ends the app on the keyboard screens.
const std::string topBend = "tap 30 310\n";

TEST_P(BendDriver, RepitchesExactlyTheLastNote) {
  EXPECT_EQ(run("room261", GetParam().script, {"rate"}), GetParam().rates);
}

// Handle 1 is the bank-A switch's click as the screen starts: the notes start at 2.
// Bend keys on screen: ince3 (5, 300, 50, 32), ince2 (5, 325, ...), overlapping from y 325 to 332.
const BendCase kBendCases[] = {
    {"each bend key replaces the factor of the note; none multiplies",
     "tap 95 400\n" + topBend + key(36) + key(16) + key(32) + key(164) + key(105),
     {"rate 2 1.03", "rate 2 1.02", "rate 2 1.01", "rate 2 0.99", "rate 2 0.98", "rate 2 0.97"}},
    {"a touch on a bend key bends the note started last, not the one before",
     "tap 95 400\ntap 155 400\ntap 30 310\n",
     {"rate 3 1.03"}},
    {"the strip where two bend keys overlap: both apply in order, the lower one last",
     "tap 95 400\ntap 30 328\n",
     {"rate 2 1.03", "rate 2 1.02"}},
    {"a bend in the frame of a new note reaches that note",
     "key 96 down\ntouch 0 down 30 310\nframes 1\n",
     {"rate 2 1.03"}},
    {"a layered voice is bent in its second layer only",
     "set global nota 26\n" + key(96) + topBend,
     {"rate 3 1.03"}},
    {"no note since the screen started: nothing to bend", topBend + key(105), {}},
    {"the note in yanki was cut by the next note of its monophonic voice: nothing to bend",
     "set global nota 1\n" + key(96) + key(37) + "set global yanki 2\n" + topBend,
     {}},
};
INSTANTIATE_TEST_SUITE_P(Bend, BendDriver, ::testing::ValuesIn(kBendCases));

// The black key's raise is the note's rate; the bend replaces it rather than multiplying it.
TEST(BlackKeyBendDriver, ANoteRaisedByTheBlackKeyTakesTheBendFactorInstead) {
  EXPECT_EQ(run("room261_siyah", "tap 123 360\ntap 30 310\n", {"rate"}),
            (std::vector<std::string>{"rate 2 1.05", "rate 2 1.03"}));
}

TEST(AutoBassDriver, AddsItsBassUnderSixKeysOnlyWhileOn) {
  std::string everyKey;
  for (int code : {96, 37, 38, 40, 39, 97, 98, 99, 100, 101, 102, 103}) everyKey += key(code);
  auto plays = run("room261",
                   everyKey + "tap baslar_kap\n" + everyKey + key(102) + "print global yanki\n" +
                       "set global nota 39\n" + key(96) + key(38) + key(101) + key(97) + key(99) + key(102) +
                       "tap baslar_cal\n" + key(96),
                   {"play", "stop", "global"});
  std::vector<std::string> bass;
  for (const std::string& line : plays) {
    std::string sample = line.substr(5, line.find(' ', 5) - 5);
    if (line.starts_with("stop") && sample.starts_with("bas"))
      ADD_FAILURE() << "a bass note was cut: " << line;
    for (const char* name :
         {"basdo1", "basmi2", "basla4", "basince_do5", "basfa3", "aa_34", "mix", "lax", "idox"})
      if (line.starts_with("play") && sample == name) bass.push_back(sample);
  }
  EXPECT_EQ(bass, (std::vector<std::string>{"basdo1", "basmi2", "basla4", "basince_do5", "basmi2", "basfa3",
                                            "basfa3", "aa_34", "mix", "lax", "idox", "aa_34", "aa_34"}));
  // The bass starts before the note, so on fa' the note is what a bend finds.
  auto yanki =
      std::find_if(plays.begin(), plays.end(), [](const std::string& l) { return l.starts_with("global"); });
  ASSERT_NE(yanki, plays.end());
  std::string handle = " handle=" + yanki->substr(yanki->rfind(' ') + 1);
  auto kept =
      std::find_if(plays.begin(), plays.end(), [&](const std::string& l) { return l.ends_with(handle); });
  ASSERT_NE(kept, plays.end());
  EXPECT_FALSE(kept->starts_with("play bas")) << *kept;
}

TEST(PracticeKeyboardDriver, LetterKeysPlayTheVoiceMapAndCutTheFiveMonophonicSets) {
  auto lines = run("harf_klavyesi",
                   key(72) + key(89) + "set global nota 9\n" + key(72) + "set global nota 13\n" + key(71) +
                       "set global nota 10\n" + key(68),
                   {"play", "stop"});
  std::vector<std::string> plays;
  int stops = 0;
  for (const std::string& line : lines) {
    if (line.starts_with("play")) plays.push_back(line.substr(5, line.find(' ', 5) - 5));
    if (line.starts_with("stop kavakk_do")) ++stops;
  }
  // The screen's default voice 5; voice 9 is the violin; voice 13 plays nothing; D is also the nudge mi.
  EXPECT_EQ(plays, (std::vector<std::string>{"e_la", "ei_la", "kemankalinla", "ud_mi", "smi"}))
      << "H plays la, Y la'";
  EXPECT_EQ(stops, 5) << "every letter key-down stops the list, whatever the voice";
}

TEST(PracticeKeyboardDriver, NudgeButtonsAndF9MoveTheFourNoteLine) {
  // a1 at (440, 140, 50, 32); a_2 at (250, 140); the nudge note keys' letters are A S D F.
  auto lines = run("harf_klavyesi",
                   "touch 0 down 465 155\nframes 1\n" + key(65) +
                       "touch 0 up\nframes 4\nprint global ses\n"
                       "frames 1\nprint global ses\n" +
                       key(83) +
                       "touch 0 down 275 155\nframes 1\ntouch 0 up\nframes 6\n"
                       "key 120 down\nframes 2\nkey 120 up\nframes 12\nprint global ses\n",
                   {"play", "samplerate", "global"});
  std::vector<std::string> wanted = {
      "samplerate sdo 1", "samplerate sre 1", "samplerate smi 1", "samplerate sfa 1", "samplerate kem_do 1",
      // The level moves at the press; each sample follows at its next step, after the key-down.
      "samplerate sdo 1.01", "samplerate sre 1.01", "samplerate smi 1.01", "samplerate sfa 1.01",
      "samplerate kem_do 1.01", "play e_do prio=1 loop=0 handle=1", "play sdo prio=10 loop=0 handle=2",
      // Four frames after the button is let go the level is still +1; in the fifth it is 0 again.
      "global ses 1", "samplerate sdo 1", "samplerate sre 1", "samplerate smi 1", "samplerate sfa 1",
      "samplerate kem_do 1", "global ses 0", "play e_re prio=1 loop=0 handle=3",
      "play sre prio=10 loop=0 handle=4",
      // a_2: -2, then back.
      "samplerate sdo 0.98", "samplerate sre 0.98", "samplerate smi 0.98", "samplerate sfa 0.98",
      "samplerate kem_do 0.98", "samplerate sdo 1", "samplerate sre 1", "samplerate smi 1",
      "samplerate sfa 1", "samplerate kem_do 1",
      // F9 held: -3, and 10 frames after it was last seen, back to 0.
      "samplerate sdo 0.97", "samplerate sre 0.97", "samplerate smi 0.97", "samplerate sfa 0.97",
      "samplerate kem_do 0.97", "samplerate sdo 1", "samplerate sre 1", "samplerate smi 1",
      "samplerate sfa 1", "samplerate kem_do 1", "global ses 0"};
  EXPECT_EQ(lines, wanted);
}

TEST(BendKeyDriver, ATouchOnTheTopBendKeyNeverEndsTheApp) {
  // The test screen holds the keyboard beside a key handler that ends the app on escape (27), the code
  // of the top bend key: only the hardware key may end it.
  auto lines = run("test_room", "tap 30 310\nframes 2\nkey 27 down\nframes 1\n", {"end"});
  ASSERT_EQ(lines.size(), 1u);
  auto frames = run("test_room", "tap 30 310\nframes 2\n", {"end"});
  EXPECT_TRUE(frames.empty());
}

}  // namespace
}  // namespace velmo::testing

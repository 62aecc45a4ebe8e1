// The black-key player on `room261_siyah`, in process: what each frame's presses leave sounding, at
// which rate, and which note `yanki` holds; and the player's absence or silence where the mode says so.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/keyboard_world.hpp"

namespace velmo::testing {
namespace {

// Hardware keys going down together in one frame, then up.
std::string press(std::initializer_list<int> codes) {
  // All the keys go down before the first frame runs, so the player sees them in the same step.
  // The release gets a frame of its own, which lets the same key be pressed anew by the next call.
  std::string s;
  for (int c : codes) s += "key " + std::to_string(c) + " down\n";
  s += "frames 1\n";
  for (int c : codes) s += "key " + std::to_string(c) + " up\n";
  return s + "frames 1\n";
}

// The key codes run on from 112 without a gap, so the order of the names matters: LaS is 116 and
// Sol2S is 120.
enum : int { DoS = 112, ReS, FaS, SolS, LaS, Do2S, Re2S, Fa2S, Sol2S };

struct Case {
  const char* what;
  double voice;
  std::string script;
  std::vector<std::string> sounding;  // "sample@rate", oldest first
  std::string yanki;                  // the sample whose handle `yanki` holds
  // GoogleTest finds this by argument lookup and prints the case's description instead of its raw
  // bytes.
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
};

// Writes each sound as "sample@rate" in playing order. `yanki` is set only when a sounding note
// has the handle the global holds, so the caller's starting value stays if that note is no longer
// playing or none was started.
std::vector<std::string> heard(KeyboardWorld& w, std::string* yanki) {
  std::vector<std::string> out;
  for (const auto& v : w.sound().playing()) {
    std::ostringstream s;
    s << v.sample << "@" << v.rate;
    out.push_back(s.str());
    if (v.handle == w.globals().yanki) *yanki = v.sample;
  }
  return out;
}

// Each script is a row of presses, and the list is what still sounds at its end. With voice 20,
// do# and la# go down together and re# follows: la# is cut, do# stays, so two notes remain. Where
// a voice has two layers, both samples are listed, each with its own rate, and `yanki` holds the
// last one started.
const Case kCases[] = {
    {"voice 3: of two keys in one frame only the higher sounds", 3, press({ReS, LaS}), {"z_la@1.05"}, "z_la"},
    {"voice 20: do# is outside the stop set and rings on",
     20,
     press({DoS, LaS}) + press({ReS}),
     {"aa_do@1.05", "aa_re@1.05"},
     "aa_re"},
    {"voice 6: three keys, all sound",
     6,
     press({DoS, FaS, LaS}),
     {"sazk_do@1.05", "sazk_fa@1.05", "sazk_la@1.05"},
     "sazk_la"},
    {"voice 16: do# and do'# both play q_do; sol# is raised by 1.05",
     16,
     press({DoS}) + press({Do2S}) + press({SolS}),
     {"q_do@1.05", "q_do@1.05", "q_sol@1.05"},
     "q_sol"},
    {"voice 5: sol# and sol'# play e_sol at 1.04 and 1.05",
     5,
     press({SolS}) + press({Sol2S}),
     {"e_sol@1.04", "e_sol@1.05"},
     "e_sol"},
    {"voice 26: layer A cells run before layer B's, and the monophonic A keeps only la#",
     26,
     press({DoS, LaS}),
     {"kemankalinla@1.05", "e_do@1.05", "e_la@1.05"},
     "e_la"},
    {"voice 28 do'#: the two layers take different raises",
     28,
     press({Do2S}),
     {"uki_do@1.04", "ta_i_do@1.05"},
     "ta_i_do"},
    {"voice 30: a later la# cuts both monophonic layers' do#",
     30,
     press({DoS}) + press({LaS}),
     {"mey_la@1.05", "kemankalinla@1.05"},
     "kemankalinla"},
    {"voice 34 sol#: the kanun at 1.05, the bowed layer at 1.04",
     34,
     press({SolS}),
     {"kan_sol@1.05", "kelamkalinsol@1.04"},
     "kelamkalinsol"},
    {"voice 43: do'# replays the low do; the higher of two keys wins",
     43,
     press({DoS, Do2S}),
     {"dok_do@1.05"},
     "dok_do"},
    {"voice 50: hits ring over one another, la# chokes its own cymbal",
     50,
     press({DoS}) + press({DoS}) + press({LaS}) + press({LaS}),
     {"dav_i_sol@1.05", "dav_i_sol@1.05", "zillers@1.05"},
     "zillers"},
    {"voice 50: sol'# starts gi_sol, any other black key cuts it",
     50,
     press({Sol2S}) + press({SolS}),
     {"dav_son@1.04"},
     "dav_son"},
    {"a held black key plays once",
     44,
     "key 112 down\nframes 5\nkey 112 up\nframes 1\n",
     {"kan_do@1.05"},
     "kan_do"},
};

class BlackKeyPlayer : public ::testing::TestWithParam<Case> {};

TEST_P(BlackKeyPlayer, LeavesTheRightNotesSoundingAtTheirRaise) {
  const Case& c = GetParam();
  KeyboardWorld w("room261_siyah");
  // The voice is chosen before the script runs, so the first press already uses it.
  w.globals().nota = c.voice;
  w.run(c.script);
  std::string yanki = "none";
  EXPECT_EQ(heard(w, &yanki), c.sounding) << c.what;
  EXPECT_EQ(yanki, c.yanki) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Voices, BlackKeyPlayer, ::testing::ValuesIn(kCases));

TEST(BlackKeyPlayerLife, AVoiceIdNoBlockAnswersStartsNothingAndKeepsYanki) {
  // 0 and 51 lie outside the voices tried here, and 7.5 lies between two whole ids, so rounding it
  // to a voice would make a sound.
  for (double nota : {0.0, 51.0, 7.5}) {
    KeyboardWorld w("room261_siyah");
    w.globals().nota = nota;
    // A made-up handle other than 0, so that both clearing it and replacing it would be noticed.
    w.globals().yanki = 77;
    w.run(press({DoS, SolS, Sol2S}));
    EXPECT_TRUE(w.sound().playing().empty()) << nota;
    EXPECT_EQ(w.globals().yanki, 77u) << nota;
  }
}

TEST(BlackKeyPlayerLife, ExistsOnlyInBlackKeyModeAndSleepsWhileDeactivated) {
  KeyboardWorld white("room261");
  EXPECT_EQ(white.count("cal_siyah"), 0);
  white.run(press({DoS, ReS, FaS, SolS, LaS, Do2S, Re2S, Fa2S, Sol2S}));
  EXPECT_TRUE(white.sound().playing().empty());

  KeyboardWorld black("room261_siyah");
  EXPECT_EQ(black.count("cal_siyah"), 1);
  // As a panel's opener does: no step, and the press made meanwhile is not kept for later.
  black.world().deactivateAll("cal_siyah");
  black.run(press({DoS}));
  black.world().activateAll("cal_siyah");
  // Two steps after waking are enough for a remembered press to sound. The same key pressed again
  // then gives one note, which shows that the player does work and that the silence came from its
  // sleep.
  black.run("frames 2\n");
  EXPECT_TRUE(black.sound().playing().empty());
  black.run(press({DoS}));
  EXPECT_EQ(black.sound().playing().size(), 1u);
}

TEST(BlackKeyPlayerLife, ARestartOfTheBlackKeyScreenKeepsExactlyOnePlayer) {
  KeyboardWorld w("room261_siyah");
  w.world().restartScreen();
  w.run("frames 1\n");
  // The restart must neither lose the player nor add a second one, which would start each note
  // twice; the black-key flag has to outlast it too.
  EXPECT_EQ(w.count("cal_siyah"), 1);
  EXPECT_EQ(w.globals().siyahlar, 1);
}

}  // namespace
}  // namespace velmo::testing

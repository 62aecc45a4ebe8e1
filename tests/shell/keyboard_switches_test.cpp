// The language buttons and the vibration switch of the keyboard screen: what they load, the forms
// they settle in, and the vibration area they show and hide.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "support/shell_world.hpp"

namespace velmo::testing {
namespace {

// The files used here share one section and key, so the file name alone tells the values apart:
// `dilsayi.ini` holds the language, `dilartidil.ini` the three-way button's position and `vib.ini`
// the vibration flag.
ShellWorld::File saved(const char* file, double value) {
  return {file, "Score", "Score2", value};
}

// The saved value has to be exactly 0, 1 or 2. The 1.5 matters most, since a plain range check
// would let it through. The last world loads a 2 unchanged, so a loader that turned everything
// into 0 would fail.
TEST(LanguageButtons, ASavedLanguageOutsideTheThreeLoadsAsTurkish) {
  for (double bad : {3.0, -1.0, 1.5, 250.0}) {
    ShellWorld w("room261", {}, {saved("dilsayi.ini", bad)});
    EXPECT_EQ(w.globals().dil, 0) << bad;
    w.frames(1);
    EXPECT_EQ(w.pictureOf(*w.first("dil_sec_orgta")), "d_sec1") << bad;
  }
  ShellWorld w("room261", {}, {saved("dilsayi.ini", 2)});
  EXPECT_EQ(w.globals().dil, 2);
}

TEST(LanguageButtons, TheThreeWayButtonStepsByItsPositionNotByTheLanguage) {
  // Position 2 (Turkish) saved, but the language meanwhile English: the next release gives English
  // again, the one after Arabic.
  ShellWorld w("room261", {}, {saved("dilsayi.ini", 1), saved("dilartidil.ini", 2)});
  w.run("tap dil_sec_orgta\n");
  // A button that stepped from the language would go from 1 to 2 here. Staying at 1 shows that the
  // saved position decides.
  EXPECT_EQ(w.globals().dil, 1);
  w.run("tap dil_sec_orgta\n");
  EXPECT_EQ(w.globals().dil, 2);
  w.frames(1);
  EXPECT_EQ(w.pictureOf(*w.first("dil_sec_orgta")), "d_sec3");
}

// The picture names the language a release will bring, not the current one: in Arabic it is
// `turkce_icin`, and at the end, in Turkish, `ingilizce_icin`. The screen holds this one button,
// so no other language button can change `dil` or the files.
TEST(LanguageButtons, TheTwoWayButtonShowsTheLanguageItSwitchesTo) {
  auto layout = [](core::ScreenRegistry& s) { s.place("lang", "dil_sec", 100, 100); };
  ShellWorld w("lang", layout, {saved("dilsayi.ini", 2)});
  w.frames(1);
  EXPECT_EQ(w.pictureOf(*w.first("dil_sec")), "turkce_icin");
  const double after[] = {0, 1, 0};  // Arabic goes to Turkish, then English, then Turkish
  for (double dil : after) {
    w.run("tap dil_sec\n");
    EXPECT_EQ(w.globals().dil, dil);
    EXPECT_EQ(w.world().services().settings->readReal("dilsayi.ini", "Score", "Score2"), dil);
  }
  // Three releases leave the three-way button's position at 0, so the two buttons share the
  // language but not the position.
  EXPECT_EQ(w.world().services().settings->readReal("dilartidil.ini", "Score", "Score2"), 0);
  EXPECT_EQ(w.pictureOf(*w.first("dil_sec")), "ingilizce_icin");
}

// `form` is the twin that must stand once the screen has started, whichever one was laid out, and
// `titres` is the flag in memory by then.
struct SwitchCase {
  const char* what;
  std::vector<ShellWorld::File> files;
  bool switchFirst;  // the switch laid out before the area
  const char* form;
  double titres;
  bool areaActive;
  friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.what; }
};

class VibrationSwitchStart : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(VibrationSwitchStart, SettlesInTheSavedFormWhateverTheLayout) {
  const SwitchCase& c = GetParam();
  // Each case runs with both twins, so in one of the two runs the laid-out form disagrees with the
  // saved flag and has to give way to the other.
  for (const char* laidOut : {"o_titresim_acik", "o_titresim_kapali"}) {
    auto layout = [&](core::ScreenRegistry& s) {
      // The order of placing is the order of creation. With the switch first, the area does not
      // exist yet when the switch settles, so hiding it from the switch alone would leave it
      // active.
      if (c.switchFirst) s.place("vib", laidOut, 100, 10);
      s.place("vib", "titresim_alani", 0, 320);
      if (!c.switchFirst) s.place("vib", laidOut, 100, 10);
    };
    ShellWorld w("vib", layout, c.files);
    EXPECT_TRUE(w.first(c.form)) << laidOut;
    EXPECT_EQ(w.globals().titres, c.titres) << laidOut;
    EXPECT_EQ(w.world().count("titresim_alani"), c.areaActive ? 1 : 0) << laidOut;
  }
}

// The odd values show that the test is for equality with 1: 2 and -1 are non-zero yet count as
// off, and nan, which equals nothing, ends up off as well. `titres` then holds a clean 0, not the
// value from the file.
const SwitchCase kSwitchStarts[] = {
    {"first run: off", {}, false, "o_titresim_kapali", 0, false},
    {"first run, switch created first: the area is still off", {}, true, "o_titresim_kapali", 0, false},
    {"saved on", {saved("vib.ini", 1)}, false, "o_titresim_acik", 1, true},
    {"saved on, switch created first", {saved("vib.ini", 1)}, true, "o_titresim_acik", 1, true},
    // Anything but 1 is off, for the switch and the area alike.
    {"saved 2: off", {saved("vib.ini", 2)}, false, "o_titresim_kapali", 0, false},
    {"saved -1, switch created first: off", {saved("vib.ini", -1)}, true, "o_titresim_kapali", 0, false},
    {"saved nan: off", {saved("vib.ini", std::nan(""))}, false, "o_titresim_kapali", 0, false},
};
INSTANTIATE_TEST_SUITE_P(Vibration, VibrationSwitchStart, ::testing::ValuesIn(kSwitchStarts));

// The two forms are separate kinds that replace each other, so the second tap has to name
// `o_titresim_acik`. A language change in between reaches the standing form within a frame.
TEST(VibrationSwitch, EachReleaseFlipsSavesAndShowsOrHidesTheArea) {
  ShellWorld w("room261");
  w.run("tap o_titresim_kapali\n");
  EXPECT_TRUE(w.first("o_titresim_acik"));
  EXPECT_EQ(w.first("o_titresim_acik")->frameSpeed, 0.03);
  EXPECT_EQ(w.world().count("titresim_alani"), 1);
  w.globals().dil = 1;
  w.frames(1);
  EXPECT_EQ(w.pictureOf(*w.first("o_titresim_acik")), "titresim_acik_in");
  w.run("tap o_titresim_acik\n");
  EXPECT_TRUE(w.first("o_titresim_kapali"));
  EXPECT_EQ(w.world().count("titresim_alani"), 0);
  EXPECT_EQ(w.globals().titres, 0);
  EXPECT_EQ(w.world().services().settings->readReal("vib.ini", "Score", "Score2"), 0);
}

// The form, the flag and the area follow the press and not the file, so a failed write neither
// undoes the flip nor blocks the next one.
TEST(VibrationSwitch, AFailedSaveKeepsTheNewStateInMemory) {
  ShellWorld w("room261");
  // A directory where the file should be: every write of vib.ini fails.
  std::filesystem::create_directory(w.world().services().settings->directory() + "/vib.ini");
  w.run("tap o_titresim_kapali\n");
  EXPECT_TRUE(w.first("o_titresim_acik"));
  EXPECT_EQ(w.globals().titres, 1);
  EXPECT_EQ(w.world().count("titresim_alani"), 1);
  w.run("tap o_titresim_acik\n");
  EXPECT_TRUE(w.first("o_titresim_kapali"));
  EXPECT_EQ(w.globals().titres, 0);
  EXPECT_EQ(w.world().count("titresim_alani"), 0);
}

TEST(VibrateOnTouch, VibratesWhileTheFlagIsZeroTheOppositeOfTheSwitch) {
  auto layout = [](core::ScreenRegistry& s) { s.place("touch", "o_susu_ef", 0, 320); };
  // A saved 2 or nan vibrates just as 0 does, since anything but 1 loads as 0; of these four
  // values only 1 silences the touch. The screen has no switch, so the saved flag takes effect
  // without one.
  for (auto [flag, vibrates] : {std::pair{0.0, true}, {1.0, false}, {2.0, true}, {std::nan(""), true}}) {
    ShellWorld w("touch", layout, {saved("vib.ini", flag)});
    w.run("tap 100 400\n");
    EXPECT_EQ(w.logged("vibrate").size(), vibrates ? 1u : 0u) << flag;
  }
  // It tests the global at every press: the switch turned on silences it at once.
  ShellWorld w("touch", layout);
  w.globals().titres = 1;
  w.run("tap 100 400\n");
  EXPECT_TRUE(w.logged("vibrate").empty());
}

}  // namespace
}  // namespace velmo::testing

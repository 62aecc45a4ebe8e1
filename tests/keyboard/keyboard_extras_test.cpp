// Bend indicator, note names and the practice keyboard's nudge line in a world of the app's kinds:
// what the objects show and which rates the samples are left with.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>

#include "app/asset_paths.hpp"
#include "keyboard/practice_letter_keys.hpp"
#include "keyboard/practice_nudge.hpp"
#include "support/keyboard_world.hpp"

namespace velmo::testing {
namespace {

std::string pictureOf(KeyboardWorld& w, const std::string& kind) {
  core::Instance* i = w.world().first(kind);
  if (!i) return "(no " + kind + ")";
  return w.world().pictures().get(i->picture)->name;
}

double rateOf(KeyboardWorld& w, audio::SoundHandle handle) {
  for (const auto& v : w.sound().playing())
    if (v.handle == handle) return v.rate;
  return -1;
}

TEST(PitchBend, ABlackKeyNoteTakesTheBendFactorInPlaceOfItsOwn) {
  // The black-key player starts its notes raised by 1.05; the top bend key must bring it down to 1.03,
  // not multiply it up. Done by hand here, on the black-key screen.
  KeyboardWorld w("room261_siyah");
  w.run("frames 1\n");
  audio::SoundHandle note = w.sound().play("e_do", 1, false);
  w.sound().setRate(note, 1.05);
  w.globals().yanki = note;
  w.run("touch 0 down 30 310\nframes 1\n");  // the top bend key; escape would end the app here
  EXPECT_DOUBLE_EQ(rateOf(w, note), 1.03);
}

TEST(PitchBend, TheIndicatorShowsTheKeyThatDecidedUntilNothingIsHeld) {
  KeyboardWorld w("room261");
  w.run("frames 1\n");
  EXPECT_EQ(pictureOf(w, "object16"), "sprite6");
  // A touch in the strip where ince3 and ince2 overlap: the lower key decides.
  w.run("touch 0 down 30 328\nframes 1\n");
  EXPECT_EQ(pictureOf(w, "object16"), "yuka_pic2");
  // It keeps the picture while any code is held, a white key's too.
  w.run("key 96 down\ntouch 0 up\nframes 3\n");
  EXPECT_EQ(pictureOf(w, "object16"), "yuka_pic2");
  w.run("key 105 down\nframes 1\n");
  EXPECT_EQ(pictureOf(w, "object16"), "asa_pic3");
  w.run("key 96 up\nkey 105 up\nframes 1\n");
  EXPECT_EQ(pictureOf(w, "object16"), "sprite6");
}

TEST(NoteNames, FadeInOverFortyFramesWhateverTheSwitchDoes) {
  KeyboardWorld w("room261");  // frame 0 creates the overlay
  auto alpha = [&] { return w.world().first("o_notal")->alpha; };
  w.run("frames 29\n");
  EXPECT_EQ(alpha(), 0);
  w.run("frames 1\n");
  EXPECT_DOUBLE_EQ(alpha(), 0.2);
  // Hidden by the switch before the fade has ended: the next step shows the names again.
  w.run("touch 0 down o_c_on\nframes 1\n");  // frame 31
  EXPECT_EQ(alpha(), 0);
  EXPECT_EQ(w.count("o_c_off"), 1);
  EXPECT_EQ(w.count("o_c_on"), 0);
  w.run("touch 0 up\nframes 1\n");
  EXPECT_DOUBLE_EQ(alpha(), 0.4);
  w.run("frames 8\n");
  EXPECT_DOUBLE_EQ(alpha(), 1);
  w.run("tap o_c_off\ntap o_c_on\n");
  EXPECT_EQ(alpha(), 0);
  w.run("tap o_c_off\n");
  EXPECT_EQ(alpha(), 1);
  EXPECT_EQ(w.count("o_c_on"), 1);
}

TEST(AutoBass, LightsUpWhenTurnedOn) {
  KeyboardWorld w("room261");
  w.run("frames 1\ntap baslar_kap\n");  // pressed in frame 2
  ASSERT_EQ(w.count("baslar_cal"), 1);
  EXPECT_EQ(pictureOf(w, "baslar_cal"), "bas_acilis");
  EXPECT_DOUBLE_EQ(w.world().first("baslar_cal")->frameSpeed, 0.7);
  w.run("frames 13\n");
  EXPECT_EQ(pictureOf(w, "baslar_cal"), "bas_acilis");
  w.run("frames 1\n");  // 15 frames after the press
  EXPECT_EQ(pictureOf(w, "baslar_cal"), "bas_aacik");
  // Off and on again within the 15 frames: the lit picture comes 15 frames after the last turn-on.
  w.run("tap baslar_cal\ntap baslar_kap\nframes 13\n");
  EXPECT_EQ(pictureOf(w, "baslar_cal"), "bas_acilis");
  w.run("frames 1\n");
  EXPECT_EQ(pictureOf(w, "baslar_cal"), "bas_aacik");
}

TEST(NudgeLine, AHeldNudgeButtonIsWhatTheIndicatorShowsAndTheLevelReturnsAfterFiveFrames) {
  KeyboardWorld w("harf_klavyesi");
  w.run("frames 1\ntouch 0 down a_2\nframes 1\n");
  // Nothing is held as a key code, so the rest rule runs too; it must run first.
  EXPECT_EQ(pictureOf(w, "object16"), "asa_pic1");
  EXPECT_EQ(w.globals().ses, -2);
  w.run("touch 0 up\nframes 4\n");
  EXPECT_EQ(w.globals().ses, -2);
  w.run("frames 1\n");
  EXPECT_EQ(w.globals().ses, 0);
  EXPECT_EQ(pictureOf(w, "object16"), "sprite6");
}

TEST(NudgeLine, LeavingThePracticeScreenGivesTheSamplesBackTheirRecordedRate) {
  KeyboardWorld w("harf_klavyesi");
  w.run("frames 1\ntouch 0 down a2\nkey 120 down\nframes 2\n");
  w.world().gotoScreen("room261");
  w.run("frames 1\n");
  for (const char* sample : {"sdo", "sre", "smi", "sfa", "kem_do"}) {
    audio::SoundHandle note = w.sound().play(sample, 1, false);
    EXPECT_DOUBLE_EQ(rateOf(w, note), 1) << sample << " would play detuned on the keyboard screen";
  }
}

TEST(NudgeLine, RatesOfTheNudgeLevels) {
  const std::pair<double, double> rates[] = {{-3, 0.97}, {-2, 0.98}, {-1, 0.99}, {0, 1},   {1, 1.01},
                                             {2, 1.02},  {3, 1.03},  {4, 1.04},  {5, 1.05}};
  for (auto [level, rate] : rates) EXPECT_EQ(keyboard::nudgeRate(level), rate) << level;
  for (double outside : {-4.0, 6.0, 0.5, std::nan(""), 1e300, -1e300, HUGE_VAL})
    EXPECT_FALSE(keyboard::nudgeRate(outside)) << outside;
}

TEST(LetterKeys, OneNoteAtATimeOnlyForTheFiveMonophonicSets) {
  KeyboardWorld w("harf_klavyesi");
  // G and H, not read by the nudge line, both in one frame.
  w.run("set global nota 1\nkey 71 down\nkey 72 down\nframes 1\nkey 71 up\nkey 72 up\nframes 1\n");
  EXPECT_EQ(w.sounding(), std::vector<std::string>{"kavakk_la"});
  w.run("set global nota 6\nkey 71 down\nframes 1\nkey 71 up\nframes 1\nkey 71 down\nframes 1\n");
  EXPECT_EQ(w.sounding(), (std::vector<std::string>{"sazk_sol", "sazk_sol"}));
  // A touch shows the pressed picture and plays nothing; it stays 10 frames after the touch ends.
  w.run("key 71 up\nframes 20\ntouch 0 down kalinla\nframes 1\ntouch 0 up\nframes 9\n");
  EXPECT_EQ(w.sounding(), (std::vector<std::string>{"sazk_sol", "sazk_sol"}));
  EXPECT_EQ(pictureOf(w, "kalinla"), "tee_kara");
  w.run("frames 1\n");
  EXPECT_EQ(pictureOf(w, "kalinla"), "tee");
}

TEST(LetterKeys, EverySampleOfTheVoiceMapIsCatalogued) {
  std::set<std::string> names;
  for (const char* file : {"/sounds/keyboard.tsv"}) {
    std::ifstream in(app::assetDirectory() + file);
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#') names.insert(line.substr(0, line.find('\t')));
  }
  for (int voice = 1; voice <= 12; ++voice)
    for (const std::string& sample : *keyboard::letterVoice(voice))
      EXPECT_TRUE(names.count(sample)) << sample << " (voice " << voice << ")";
  EXPECT_EQ(keyboard::letterVoice(13), nullptr);
}

}  // namespace
}  // namespace velmo::testing

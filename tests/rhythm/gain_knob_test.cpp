// The gain knobs on the keyboard screen: the direction of a held finger picks one of six bands, each
// knob sets its own group (the volume knob the rhythm, the bass knob the rhythm's bass band) and never
// the notes, its label shows the level once the first 50 frames have passed, and the glows follow the
// presses and releases.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/main_screen_set.hpp"
#include "support/rhythm_world.hpp"

namespace velmo::testing {
namespace {

struct Knob {
  const char* kind;
  const char* group;
  double labelDx, labelDy;
};
const Knob kKnobs[] = {{"o_ritim_bass_tus", "bass", -208, 27}, {"o_ritim_volume_tus", "rhythm", -195, 26}};

// The gain last logged for a group ("" when none).
std::string lastGain(const RhythmWorld& w, const std::string& group) {
  std::string out;
  for (const std::string& line : w.logged("gain " + group + " ")) out = line.substr(line.rfind(' ') + 1);
  return out;
}

std::vector<std::string> labelsAt(RhythmWorld& w, double x, double y) {
  std::vector<std::string> out;
  for (const auto& command : w.world().drawList().overlay())
    if (const auto* t = std::get_if<gfx::TextCommand>(&command))
      if (t->x == x && t->y == y) out.push_back(t->text);
  return out;
}

struct BandCase {
  double angle;
  const char* level;
  const char* gain;
};
// From a knob that stands at 0 ("100" and gain 1). Each edge belongs to the band below it.
const BandCase kBands[] = {
    {0.5, "100", "1"},  {50, "100", "1"},   {50.01, "80", "0.8"}, {90, "80", "0.8"},
    {100, "80", "0.8"}, {150, "60", "0.6"}, {180, "40", "0.4"},   {200, "40", "0.4"},
    {270, "20", "0.2"}, {300, "20", "0.2"}, {301, "0", "0"},      {359.5, "0", "0"},
};

TEST(GainKnobTest, TheAngleBandsSetTheGroupAndTheLabelAndNeverTheNotes) {
  for (const Knob& k : kKnobs)
    for (const BandCase& c : kBands) {
      RhythmWorld w;
      w.frames(50);
      core::Instance* knob = w.first(k.kind);
      ASSERT_NE(knob, nullptr);
      knob->angle = c.angle;
      w.frames(1);
      EXPECT_EQ(lastGain(w, k.group), c.gain) << k.kind << " " << c.angle;
      EXPECT_EQ(labelsAt(w, knob->x + k.labelDx, knob->y + k.labelDy), std::vector<std::string>{c.level})
          << k.kind << " " << c.angle;
      EXPECT_TRUE(w.logged("gain notes").empty());
    }
}

TEST(GainKnobTest, AtExactlyZeroDegreesTheLevelStaysWhatItWas) {
  RhythmWorld w;
  w.frames(50);
  core::Instance* knob = w.first("o_ritim_volume_tus");
  knob->angle = 301;
  w.frames(1);
  knob->angle = 0;
  w.frames(5);
  EXPECT_EQ(lastGain(w, "rhythm"), "0");
  EXPECT_EQ(labelsAt(w, knob->x - 195, knob->y + 26), std::vector<std::string>{"0"});
}

TEST(GainKnobTest, TheKnobPointsAtTheHeldFinger) {
  struct Touch {
    double dx, dy;  // from the knob's origin, screen y down
    const char* gain;
  };
  const Touch kTouches[] = {{15, 0, "1"}, {0, -15, "0.8"}, {-15, 0, "0.4"}, {0, 15, "0.2"}, {15, 2, "0"}};
  for (const Touch& t : kTouches) {
    RhythmWorld w;
    w.frames(2);
    core::Instance* knob = w.first("o_ritim_volume_tus");
    const double x = knob->x + t.dx, y = knob->y + t.dy;
    w.run("touch 1 down " + std::to_string(x) + " " + std::to_string(y) + "\nframes 2\n");
    EXPECT_EQ(lastGain(w, "rhythm"), t.gain) << t.dx << "," << t.dy;
    const double expected = std::fmod(std::atan2(-t.dy, t.dx) * 180 / std::numbers::pi + 360, 360);
    EXPECT_NEAR(knob->angle, expected, 1e-9);
  }
}

TEST(GainKnobTest, TheLabelsWaitFiftyFramesAndTheMenuFlag) {
  RhythmWorld w;
  EXPECT_EQ(w.globals().kapatbunu, 1);
  w.frames(48);
  core::Instance* bass = w.first("o_ritim_bass_tus");
  EXPECT_TRUE(labelsAt(w, bass->x - 208, bass->y + 27).empty());
  w.frames(2);
  EXPECT_EQ(w.globals().kapatbunu, 0);
  EXPECT_EQ(labelsAt(w, bass->x - 208, bass->y + 27), std::vector<std::string>{"100"});
  // A menu opened and closed by a button that leaves the flag at 1 keeps them hidden.
  w.globals().kapatbunu = 1;
  w.frames(1);
  EXPECT_TRUE(labelsAt(w, bass->x - 208, bass->y + 27).empty());
}

TEST(GainKnobTest, GlowsFollowPressReleaseAndALiftElsewhere) {
  RhythmWorld w;
  w.frames(2);
  core::Instance* knob = w.first("o_ritim_bass_tus");
  const std::string at = std::to_string(knob->x) + " " + std::to_string(knob->y);
  w.run("touch 1 down " + at + "\nframes 2\n");
  EXPECT_EQ(w.count("o_mavi_ef1"), 1);
  w.run("touch 1 up\nframes 1\n");
  EXPECT_EQ(w.count("o_mavi_ef1"), 0);
  EXPECT_GE(w.count("o_mavi_ef2"), 1);
  w.frames(100);
  EXPECT_EQ(w.count("o_mavi_ef2"), 0);
  // Slid off the knob and lifted elsewhere: the held glow fades where it stands.
  w.run("touch 1 down " + at + "\nframes 1\ntouch 1 move 400 300\nframes 1\ntouch 1 up\nframes 1\n");
  EXPECT_EQ(w.count("o_mavi_ef1"), 0);
  ASSERT_EQ(w.count("o_mavi_ef2"), 1);
  EXPECT_EQ(w.first("o_mavi_ef2")->x, knob->x);
  EXPECT_LT(w.first("o_mavi_ef2")->alpha, 1);
}

TEST(GainKnobTest, AtLevelZeroTheBackingAndTheGlowsItPaintsTurnDark) {
  RhythmWorld w;
  w.frames(2);
  core::Instance* bass = w.first("o_ritim_bass_tus");
  bass->angle = 330;
  w.frames(2);
  w.world().create("o_mavi_ef1", 0, 0);
  w.world().create("o_mavi_ef2", 0, 0);
  w.frames(1);
  EXPECT_EQ(w.pictureOf(*w.first("o_bass_volume_arka")), "mavi_tus_kapali");
  EXPECT_EQ(w.pictureOf(*w.first("o_mavi_ef1")), "mavi_tus_kapali");
  EXPECT_EQ(w.first("o_mavi_ef1")->frameSpeed, 0.1);
  // The fading glows are the volume knob's to paint, and it stands at 100.
  EXPECT_EQ(w.pictureOf(*w.first("o_mavi_ef2")), "mavi_tus_ef");
  EXPECT_EQ(w.pictureOf(*w.first("o_ritim_volume_arka")), "mavi_tus");
}

TEST(GainKnobTest, UnderAPanelTheKnobsStandStillAndShowNothing) {
  RhythmWorld w;
  w.frames(20);
  core::Instance* bass = w.first("o_ritim_bass_tus");
  app::deactivateMainScreenSet(w.world());
  w.frames(60);
  EXPECT_EQ(w.globals().kapatbunu, 1);  // their timer waits with them
  EXPECT_TRUE(labelsAt(w, bass->x - 208, bass->y + 27).empty());
  app::reactivateMainScreenSet(w.world());
  w.frames(30);
  EXPECT_EQ(w.globals().kapatbunu, 0);
  EXPECT_EQ(labelsAt(w, bass->x - 208, bass->y + 27), std::vector<std::string>{"100"});
}

}  // namespace
}  // namespace velmo::testing

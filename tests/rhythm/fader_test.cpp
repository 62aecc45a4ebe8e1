// The two faders of the keyboard screen: the handle follows the finger's height within its travel,
// the zone it touches sets the lamp count and the indicator while an indicator exists, the count
// stays when the handle leaves the zones or the finger lifts, and nothing of it reaches the sound.

#include <gtest/gtest.h>

#include "support/rhythm_world.hpp"

namespace velmo::testing {
namespace {

struct Fader {
  const char* handle;
  const char* indicator;
  bool turns;
  double app::Globals::*count;
  const char* lamps[7];
};
const Fader kVoice{"obj_Slider",
                   "obj_Thing",
                   true,
                   &app::Globals::ses_lamba_sayisi,
                   {"o_ses_", "o_ses_2", "o_ses_3", "o_ses_4", "o_ses_5", "o_ses_6", "o_ses_7"}};
const Fader kRhythm{
    "obj_Slider34",
    "obj_Thing32",
    false,
    &app::Globals::ritim_lamba_sayisi,
    {"o_ses_25", "o_ses_226", "o_ses_327", "o_ses_428", "o_ses_529", "o_ses_630", "o_ses_731"}};

constexpr double kTop = 96, kBottom = 222;  // the handles' travel on the keyboard screen

// Grabs the handle and drags it to height y (the touch stays down).
void drag(RhythmWorld& w, const Fader& f, double y) {
  core::Instance* h = w.first(f.handle);
  w.run("touch 2 down " + std::to_string(h->x) + " " + std::to_string(h->y) + "\nframes 1\ntouch 2 move " +
        std::to_string(h->x) + " " + std::to_string(y) + "\nframes 2\n");
}

int litLamps(RhythmWorld& w, const Fader& f) {
  int lit = 0;
  for (const char* lamp : f.lamps) lit += w.first(lamp)->alpha == 1;
  return lit;
}

TEST(FaderTest, TheHandleFollowsTheFingerWithinItsTravelAndNeverSideways) {
  const double kTargets[][2] = {{150, 150}, {40, kTop}, {300, kBottom}, {kBottom, kBottom}};
  for (const Fader* f : {&kVoice, &kRhythm})
    for (const auto& t : kTargets) {
      RhythmWorld w;
      w.frames(2);
      const double x = w.first(f->handle)->x;
      EXPECT_EQ(w.first(f->handle)->y, kTop);
      drag(w, *f, t[0]);
      EXPECT_EQ(w.first(f->handle)->y, t[1]) << f->handle << " " << t[0];
      EXPECT_EQ(w.first(f->handle)->x, x);
      // Its box stays clear of the accent pads' rectangles (y 250 on) wherever it goes.
      EXPECT_LT(w.first(f->handle)->box().bounds().bottom, 250);
    }
}

struct ZoneCase {
  int zone;
  double y;  // a handle height inside the zone's reach
  double angle, alpha;
};
// Zone 7 at the top of the travel, zone 1 at the bottom.
const ZoneCase kZones[] = {{7, kTop, 180, 1}, {6, 121, 150, 0.9}, {5, 140, 120, 0.8}, {4, 159, 90, 0.6},
                           {3, 178, 60, 0.4}, {2, 197, 30, 0.2},  {1, kBottom, 0, 0}};

TEST(FaderTest, TheZoneTouchedSetsTheCountTheLampsAndTheIndicator) {
  for (const Fader* f : {&kVoice, &kRhythm})
    for (const ZoneCase& c : kZones) {
      RhythmWorld w;
      drag(w, *f, c.y);
      w.frames(1);  // the lamps show the count of the frame before
      EXPECT_EQ(w.globals().*f->count, c.zone) << f->handle << " " << c.y;
      EXPECT_EQ(litLamps(w, *f), c.zone) << f->handle << " " << c.y;
      for (int k = 0; k < c.zone; ++k) EXPECT_EQ(w.first(f->lamps[k])->alpha, 1);
      core::Instance* indicator = w.first(f->indicator);
      if (f->turns)
        EXPECT_EQ(indicator->angle, c.angle);
      else
        EXPECT_EQ(indicator->alpha, c.alpha);
    }
}

TEST(FaderTest, TheCountStaysBetweenZonesAndAfterALiftAnywhere) {
  RhythmWorld w;
  drag(w, kRhythm, 159);
  EXPECT_EQ(w.globals().ritim_lamba_sayisi, 4);
  w.run("touch 2 move 600 150\nframes 2\n");  // off the fader, the handle between zones 4 and 5
  EXPECT_EQ(w.first("obj_Slider34")->y, 150);
  EXPECT_EQ(w.globals().ritim_lamba_sayisi, 4);
  w.run("touch 2 up\nframes 1\ntouch 3 down 300 200\nframes 3\ntouch 3 up\nframes 1\n");
  EXPECT_EQ(w.first("obj_Slider34")->y, 150);
  EXPECT_EQ(litLamps(w, kRhythm), 4);
}

TEST(FaderTest, MovingAFaderReachesNoSound) {
  RhythmWorld w;
  w.press("aa_1_bos");
  const std::size_t from = w.logSize();
  drag(w, kVoice, 200);
  drag(w, kRhythm, 120);
  w.run("touch 2 up\nframes 1\n");
  // The playing loop is re-rated every frame by its player; nothing else may sound or change.
  for (const std::string& e : w.soundEvents(from)) {
    EXPECT_EQ(e.rfind("rate ", 0), 0u) << e;
    EXPECT_TRUE(e.ends_with(" 1")) << e;
  }
  for (std::size_t i = from; i < w.log().size(); ++i) EXPECT_EQ(w.log()[i].find(" gain "), std::string::npos);
}

// A fader standing without its indicator, as a screen may place it.
void faderWithoutIndicator(core::ScreenRegistry& screens) {
  screens.add("fader_room");
  screens.place("fader_room", "obj_HueBar33", 71, 159);
  const char* zones[] = {"rit7", "rit6", "rit5", "rit4", "rit3", "rit2", "rit1"};
  for (int i = 0; i < 7; ++i) screens.place("fader_room", zones[i], 58, 100 + 19 * i);
  for (int k = 0; k < 7; ++k) screens.place("fader_room", kRhythm.lamps[k], 87, 196 - 16 * k);
}

TEST(FaderTest, WithoutAnIndicatorTheZonesChangeNothingAndOnlyLampOneIsLit) {
  RhythmWorld w("fader_room", faderWithoutIndicator);
  w.frames(2);
  EXPECT_EQ(w.globals().ritim_lamba_sayisi, 1);
  drag(w, kRhythm, 178);
  w.frames(1);
  EXPECT_EQ(w.globals().ritim_lamba_sayisi, 1);
  EXPECT_EQ(litLamps(w, kRhythm), 1);
  EXPECT_EQ(w.first("o_ses_25")->alpha, 1);
}

}  // namespace
}  // namespace velmo::testing

// The tempo dial: the mark under its turned shape sets the dial value, the indicator shows it, the ring
// follows the hold; nothing of it reaches the tempo of the rhythms.

#include "rhythm/tempo/tempo_dial.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/rhythm_world.hpp"

namespace velmo::testing {
namespace {

// The marks every 45 degrees, 60 at 225 (lower left), clockwise.
double markAngle(double value) {
  return 225 - 45 * (value - 60) / 10;
}

// A room of the dial's own, laid out as on the keyboard screens: the marks round it, its ring over it,
// the indicator beside it.
void placeDial(core::ScreenRegistry& screens, const char* screen, double dx, double dy) {
  const struct {
    const char* kind;
    double x, y;
  } spots[] = {{"o_tekerlek_1", 142, 70}, {"o_halka", 142, 70},       {"teke60", 129.1, 76.9},
               {"teker70", 125, 67},      {"teker80", 129.1, 57.1},   {"teker90", 139, 53},
               {"teker100", 148.9, 57.1}, {"teker110", 153, 67},      {"teker120", 148.9, 76.9},
               {"teker130", 139, 81},     {"ritim_kod_test", 190, 70}};
  for (const auto& s : spots) screens.place(screen, s.kind, s.x + dx, s.y + dy);
}

void layOutDialRoom(core::ScreenRegistry& screens) {
  screens.add("dial_room");
  placeDial(screens, "dial_room", 0, 0);
}

std::string holdAt(core::Instance& dial, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return "touch 1 down " + std::to_string(dial.x + 16 * std::cos(a)) + " " +
         std::to_string(dial.y - 16 * std::sin(a)) + "\nframes 1\n";
}

TEST(TempoDialTest, TheMarkUnderTheDialSetsTheValueAndTheIndicatorItsSizeAndColour) {
  for (const char* screen : {"room261", "room261_siyah"}) {
    // Both keyboard screens hold the dial; the swatch tray lies clear of it.
    RhythmWorld w(screen);
    w.frames(1);
    EXPECT_EQ(w.globals().ritim_hizim, 120);
    core::Instance* dial = w.first("o_tekerlek_1");
    core::Instance* indicator = w.first("ritim_kod_test");
    for (const rhythm::DialMark& m : rhythm::kDialMarks) {
      w.run(holdAt(*dial, markAngle(m.value)) + "frames 1\n");
      EXPECT_EQ(w.globals().ritim_hizim, m.value) << m.kind;
      EXPECT_DOUBLE_EQ(indicator->xscale, m.value / 100) << m.kind;
      EXPECT_DOUBLE_EQ(indicator->yscale, m.value / 100);
      EXPECT_EQ(rhythm::dialDrawingColour(*indicator), m.blue * 65536 + m.green * 256 + m.red) << m.kind;
      w.run("touch 1 up\nframes 1\n");
    }
    // Between two marks the dial meets neither: the value and the indicator stay.
    w.run(holdAt(*dial, markAngle(95)) + "frames 2\ntouch 1 up\nframes 1\n");
    EXPECT_EQ(w.globals().ritim_hizim, 130);
    EXPECT_DOUBLE_EQ(indicator->xscale, 1.3);
  }
}

TEST(TempoDialTest, TheRingFadesInWhileHeldAndOutAfterAnyReleaseAndNoTempoChanges) {
  // On the keyboard screen, with a rhythm playing.
  RhythmWorld w("room261");
  w.press("aa_2_bos");
  w.frames(2);
  core::Instance* ring = w.first("o_halka");
  core::Instance* dial = w.first("o_tekerlek_1");
  std::size_t from = w.logSize();
  w.run(holdAt(*dial, 0) + "frames 9\n");
  EXPECT_NEAR(ring->alpha, 1, 1e-9);
  EXPECT_EQ(w.globals().halka_goster, 1);
  w.run("touch 1 up\nframes 5\n");
  EXPECT_NEAR(ring->alpha, 0.5, 1e-9);
  w.run("tap 400 470\nframes 10\n");  // a release elsewhere, on a key
  EXPECT_EQ(ring->alpha, 0);
  EXPECT_EQ(w.globals().halka_goster, 0);
  // Only the loop's own re-rates at 1.0: the dial reached no rhythm.
  for (const std::string& e : w.soundEvents(from))
    if (e.rfind("rate ", 0) == 0) {
      EXPECT_EQ(e.substr(e.rfind(' ') + 1), "1") << e;
    }
  EXPECT_EQ(w.globals().drv, 0);
}

TEST(TempoDialTest, JustCreatedOverNoMarkTheIndicatorShowsOneTwentyInPurple) {
  RhythmWorld w("dial_room", layOutDialRoom);
  core::Instance* dial = w.world().create("o_tekerlek_1", 400, 400);
  core::Instance* indicator = w.world().create("ritim_kod_test", 450, 400);
  dial->angle = 0;
  w.frames(1);
  EXPECT_EQ(w.globals().ritim_hizim, 120);
  EXPECT_DOUBLE_EQ(indicator->xscale, 1.2);
  EXPECT_EQ(rhythm::dialDrawingColour(*indicator), 128 * 65536 + 128);
}

}  // namespace
}  // namespace velmo::testing

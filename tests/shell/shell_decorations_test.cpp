// The decorations, each alone on a screen of its own: where its steps and timers have taken it after
// some frames, when it goes, and the few that react (the restart cloud is a driver scenario).
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "support/shell_world.hpp"

namespace velmo::testing {
namespace {

// Puts a decoration on a bare screen, runs it for a number of frames and checks position, scale,
// alpha or picture against values worked out from its speed per frame. The table-driven Drift
// cases cover plain motion, and the tests after them cover timers, shared globals, collisions and
// partners that replace each other. Many checks sit on the frame just before a change and on the
// change itself, so a timer that is off by one frame fails. Positions in the Drift table are
// offsets from kX and kY.
constexpr double kX = 400, kY = 240;

ShellWorld alone(const std::string& kind, double x = kX, double y = kY) {
  return ShellWorld("deco", [&](core::ScreenRegistry& s) { s.place("deco", kind, x, y); });
}

// When exists is false the numbers after it are not read, so those rows fill them with zeros.
struct DriftCase {
  const char* kind;
  int frames;
  bool exists;
  double dx, dy, xscale, yscale, alpha;
  friend void PrintTo(const DriftCase& c, std::ostream* os) { *os << c.kind << " after " << c.frames; }
};

class Drift : public ::testing::TestWithParam<DriftCase> {};

TEST_P(Drift, StandsWhereItsStepsTookIt) {
  const DriftCase& c = GetParam();
  ShellWorld w = alone(c.kind);
  w.frames(c.frames);
  core::Instance* i = w.first(c.kind);
  ASSERT_EQ(i != nullptr, c.exists);
  // The assertion also passes when the instance is gone as expected, so the test has to stop here
  // before it reads through a null pointer.
  if (!i) return;
  EXPECT_NEAR(i->x - kX, c.dx, 1e-9);
  EXPECT_NEAR(i->y - kY, c.dy, 1e-9);
  EXPECT_NEAR(i->xscale, c.xscale, 1e-9);
  EXPECT_NEAR(i->yscale, c.yscale, 1e-9);
  EXPECT_NEAR(i->alpha, c.alpha, 1e-9);
}

// kind, frames, exists, dx, dy, xscale, yscale, alpha
const DriftCase kDrifts[] = {
    {"agagi_git", 199, true, 0, 20 * 199, 1, 1, 1},
    {"agagi_git", 200, false, 0, 0, 0, 0, 0},
    {"o_nokta", 10, true, 0, -20, 1, 1, 0.9},
    {"o_nokta", 100, false, 0, 0, 0, 0, 0},
    {"o_bulut2", 10, true, -50, 0, 1, 1, 1},
    {"karartim_2", 20, true, 0, 0, 1, 1, 0},  // invisible, and it stays
    {"karartim_2", 300, true, 0, 0, 1, 1, 1 - 0.05 * 300},
    {"efek_kucuk", 10, true, 0, 0, 0.401, 1, 1},
    {"ocik_efek_maci", 30, true, 0, 0, 0.73, 1, 3},  // brightens without a bound
    {"o_pempelik", 150, true, 0, 0, 1, 1, 1.5},
    {"o_efe_1", 100, true, 0, 0, 1.2, 1.2, 1},
    {"o_efe_2", 100, true, -100, 0, 1.3, 1.3, 1},
    {"o_efe_3", 100, true, -100, -50, 1, 1, 1},
    {"o_efe_4", 100, true, 130, 0, 1.5, 1.5, 1},
};
// The rows pin limits as well as speeds: agagi_git is 20 * 199 = 3980 down at frame 199 and gone
// at 200, while karartim_2 passes 0 at frame 20 and goes on to 1 - 15 = -14 at frame 300.
INSTANTIATE_TEST_SUITE_P(Decorations, Drift, ::testing::ValuesIn(kDrifts));

TEST(Decorations, TheSweepGoesOnceWhollyOffScreen) {
  // The way from 700 to 860 is 160, which at 4 a frame takes 40 frames.
  ShellWorld w = alone("efek_2", 700, kY);  // 120 wide about its middle: off once x reaches 860
  w.frames(39);
  EXPECT_NE(w.first("efek_2"), nullptr);
  w.frames(1);
  EXPECT_EQ(w.first("efek_2"), nullptr);
}

TEST(Decorations, SlowAnimationsTurnOneSubImageInAHundredFrames) {
  ShellWorld w = alone("enyuk");
  w.frames(99);
  EXPECT_EQ(std::floor(w.first("enyuk")->frame + 1e-9), 0);
  // Two frames are added to step past frame 100, where a hundred summed steps of 0.01 could land
  // just below 1 through rounding.
  w.frames(2);
  EXPECT_EQ(std::floor(w.first("enyuk")->frame), 1);
}

TEST(Decorations, TimedGlowsStartAndStopOnTheirFrames) {
  ShellWorld late = alone("o_efek_ii");
  late.frames(89);
  EXPECT_EQ(late.first("o_efek_ii")->alpha, 0);
  late.frames(1);
  EXPECT_NEAR(late.first("o_efek_ii")->alpha, 0.05, 1e-9);
  // Without the hold, 101 steps of 0.05 would have taken it to 5.05.
  late.frames(100);
  EXPECT_EQ(late.first("o_efek_ii")->alpha, 1) << "held at 1";

  ShellWorld bar = alone("o_rgb_cubuk");
  bar.frames(79);
  EXPECT_EQ(bar.first("o_rgb_cubuk")->alpha, 1);
  bar.frames(1);
  EXPECT_NEAR(bar.first("o_rgb_cubuk")->alpha, 0.99, 1e-9);

  ShellWorld edge = alone("o_kenar_eekt");
  edge.frames(25);
  core::Instance* e = edge.first("o_kenar_eekt");
  double x = e->x, frame = e->frame;
  // The 25th frame brings no move, so 24 moves of 2 make 48.
  EXPECT_NEAR(x - kX, 2 * 24, 1e-9) << "moves until its timer stops it";
  edge.frames(35);
  EXPECT_EQ(e->x, x);
  EXPECT_EQ(e->frame, frame) << "its animation stays on the sub-image it showed";
  EXPECT_NEAR(e->alpha, 3, 1e-9);
}

TEST(Decorations, TheGlintShowsOnlyWhileItTravels) {
  ShellWorld w = alone("o_parlak_efek");
  core::Instance* g = w.first("o_parlak_efek");
  w.frames(49);
  EXPECT_EQ(g->x, kX);
  w.frames(11);  // 60
  EXPECT_GT(g->x, kX);
  EXPECT_NEAR(g->alpha, 0.3, 1e-9);
  w.frames(29);  // 89
  EXPECT_NEAR(g->alpha, 0.3, 1e-9);
  w.frames(1);
  // Alpha loses 0.3 here at frame 90, and by frame 110 it is below zero: it is not clamped, so a
  // check for exactly 0 would fail later on.
  EXPECT_NEAR(g->alpha, 0, 1e-9);
  w.frames(20);  // 110
  EXPECT_NEAR(g->alpha, -0.3, 1e-9);
}

TEST(Decorations, PinkGlowsShareOnePhase) {
  ShellWorld w = alone("o_pembeliks");
  core::Instance* first = w.first("o_pembeliks");
  w.frames(69);
  // It climbs 0.03 a frame for 69 frames. From frame 70 it loses 0.02 a frame, which gives 2.07 -
  // 53 * 0.02 = 1.01 at frame 122 and 0.99 at 123.
  EXPECT_NEAR(first->alpha, 2.07, 1e-9);
  w.frames(53);  // 122
  EXPECT_GE(first->alpha, 1);
  EXPECT_EQ(w.globals().ucal, 1);
  w.frames(1);
  EXPECT_LT(first->alpha, 1);
  // A new glow sets the shared phase back: both brighten until the new one's timer runs out.
  core::Instance* second = w.world().create("o_pembeliks", 100, 100);
  EXPECT_EQ(w.globals().ucal, 0);
  double before = first->alpha;
  w.frames(69);
  EXPECT_NEAR(first->alpha, before + 0.03 * 69, 1e-9);
  w.frames(1);
  EXPECT_EQ(w.globals().ucal, 1);
  // The new glow's timer runs out in its 70th frame, and that same frame already takes off the
  // first 0.02.
  EXPECT_NEAR(second->alpha, 0.03 * 69 - 0.02, 1e-9);
}

TEST(Decorations, TheDarkeningOverlayWaitsForItsFlag) {
  ShellWorld w("deco", [](core::ScreenRegistry& s) { s.place("deco", "o_kararti", 0, 0); });
  w.run("set global kararti_ac 1\nframes 1\n");
  core::Instance* dark = w.first("o_kararti");
  EXPECT_NEAR(dark->alpha, 0.05, 1e-9);
  EXPECT_EQ(dark->depth, -99999999);
  w.world().restartScreen();
  // If the flag had survived the restart, ten frames would have raised alpha to 0.5.
  w.frames(10);
  EXPECT_EQ(w.globals().kararti_ac, 0) << "cleared when it is made";
  EXPECT_EQ(w.first("o_kararti")->alpha, 0);
}

TEST(Decorations, ALightBeamFallsUntilAStopperSendsItBackWithANewPicture) {
  ShellWorld w("deco", [](core::ScreenRegistry& s) {
    s.place("deco", "o_isik_huzme", 100, 0);
    s.place("deco", "huzme_durdurucu", 0, 200);
  });
  core::Instance* beam = w.first("o_isik_huzme");
  std::set<std::string> pictures{w.pictureOf(*beam)};
  int returns = 0;
  double last = beam->y;
  for (int f = 0; f < 400; ++f) {
    w.frames(1);
    double fell = beam->y - last;
    // A y of exactly 0 means the beam was sent back in this frame, so its fall can't be measured
    // and is counted as a return instead.
    if (beam->y == 0) {
      ++returns;
    } else {
      EXPECT_TRUE(fell >= 1 && fell <= 3) << fell;
    }
    EXPECT_LT(beam->y, 40) << "the beam (170 tall) meets the stopper at 200";
    pictures.insert(w.pictureOf(*beam));
    last = beam->y;
  }
  // The beam has about 30 to fall before it touches the stopper. Even at 1 a frame that is some 32
  // frames a round, so 400 frames hold at least twelve.
  EXPECT_GT(returns, 10);
  EXPECT_GT(pictures.size(), 1u);

  ShellWorld free = alone("o_isik_huzme", 100, 0);
  free.frames(100);
  // With no stopper, 100 frames at 1 to 3 each end between 100 and 300.
  EXPECT_GE(free.first("o_isik_huzme")->y, 100);
  EXPECT_LE(free.first("o_isik_huzme")->y, 300);
}

// Both pairs keep one timetable: the head rests by frame 230, is replaced by its partner at 250
// and is back by 350.
TEST(Decorations, HeadsTakeTurnsAndRestAtTheirPathsEnd) {
  for (const char* head : {"o_kafa", "o_kafa_org1"}) {
    ShellWorld w = alone(head);
    core::Instance* i = w.first(head);
    EXPECT_EQ(i->xscale, std::string(head) == "o_kafa" ? 0.6 : 0.5);
    w.frames(230);
    double x = i->x, y = i->y;
    w.frames(19);
    EXPECT_EQ(i->x, x) << head << " rests at the end of its path";
    EXPECT_EQ(i->y, y);
    EXPECT_LE(std::hypot(x - kX, y - kY), 75);
    w.frames(1);  // 250: the partner takes over where it rests
    core::Instance* partner = w.first(std::string(head) == "o_kafa" ? "o_kafa2" : "o_kafa_org_2");
    ASSERT_NE(partner, nullptr) << head;
    EXPECT_EQ(w.first(head), nullptr);
    w.frames(100);
    EXPECT_NE(w.first(head), nullptr) << head << " is back after 100 frames";
  }
}

TEST(Decorations, TheMoonPlaqueFollowsTheLanguage) {
  ShellWorld w = alone("o_ay_tr");
  w.frames(1);
  EXPECT_EQ(w.pictureOf(*w.first("o_ay_tr")), "ay_tr");
  // The picture changes on the same instance within a frame, without the screen being built again.
  w.run("set global dil 2\nframes 1\n");
  EXPECT_EQ(w.pictureOf(*w.first("o_ay_tr")), "ay_ing");
}

}  // namespace
}  // namespace velmo::testing

// The three logo splashes on a screen of their own: when each opens the keyboard, with and without a
// release, which sounds a release silences, the saved nickname they load, and the two-stage logo's
// unbounded brightening.
#include <gtest/gtest.h>

#include <string>

#include "support/shell_world.hpp"

namespace velmo::testing {
namespace {

// Sets up a screen holding one splash, with a saved nickname of 7 that the splash is expected to
// load. The LogoSplash cases run it to the keyboard screen, room261, with or without a touch
// release, and compare the opening frame and the sounds that were stopped. The single tests then
// follow the logos' own scale and alpha, including the second stages they create on the way. The
// SplashPieces tests lay out their own screens for the smaller parts, down to the opener that
// leads to the loading screen.
ShellWorld splash(const std::string& kind) {
  return ShellWorld("splash", [&](core::ScreenRegistry& s) { s.place("splash", kind, 400, 240); },
                    {{"isims.ini", "kayit", "kayit1", 7}});
}

// Both frame numbers count from the start of the world. A release that is accepted has opensAt
// equal to releaseAt, and one that is ignored leaves opensAt at the time the splash takes when
// left alone.
struct Case {
  const char* what;
  const char* kind;
  int releaseAt;  // 0: no release
  int opensAt;
  bool silences;  // the release stops the jingle and the cymbals
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
};

class LogoSplash : public ::testing::TestWithParam<Case> {};

TEST_P(LogoSplash, OpensTheKeyboardOnTime) {
  const Case& c = GetParam();
  ShellWorld w = splash(c.kind);
  if (c.releaseAt > 0) {
    // The press takes up one frame and the release is seen in the next, so two frames are held
    // back: for 30, 28 frames pass, the finger is down in 29 and up in 30. A releaseAt of 1 would
    // ask for a negative count.
    w.frames(c.releaseAt - 2);
    w.run("touch 0 down 20 20\nframes 1\ntouch 0 up\n");
  }
  // The limit of 300 leaves room for the slowest splash, which opens at 240.
  std::int64_t opened = w.runUntil([&] { return w.world().screen() == "room261"; }, 300);
  // The screen changes at the end of the frame that asked for it.
  EXPECT_EQ(opened, c.opensAt);
  // Both sounds must have been stopped for this to be true.
  bool stopped = !w.logged("stop qorvitsesi").empty() && !w.logged("stop zillers").empty();
  EXPECT_EQ(stopped, c.silences);
  EXPECT_EQ(w.globals().isim, 7) << "loaded from the nickname file";
}

// The releases sit close to the edges of each logo's window. For oa11, 19 still opens at once,
// while 20 finds the first stage already replaced and the keyboard waits until 170.
const Case kCases[] = {
    {"coloured logo, left alone: 240 frames", "o_velmo_logo_renkler", 0, 240, false},
    {"coloured logo, release at 10: too early, nothing", "o_velmo_logo_renkler", 10, 240, false},
    {"coloured logo, release at 19: still too early", "o_velmo_logo_renkler", 19, 240, false},
    {"coloured logo, release at 30: opens and silences", "o_velmo_logo_renkler", 30, 30, true},
    {"growing logo, left alone: 180 frames", "o_velmo_logo_2", 0, 180, false},
    {"growing logo, release at 2: opens, jingle plays on", "o_velmo_logo_2", 2, 2, false},
    {"growing logo, release at 179", "o_velmo_logo_2", 179, 179, false},
    {"two-stage logo, left alone: 170 frames", "oa11", 0, 170, false},
    {"two-stage logo, release at 19: opens", "oa11", 19, 19, false},
    {"two-stage logo, release at 20: the first stage is gone", "oa11", 20, 170, false},
    {"two-stage logo, release at 100: ignored", "oa11", 100, 170, false},
};
INSTANTIATE_TEST_SUITE_P(Variants, LogoSplash, ::testing::ValuesIn(kCases));

TEST(LogoSplash, TheJingleStartsWithTheGrowingAndTheTwoStageLogos) {
  for (const char* kind : {"o_velmo_logo_2", "oa11"}) {
    ShellWorld w = splash(kind);
    EXPECT_EQ(w.logged("play"), std::vector<std::string>{"F 0 play qorvitsesi prio=0 loop=0 handle=1"})
        << kind;
  }
  ShellWorld coloured = splash("o_velmo_logo_renkler");
  // One frame short of its own opening at 240, so sounds from the next screen can't get into the
  // log.
  coloured.frames(239);
  EXPECT_TRUE(coloured.logged("play").empty());
}

TEST(LogoSplash, SecondStageStaysOpaqueUntilItsFrame127AndIsGoneAt147) {
  ShellWorld w = splash("oa11");
  w.frames(20);
  core::Instance* second = w.first("oa22");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(w.first("oa11"), nullptr);
  EXPECT_EQ(second->depth, 10 - 100);
  w.frames(79);
  // 1 + 0.03 * 79 is 3.37. Falling 0.05 a frame from there gives 1.02 at its frame 126, 0.97 at
  // 127 and -0.03 at 147, which is what the bounds below check. Clamping alpha at 1 would make the
  // logo fade much sooner.
  EXPECT_NEAR(second->alpha, 3.37, 1e-9);
  w.frames(47);  // its frame 126
  EXPECT_GE(second->alpha, 1);
  w.frames(1);
  EXPECT_LT(second->alpha, 1);
  w.frames(20);  // its frame 147
  EXPECT_LE(second->alpha, 0);
  EXPECT_NEAR(second->xscale, 1 + 0.001 * 147, 1e-9);
}

TEST(LogoSplash, ColouredLogoMakesTheLogoAtFrame20WhichUnfoldsAndFades) {
  ShellWorld w = splash("o_velmo_logo_renkler");
  w.frames(19);
  EXPECT_EQ(w.first("o_velmo_logo"), nullptr);
  // 19 steps of 0.05, one short of full size.
  EXPECT_DOUBLE_EQ(w.first("o_velmo_logo_renkler")->xscale, 0.95);
  w.frames(1);
  core::Instance* logo = w.first("o_velmo_logo");
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->x, 400);
  EXPECT_EQ(logo->depth, 1);
  w.frames(30);
  EXPECT_DOUBLE_EQ(logo->yscale, 1) << "held at 1";
  // Frames 30 to 50 are 21 steps of 0.01, counting both ends.
  EXPECT_NEAR(w.first("o_velmo_logo_renkler")->alpha, 0.79, 1e-9);  // fading since frame 30
  w.frames(119);                                                    // the logo's frame 149
  // The logo was made at frame 20, so frame 169 is its 149th. Its fade has run for 30 frames, from
  // its 120th on.
  EXPECT_NEAR(logo->alpha, 1 - 0.01 * 30, 1e-9);
}

}  // namespace
}  // namespace velmo::testing

namespace velmo::testing {
namespace {

TEST(SplashPieces, BalloonsGrowThenFade) {
  ShellWorld w("pieces", [](core::ScreenRegistry& s) { s.place("pieces", "o_velmo_balonlar", 400, 240); });
  core::Instance* b = w.first("o_velmo_balonlar");
  EXPECT_EQ(b->xscale, 0);
  w.frames(30);
  EXPECT_EQ(b->xscale, 1) << "held at 1";
  w.frames(49);
  EXPECT_EQ(b->alpha, 1);
  w.frames(1);
  EXPECT_NEAR(b->alpha, 0.99, 1e-9);
  // Unlike the logo splashes, the balloons have not moved on to another screen by the time they
  // fade.
  EXPECT_EQ(w.world().screen(), "pieces");
}

TEST(SplashPieces, TheFadingLogosComeInLateAndTheSecondBringsTheIllustration) {
  ShellWorld w("pieces", [](core::ScreenRegistry& s) {
    s.place("pieces", "o_logo1", 200, 240);
    s.place("pieces", "o_logo2", 600, 240);
  });
  core::Instance* first = w.first("o_logo1");
  core::Instance* second = w.first("o_logo2");
  // The layout places just the two logos, so the illustration must have been made while the screen
  // was being built, before any frame ran.
  core::Instance* picture = w.first("o_dersler_kiz_gorevler");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->x, 800);
  EXPECT_EQ(picture->y, 480);
  EXPECT_EQ(picture->depth, 100);
  EXPECT_EQ(second->xscale, 0.1);
  w.frames(49);
  EXPECT_EQ(first->alpha, 0);
  w.frames(1);
  EXPECT_NEAR(first->alpha, 0.05, 1e-9);
  EXPECT_EQ(picture->xscale, 1) << "whole after eleven frames";
  w.frames(9);
  EXPECT_EQ(second->alpha, 0);
  w.frames(1);
  // The second logo starts ten frames after the first, at frame 60, with its scale going from 0.1
  // to 0.15 in the first step.
  EXPECT_NEAR(second->xscale, 0.15, 1e-9);
  w.frames(100);
  // Over a hundred steps of 0.05 have passed by now, so values of exactly 1 show that alpha and
  // scale are held there.
  EXPECT_EQ(first->alpha, 1);
  EXPECT_EQ(second->alpha, 1);
  EXPECT_EQ(second->xscale, 1);
}

TEST(SplashPieces, TheGameOpenerOpensTheLoadingScreenAfter150Frames) {
  ShellWorld w("pieces", [](core::ScreenRegistry& s) { s.place("pieces", "oyunu_Ac", 0, 0); });
  EXPECT_EQ(w.runUntil([&] { return w.world().screen() == "room0"; }, 200), 150);
  // Power saving is switched off in the same frame in which the loading screen opens.
  EXPECT_EQ(w.logged("powersave"), std::vector<std::string>{"F 150 powersave off"});
}

}  // namespace
}  // namespace velmo::testing

// The display's decorations: the two cover plates shown only while offline and the bank plate's tint
// by colour theme; the veil, the unfolding plate and the corner badge's cycle.

#include <gtest/gtest.h>

#include "support/rhythm_world.hpp"

namespace velmo::testing {
namespace {

const char* const kPlates[] = {"o_riti_ust_bank", "o_riti_ve_so_ust_kara"};

TEST(CoverPlateTest, BothPlatesShowOnlyWhileOffline) {
  RhythmWorld w;
  w.frames(2);
  for (const char* p : kPlates) EXPECT_EQ(w.first(p)->alpha, 0) << p;
  w.run("net off\nframes 1\n");
  for (const char* p : kPlates) EXPECT_EQ(w.first(p)->alpha, 1) << p;
  w.run("net on\nframes 1\n");
  for (const char* p : kPlates) EXPECT_EQ(w.first(p)->alpha, 0) << p;
}

TEST(CoverPlateTest, TheBankPlateTakesTheThemesTintAndKeepsItAtThemesEightToTwelve) {
  const int kTints[] = {255, 255, 65280, 12632256, 4235519, 16776960, 12632256, 65535};
  RhythmWorld w;
  for (int renk = 0; renk <= 7; ++renk) {
    w.run("set global renk " + std::to_string(renk) + "\nframes 1\n");
    EXPECT_EQ(w.first("o_riti_ust_bank")->blend, kTints[renk]) << renk;
  }
  w.run("set global renk 4\nframes 1\n");
  for (int renk = 8; renk <= 12; ++renk) {
    w.run("set global renk " + std::to_string(renk) + "\nframes 1\n");
    EXPECT_EQ(w.first("o_riti_ust_bank")->blend, 4235519) << renk;
  }
  // The top cover takes no tint.
  EXPECT_EQ(w.first("o_riti_ve_so_ust_kara")->blend, gfx::kWhite);
}

TEST(CoverPlateTest, TheVeilStopsAtHalfAndThePlateUnfoldsInFiftyFrames) {
  RhythmWorld w;
  core::Instance* veil = w.world().create("o_kara_saydam_acilan", 0, 0);
  core::Instance* plate = w.world().create("o_ppm", 0, 0);
  EXPECT_EQ(plate->alpha, 0);
  EXPECT_EQ(plate->yscale, 0);
  w.frames(10);
  EXPECT_DOUBLE_EQ(veil->alpha, 0.5);
  w.frames(28);
  EXPECT_EQ(plate->alpha, 0.9);
  w.frames(2);
  EXPECT_EQ(plate->alpha, 1);
  EXPECT_LT(plate->yscale, 1);
  w.frames(10);
  EXPECT_EQ(plate->yscale, 1);
  EXPECT_EQ(plate->xscale, 1);
  EXPECT_DOUBLE_EQ(veil->alpha, 0.5);
}

TEST(CoverPlateTest, TheBadgeOnceArmedShowsItsLogoAndShineAndHidesThemAgain) {
  RhythmWorld w;
  core::Instance* badge = w.world().create("o_kara_yuvarlak", 735, 33);
  w.frames(300);
  EXPECT_EQ(badge->alpha, 0);  // nothing arms it
  EXPECT_EQ(w.count("o_kara_logo"), 0);
  badge->setTimer(0, 1);
  w.frames(1);
  EXPECT_EQ(badge->alpha, 1);
  ASSERT_EQ(w.count("o_kara_logo"), 1);
  EXPECT_EQ(w.first("o_kara_logo")->x, 740);
  w.frames(50);
  ASSERT_EQ(w.count("o_kara_isik"), 1);
  EXPECT_EQ(w.first("o_kara_isik")->y, 33 + 7 + 17);
  // Past 1 by far when its fade-out starts, so still opaque long after.
  w.frames(340);
  EXPECT_GT(w.first("o_kara_logo")->alpha, 1);
  w.frames(110);
  EXPECT_EQ(badge->alpha, 0);
  EXPECT_EQ(w.count("o_kara_logo"), 0);
  EXPECT_EQ(w.count("o_kara_isik"), 0);
  w.frames(1300);
  EXPECT_EQ(badge->alpha, 1);
}

}  // namespace
}  // namespace velmo::testing

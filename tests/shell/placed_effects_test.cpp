// Pieces a screen places that must be seen: the start-up nameplate on the loading screen and the
// light sweep of the name-change loading screen, each inside the 800 x 480 screen for a while.
#include <gtest/gtest.h>

#include "support/shell_world.hpp"

namespace velmo::testing {
namespace {

bool onScreen(const core::Instance& i) {
  core::Box b = i.box();
  return b.valid && b.centre.x + b.halfW > 0 && b.centre.x - b.halfW < 800 && b.centre.y + b.halfH > 0 &&
         b.centre.y - b.halfH < 480;
}

TEST(PlacedEffects, TheStartUpPlateCrossesTheLoadingScreenAndATouchLeadsOn) {
  ShellWorld w("room0");
  ASSERT_NE(w.first("AD_1"), nullptr);
  EXPECT_EQ(w.globals().dil, 0);
  w.frames(100);
  const core::Instance* plate = w.first("AD_1");
  ASSERT_NE(plate, nullptr);
  EXPECT_TRUE(onScreen(*plate)) << plate->x;
  EXPECT_EQ(w.pictureOf(*plate), "A");
  w.run("tap 700 100\n");
  ASSERT_FALSE(w.logged("screen").empty());
  EXPECT_TRUE(w.logged("screen").back().ends_with("screen acilis")) << w.logged("screen").back();
}

TEST(PlacedEffects, ATouchOnTheLoadingScreenLeadsOnOnlyOnceTheSoundsAreIn) {
  bool loaded = false;
  ShellWorld w("room0", {}, {}, [&loaded] { return loaded; });
  w.frames(10);
  w.run("tap 700 100\nframes 30\n");
  EXPECT_TRUE(w.logged("screen").back().ends_with("screen room0")) << w.logged("screen").back();
  loaded = true;
  w.frames(1);
  EXPECT_TRUE(w.logged("screen").back().ends_with("screen acilis")) << w.logged("screen").back();
}

TEST(PlacedEffects, TheNameChangeSweepMovesAcrossTheScreen) {
  ShellWorld w("yuklenme_ekrani");
  w.frames(1);
  const core::Instance* sweep = w.first("efek_2");
  ASSERT_NE(sweep, nullptr);
  double start = sweep->x;
  w.frames(60);
  sweep = w.first("efek_2");
  ASSERT_NE(sweep, nullptr);
  EXPECT_TRUE(onScreen(*sweep));
  EXPECT_GT(sweep->x, start);
}

}  // namespace
}  // namespace velmo::testing

// Boxes (touch and collision areas) and paths.

#include <gtest/gtest.h>

#include "platform/core/box.hpp"
#include "platform/core/path.hpp"

namespace velmo::core {
namespace {

TEST(Box, ContainsFollowsOriginScaleAndAngle) {
  struct Case {
    const char* what;
    Box box;
    Point inside, outside;
  };
  const Case cases[] = {
      {"plain, origin top-left", makeBox(100, 100, 60, 40, 0, 0, 1, 1, 0), {100, 100}, {160, 100}},
      {"origin in the middle", makeBox(100, 100, 60, 40, 30, 20, 1, 1, 0), {71, 81}, {131, 100}},
      {"scaled twice", makeBox(0, 0, 60, 40, 0, 0, 2, 2, 0), {119, 79}, {121, 10}},
      {"mirrored by a negative scale", makeBox(100, 0, 60, 40, 0, 0, -1, 1, 0), {45, 10}, {105, 10}},
      // Turned 90 degrees counterclockwise about its top-left origin: it now reaches up from there.
      {"turned 90 degrees", makeBox(100, 100, 60, 40, 0, 0, 1, 1, 90), {110, 50}, {110, 110}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(c.box.contains(c.inside)) << c.what;
    EXPECT_FALSE(c.box.contains(c.outside)) << c.what;
  }
  EXPECT_FALSE(makeBox(0, 0, 60, 40, 0, 0, 0, 1, 0).valid) << "a scale of 0 has no area";
}

TEST(Box, OverlapNeedsSharedAreaNotJustAnEdge) {
  Box a = makeBox(0, 0, 50, 50, 0, 0, 1, 1, 0);
  EXPECT_TRUE(a.overlaps(makeBox(49, 49, 50, 50, 0, 0, 1, 1, 0)));
  EXPECT_FALSE(a.overlaps(makeBox(50, 0, 50, 50, 0, 0, 1, 1, 0)));
  // A diamond whose corner points at the square's corner, not yet reaching it.
  Box diamond = makeBox(60, 60, 20, 20, 10, 10, 1, 1, 45);
  EXPECT_FALSE(a.overlaps(diamond));
  EXPECT_TRUE(a.overlaps(makeBox(55, 55, 20, 20, 10, 10, 1, 1, 45)));
}

TEST(Path, EndsStopRestartOrReverse) {
  auto path = std::make_shared<Path>(Path{{{0, 0}, {10, 0}}});
  struct Case {
    PathEnd end;
    std::vector<double> xs;  // positions after each frame at speed 4, starting at x 100
    bool activeAfter;
  };
  const Case cases[] = {
      {PathEnd::Stop, {104, 108, 110}, false},
      {PathEnd::Restart, {104, 108, 102, 106}, true},
      {PathEnd::Reverse, {104, 108, 108, 104, 100, 104}, true},
  };
  for (const auto& c : cases) {
    PathState s{path, 0, 4, c.end, {100, 50}};
    for (double want : c.xs) {
      Point p = advancePath(s);
      EXPECT_DOUBLE_EQ(p.x, want);
      EXPECT_DOUBLE_EQ(p.y, 50);
    }
    EXPECT_EQ(s.active(), c.activeAfter);
  }
}

}  // namespace
}  // namespace velmo::core

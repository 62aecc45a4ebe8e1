/*
 * Checks the arithmetic that fits the 800 x 480 layer into a window. letterbox gives a scale and
 * the top-left corner of the centred layer, windowToLayer takes window points back through that
 * viewport, and initialWindowSize picks a size for a usable area. The point tests build their
 * viewport with letterbox, so a wrong fit shows up in them too.
 */
#include "platform/sdl/letterbox.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace velmo::sdl {
namespace {

struct LetterboxCase {
  double windowW, windowH;
  double x, y, scale;
};

TEST(Letterbox, FitsKeepingAspectWithCentredBars) {
  const LetterboxCase cases[] = {
      {1600, 960, 0, 0, 2},                                   // exact multiple: no bars
      {800, 480, 0, 0, 1},        {1920, 1080, 60, 0, 2.25},  // wider: bars left and right
      {1000, 1000, 0, 200, 1.25},                             // taller: bars top and bottom
      {400, 480, 0, 120, 0.5},                                // smaller than the layer
  };
  // The smaller ratio of window to layer sets the scale: for 1920 x 1080 the ratios are 2.4 and
  // 2.25, so the layer is 1800 wide and leaves (1920 - 1800) / 2 = 60 on either side.
  for (const auto& c : cases) {
    Viewport v = letterbox(c.windowW, c.windowH);
    SCOPED_TRACE(testing::Message() << c.windowW << "x" << c.windowH);
    EXPECT_DOUBLE_EQ(v.x, c.x);
    EXPECT_DOUBLE_EQ(v.y, c.y);
    EXPECT_DOUBLE_EQ(v.scale, c.scale);
    EXPECT_DOUBLE_EQ(v.x * 2 + v.width(), c.windowW);
    EXPECT_DOUBLE_EQ(v.y * 2 + v.height(), c.windowH);
  }
}

TEST(Letterbox, WindowPointsMapIntoTheLayerAndBarsFallOutside) {
  Viewport wide = letterbox(1920, 1080);
  LayerPoint topLeft = windowToLayer(wide, 60, 0);
  EXPECT_DOUBLE_EQ(topLeft.x, 0);
  EXPECT_DOUBLE_EQ(topLeft.y, 0);
  LayerPoint bottomRight = windowToLayer(wide, 1860, 1080);
  EXPECT_DOUBLE_EQ(bottomRight.x, 800);
  EXPECT_DOUBLE_EQ(bottomRight.y, 480);
  EXPECT_LT(windowToLayer(wide, 10, 500).x, 0);      // left bar
  EXPECT_GT(windowToLayer(wide, 1900, 500).x, 800);  // right bar

  Viewport tall = letterbox(1000, 1000);
  LayerPoint centre = windowToLayer(tall, 500, 500);
  EXPECT_DOUBLE_EQ(centre.x, 400);
  EXPECT_DOUBLE_EQ(centre.y, 240);
  EXPECT_LT(windowToLayer(tall, 500, 100).y, 0);    // top bar
  EXPECT_GT(windowToLayer(tall, 500, 900).y, 480);  // bottom bar

  Viewport exact = letterbox(1600, 960);
  // At scale 2, 401 becomes 200.5: fractions of a layer unit are kept, not rounded.
  LayerPoint p = windowToLayer(exact, 401, 803);
  EXPECT_DOUBLE_EQ(p.x, 200.5);
  EXPECT_DOUBLE_EQ(p.y, 401.5);
}

TEST(Letterbox, ZeroSizedWindowStaysFinite) {
  Viewport v = letterbox(0, 0);
  // Turning a window point into a layer point undoes the scale, so a scale of 0 would make the
  // result infinite or not a number.
  EXPECT_GT(v.scale, 0);
  LayerPoint p = windowToLayer(v, 0, 0);
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(InitialWindowSize, TwiceTheLayerWhenItFitsElseTheLargestMultipleButNeverBelowOne) {
  struct Case {
    int usableW, usableH, w, h;
  };
  const Case cases[] = {
      {3840, 2160, 1600, 960},                                                  // room for more: still twice
      {1920, 1050, 1600, 960}, {1600, 960, 1600, 960}, {1599, 1200, 800, 480},  // one pixel short in width
      {1920, 959, 800, 480},                                                    // one pixel short in height
      {1024, 600, 800, 480},   {640, 400, 800, 480},                            // too small: the layer itself
      {0, 0, 800, 480},
  };
  // The multiple is a whole number held between 1 and 2: 1599 / 800 rounds down to 1, and 3840 x
  // 2160 has room for 4 but still gets 2.
  for (const auto& c : cases) {
    WindowSize s = initialWindowSize(c.usableW, c.usableH);
    EXPECT_EQ(s.width, c.w) << c.usableW << "x" << c.usableH;
    EXPECT_EQ(s.height, c.h) << c.usableW << "x" << c.usableH;
  }
}

}  // namespace
}  // namespace velmo::sdl

#include "platform/sdl/layer_scaler.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace velmo::sdl {
namespace {

struct Image {
  int w, h;
  std::vector<std::uint32_t> pixels;
  Image(int width, int height, std::uint32_t fill = 0)
      : w(width), h(height), pixels(static_cast<std::size_t>(width) * height, fill) {}
  std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * w + x]; }
};

Image pattern(int w, int h, int seed) {
  Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.at(x, y) = static_cast<std::uint32_t>((x * 7 + y * 13 + seed) * 2654435761u);
  return image;
}

// Scales `part` of the output from the source, reading only the pixels sourceOf(part) names.
void scalePart(const LayerScaler& scaler, const Image& source, const PixelRect& part, Image& out) {
  const PixelRect from = scaler.sourceOf(part);
  ASSERT_GE(from.x, 0);
  ASSERT_GE(from.y, 0);
  ASSERT_LE(from.x + from.w, source.w);
  ASSERT_LE(from.y + from.h, source.h);
  std::vector<std::uint32_t> window;
  for (int y = from.y; y < from.y + from.h; ++y)
    for (int x = from.x; x < from.x + from.w; ++x) window.push_back(source.pixels[y * source.w + x]);
  scaler.scale(part, window.data(), from.w, out.pixels.data(), out.w);
}

struct Case {
  int sourceW, sourceH;
  PixelRect output;  // the layer within an output of output.x * 2 + output.w wide
};

const Case kCases[] = {
    {160, 96, {6, 0, 180, 108}},  // up by 9/8 with bars at the sides (1920 x 1080 of 1600 x 960)
    {80, 48, {0, 7, 100, 57}},    // up by an odd amount, bars above and below
    {160, 96, {3, 2, 120, 72}},   // down
};

// Scaling a part by itself gives that part of the whole scaled at once, to the bit, wherever it
// begins; and a change to the source reaches no output pixel outside the part outputOf names.
TEST(LayerScaler, APartScaledAloneIsThatPartOfTheWhole) {
  for (const Case& c : kCases) {
    const std::string where = std::to_string(c.sourceW) + " to " + std::to_string(c.output.w);
    const LayerScaler scaler(c.sourceW, c.sourceH, c.output);
    const int outW = c.output.x * 2 + c.output.w, outH = c.output.y * 2 + c.output.h;
    const Image source = pattern(c.sourceW, c.sourceH, 1);
    Image whole(outW, outH);
    scalePart(scaler, source, c.output, whole);
    for (PixelRect part : {PixelRect{c.output.x + 13, c.output.y + 5, 17, 11},
                           PixelRect{c.output.x, c.output.y, 1, c.output.h},
                           PixelRect{c.output.x + c.output.w - 3, c.output.y + c.output.h - 2, 3, 2}}) {
      Image alone(outW, outH);
      scalePart(scaler, source, part, alone);
      for (int y = part.y; y < part.y + part.h; ++y)
        for (int x = part.x; x < part.x + part.w; ++x)
          ASSERT_EQ(alone.at(x, y), whole.at(x, y)) << where << " at " << x << ", " << y;
    }

    const PixelRect changed{21, 9, 5, 3};
    Image edited = source;
    for (int y = changed.y; y < changed.y + changed.h; ++y)
      for (int x = changed.x; x < changed.x + changed.w; ++x) edited.at(x, y) ^= 0xFFFFFFFFu;
    Image after(outW, outH);
    scalePart(scaler, edited, c.output, after);
    const PixelRect reach = scaler.outputOf(changed);
    int inside = 0;
    for (int y = 0; y < outH; ++y)
      for (int x = 0; x < outW; ++x) {
        if (after.at(x, y) == whole.at(x, y)) continue;
        const bool within = x >= reach.x && x < reach.x + reach.w && y >= reach.y && y < reach.y + reach.h;
        ASSERT_TRUE(within) << where << ": " << x << ", " << y << " changed outside the part";
        ++inside;
      }
    EXPECT_GT(inside, 0) << where;
  }
}

TEST(LayerScaler, KeepsAFlatColourAndCopiesAtTheSameSize) {
  const LayerScaler up(40, 24, {0, 0, 45, 27});
  Image flat(40, 24, 0x80FF1040u), out(45, 27);
  scalePart(up, flat, {0, 0, 45, 27}, out);
  for (std::uint32_t p : out.pixels) ASSERT_EQ(p, 0x80FF1040u);

  const Image source = pattern(40, 24, 3);
  const LayerScaler same(40, 24, {0, 0, 40, 24});
  Image copy(40, 24);
  scalePart(same, source, {0, 0, 40, 24}, copy);
  EXPECT_EQ(copy.pixels, source.pixels);
}

}  // namespace
}  // namespace velmo::sdl

#pragma once
// Painting only what changed. Each command of a frame's draw list becomes an item: its fingerprint and
// the output pixels it can touch. Two frames' items are matched in order; whatever is left unmatched on
// either side (moved, changed, gone, new) damages its pixels, old place and new, and only the damage
// is painted again over the picture already in the window. Outside the damage every pixel is covered
// by the same commands in the same order as before, so it already is what the new frame paints.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/gfx/draw_list.hpp"
#include "platform/gfx/picture_catalogue.hpp"
#include "platform/sdl/letterbox.hpp"

namespace velmo::sdl {

// What the window painted so far: the frames it showed (a frame whose picture did not change is not
// painted), how many of them in part, and the output pixels painted in all.
struct PaintCounts {
  std::int64_t frames = 0;
  std::int64_t partFrames = 0;
  long long pixels = 0;
  long long outputPixels = 0;  // the whole output's, at the last paint
  double seconds = 0;          // spent deciding, painting and showing, frames left alone included
};

// A rectangle of output pixels; empty when w or h is 0.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  long long area() const { return empty() ? 0 : static_cast<long long>(w) * h; }
  bool overlaps(const PixelRect& other) const;
  PixelRect united(const PixelRect& other) const;
  PixelRect clipped(const PixelRect& to) const;
  bool operator==(const PixelRect&) const = default;
};

struct DrawItem {
  std::uint64_t signature = 0;
  PixelRect bounds;  // empty: the command paints nothing
  // Whether painting just part of it gives the very pixels painting all of it gives. SDL's software
  // renderer clips a scaled picture by sampling it afresh from the clip's edge, one texel off here
  // and there, and an outline's corners come out otherwise; a picture copied texel for texel, a
  // turned or mirrored one (scaled whole before it is clipped) and a filled rectangle clip exactly.
  bool clipsExactly = true;
};

// The layer's own pixels in the output, rounded as the painter rounds them.
PixelRect layerPixels(const Viewport& viewport);

// A text's size in layer pixels as it will be painted, or nothing when it paints nothing.
struct TextSize {
  double width = 0, height = 0;
};
using TextMeasure = std::function<std::optional<TextSize>(const gfx::TextCommand&)>;

// One item per command, the world layer's first and then the overlay's, so item i is the i-th command
// painted. Bounds are the command's rectangle (turned, scaled, mirrored) in output pixels, rounded
// outwards, grown by a margin for the renderer's rounding and filtering, and clipped to the layer.
// Pictures and texts are textures of `texelsPerLayerPixel`.
std::vector<DrawItem> drawItems(const gfx::DrawList& list, const gfx::PictureCatalogue& pictures,
                                const TextMeasure& measure, const Viewport& viewport,
                                double texelsPerLayerPixel);

// What to paint again going from the items on screen to the new ones: a few rectangles, none
// overlapping another, each holding the whole of every new item that does not clip exactly and
// reaches into it; none when the two frames paint the same.
std::vector<PixelRect> damageBetween(const std::vector<DrawItem>& shown, const std::vector<DrawItem>& next);

}  // namespace velmo::sdl

#include "platform/sdl/draw_damage.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/box.hpp"
#include "platform/core/world.hpp"
#include "platform/sdl/draw_signature.hpp"
#include "platform/sdl/layer_painter.hpp"

namespace velmo::sdl {

namespace {

// Output pixels added on every side of an item: SDL rounds a scaled or turned picture to whole
// pixels its own way, and a filtered edge may bleed into the next pixel.
constexpr int kMargin = 2;
// How far ahead the matching looks for a command that was only shifted by others coming or going.
constexpr std::size_t kLookAhead = 16;
// More rectangles than this are merged into fewer, larger ones: each costs a pass over the list.
constexpr std::size_t kMostRects = 8;
// Past this many damaged items the damage is just their common bounds.
constexpr std::size_t kMostMerged = 64;

PixelRect toPixels(const Viewport& v, const core::Box::Bounds& b) {
  auto down = [](double p) { return static_cast<int>(std::floor(p)) - kMargin; };
  auto up = [](double p) { return static_cast<int>(std::ceil(p)) + kMargin; };
  const int left = down(v.x + b.left * v.scale), top = down(v.y + b.top * v.scale);
  return {left, top, up(v.x + b.right * v.scale) - left, up(v.y + b.bottom * v.scale) - top};
}

std::optional<core::Box::Bounds> boundsOf(const Placement& p) {
  core::Box box =
      core::makeBox(p.x, p.y, p.width, p.height, p.originX, p.originY, p.xscale, p.yscale, p.angle);
  if (!box.valid) return std::nullopt;
  return box.bounds();
}

std::optional<core::Box::Bounds> layerBounds(const gfx::SpriteCommand& s,
                                             const gfx::PictureCatalogue& pictures, const TextMeasure&) {
  const gfx::Picture* picture = pictures.get(s.picture);
  if (!picture) return std::nullopt;
  return boundsOf(spritePlacement(s, *picture));
}

std::optional<core::Box::Bounds> layerBounds(const gfx::TextCommand& t, const gfx::PictureCatalogue&,
                                             const TextMeasure& measure) {
  if (t.text.empty() || gfx::drawnAlpha(t.alpha) <= 0) return std::nullopt;
  std::optional<TextSize> size = measure(t);
  if (!size) return std::nullopt;
  return boundsOf(textPlacement(t, size->width, size->height));
}

std::optional<core::Box::Bounds> layerBounds(const gfx::RectCommand& r, const gfx::PictureCatalogue&,
                                             const TextMeasure&) {
  if (gfx::drawnAlpha(r.alpha) <= 0) return std::nullopt;
  return core::Box::Bounds{std::min(r.x1, r.x2), std::min(r.y1, r.y2), std::max(r.x1, r.x2),
                           std::max(r.y1, r.y2)};
}

// Whether a texture painted with these scales and angle is copied texel for texel, or turned.
bool texelExact(double xscale, double yscale, double angle, double pixelsPerTexel) {
  if (angle != 0 || xscale < 0 || yscale < 0) return true;
  return xscale * pixelsPerTexel == 1 && yscale * pixelsPerTexel == 1;
}

bool clipsExactly(const gfx::DrawCommand& command, double pixelsPerTexel) {
  if (const auto* s = std::get_if<gfx::SpriteCommand>(&command))
    return texelExact(s->xscale, s->yscale, s->angle, pixelsPerTexel);
  if (const auto* t = std::get_if<gfx::TextCommand>(&command))
    return texelExact(t->xscale, t->yscale, t->angle, pixelsPerTexel);
  // A clipped outline's lines lose or keep their corner pixels otherwise than whole ones.
  return !std::get<gfx::RectCommand>(command).outline;
}

bool same(const DrawItem& a, const DrawItem& b) {
  return a.signature == b.signature && a.bounds == b.bounds;
}

// How many items from `from` on come before one the same as `item`, within the look-ahead.
std::size_t stepsTo(const std::vector<const DrawItem*>& items, std::size_t from, const DrawItem& item) {
  for (std::size_t k = from; k < items.size() && k - from < kLookAhead; ++k)
    if (same(*items[k], item)) return k - from;
  return std::numeric_limits<std::size_t>::max();
}

std::vector<const DrawItem*> painting(const std::vector<DrawItem>& items) {
  std::vector<const DrawItem*> out;
  out.reserve(items.size());
  for (const DrawItem& item : items)
    if (!item.bounds.empty()) out.push_back(&item);
  return out;
}

// Merges overlapping rectangles, then the pairs whose union wastes least, until few are left.
void merge(std::vector<PixelRect>& rects) {
  if (rects.size() > kMostMerged) {
    PixelRect all = rects.front();
    for (const PixelRect& r : rects) all = all.united(r);
    rects = {all};
    return;
  }
  for (;;) {
    std::size_t bestA = 0, bestB = 0;
    long long bestWaste = std::numeric_limits<long long>::max();
    bool overlap = false;
    for (std::size_t a = 0; a < rects.size() && !overlap; ++a)
      for (std::size_t b = a + 1; b < rects.size(); ++b) {
        if (rects[a].overlaps(rects[b])) {
          bestA = a, bestB = b, overlap = true;
          break;
        }
        long long waste = rects[a].united(rects[b]).area() - rects[a].area() - rects[b].area();
        if (waste < bestWaste) bestA = a, bestB = b, bestWaste = waste;
      }
    if (!overlap && rects.size() <= kMostRects) return;
    rects[bestA] = rects[bestA].united(rects[bestB]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
  }
}

// Grows each rectangle over the whole of every item that would not clip exactly at its edge, until
// none is cut; merging again where they came to overlap.
void holdWhole(std::vector<PixelRect>& rects, const std::vector<const DrawItem*>& items) {
  for (bool grown = true; grown;) {
    grown = false;
    for (PixelRect& r : rects)
      for (const DrawItem* item : items)
        if (!item->clipsExactly && r.overlaps(item->bounds) && r.clipped(item->bounds) != item->bounds) {
          r = r.united(item->bounds);
          grown = true;
        }
    if (grown) merge(rects);
  }
}

}  // namespace

bool PixelRect::overlaps(const PixelRect& o) const {
  return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
}

PixelRect PixelRect::united(const PixelRect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  const int left = std::min(x, o.x), top = std::min(y, o.y);
  return {left, top, std::max(x + w, o.x + o.w) - left, std::max(y + h, o.y + o.h) - top};
}

PixelRect PixelRect::clipped(const PixelRect& to) const {
  const int left = std::max(x, to.x), top = std::max(y, to.y);
  const int right = std::min(x + w, to.x + to.w), bottom = std::min(y + h, to.y + to.h);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

PixelRect layerPixels(const Viewport& v) {
  return {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)),
          static_cast<int>(std::lround(v.width())), static_cast<int>(std::lround(v.height()))};
}

std::vector<DrawItem> drawItems(const gfx::DrawList& list, const gfx::PictureCatalogue& pictures,
                                const TextMeasure& measure, const Viewport& viewport,
                                double texelsPerLayerPixel) {
  const double pixelsPerTexel = viewport.scale / texelsPerLayerPixel;
  const PixelRect layer = layerPixels(viewport);
  std::vector<DrawItem> items;
  items.reserve(list.world().size() + list.overlay().size());
  for (const auto* commands : {&list.world(), &list.overlay()})
    for (const gfx::DrawCommand& command : *commands) {
      DrawItem item;
      if (!paintsNothing(command, pictures)) {
        auto bounds = std::visit([&](const auto& c) { return layerBounds(c, pictures, measure); }, command);
        if (bounds) item.bounds = toPixels(viewport, *bounds).clipped(layer);
      }
      // The overlay's commands are told apart from the same ones in the world layer.
      item.signature = commandSignature(command) ^ (commands == &list.overlay() ? 0x9e3779b97f4a7c15ULL : 0);
      item.clipsExactly = clipsExactly(command, pixelsPerTexel);
      items.push_back(item);
    }
  return items;
}

std::vector<PixelRect> damageBetween(const std::vector<DrawItem>& shownItems,
                                     const std::vector<DrawItem>& nextItems) {
  const std::vector<const DrawItem*> shown = painting(shownItems), next = painting(nextItems);
  std::vector<PixelRect> rects;
  auto damage = [&rects](const DrawItem& item) { rects.push_back(item.bounds); };
  std::size_t i = 0, j = 0;
  // The matched items keep their order on both sides; any common subsequence would do, a longer one
  // damages less.
  while (i < shown.size() && j < next.size()) {
    if (same(*shown[i], *next[j])) {
      ++i, ++j;
      continue;
    }
    const std::size_t gone = stepsTo(shown, i + 1, *next[j]), added = stepsTo(next, j + 1, *shown[i]);
    if (gone != std::numeric_limits<std::size_t>::max() && gone <= added) {
      for (std::size_t k = 0; k <= gone; ++k) damage(*shown[i++]);
    } else if (added != std::numeric_limits<std::size_t>::max()) {
      for (std::size_t k = 0; k <= added; ++k) damage(*next[j++]);
    } else {
      damage(*shown[i++]);
      damage(*next[j++]);
    }
  }
  for (; i < shown.size(); ++i) damage(*shown[i]);
  for (; j < next.size(); ++j) damage(*next[j]);
  merge(rects);
  holdWhole(rects, next);
  return rects;
}

}  // namespace velmo::sdl

#include "platform/sdl/window_painter.hpp"

#include <chrono>

#include "platform/sdl/draw_signature.hpp"

namespace velmo::sdl {

namespace {

long long areaOf(const std::vector<PixelRect>& rects) {
  long long sum = 0;
  for (const PixelRect& r : rects) sum += r.area();
  return sum;
}

}  // namespace

void WindowPainter::paint(const gfx::DrawList& list, bool whole,
                          const std::function<void(LayerPainter&)>& over) {
  const auto started = std::chrono::steady_clock::now();
  paintFrame(list, whole, over);
  counts_.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

void WindowPainter::paintFrame(const gfx::DrawList& list, bool whole,
                               const std::function<void(LayerPainter&)>& over) {
  const Viewport viewport = window_.pixelViewport();
  const std::uint64_t signature = drawListSignature(list, resources_.catalogue);
  const bool sameOutput = shown_ && viewport == shownViewport_;
  if (!whole && sameOutput && signature == shownSignature_) return;

  std::vector<DrawItem> items = drawItems(
      list, resources_.catalogue, [this](const gfx::TextCommand& t) { return measureText(resources_, t); },
      viewport, kTexelsPerLayerPixel);
  const PixelRect layer = layerPixels(viewport);
  std::vector<PixelRect> damage;
  bool inPart = !whole && sameOutput && inPart_;
  if (inPart) {
    damage = damageBetween(shownItems_, items);
    // Past half the layer, painting it all costs about as much and repaints the bars too.
    inPart = areaOf(damage) * 2 < layer.area();
  }
  shown_ = true;
  shownSignature_ = signature;
  shownViewport_ = viewport;
  if (inPart && damage.empty()) {
    shownItems_ = std::move(items);
    return;
  }

  int w = 0, h = 0;
  SDL_GetRendererOutputSize(window_.renderer(), &w, &h);
  counts_.outputPixels = static_cast<long long>(w) * h;
  LayerPainter painter(window_.renderer(), viewport);
  if (inPart) {
    for (const PixelRect& part : damage) {
      painter.beginWithin(kLayerBackground, SDL_Rect{part.x, part.y, part.w, part.h});
      replayDrawList(painter, list, resources_,
                     [&](std::size_t i) { return items[i].bounds.overlaps(part); });
    }
    painter.end();
    window_.present(damage);
    ++counts_.partFrames;
    counts_.pixels += areaOf(damage);
  } else {
    painter.begin(kLayerBackground);
    replayDrawList(painter, list, resources_);
    if (over) over(painter);
    painter.end();
    window_.present();
    counts_.pixels += counts_.outputPixels;
  }
  ++counts_.frames;
  shownItems_ = std::move(items);
}

}  // namespace velmo::sdl

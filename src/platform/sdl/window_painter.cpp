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

WindowPainter::~WindowPainter() {
  if (back_) SDL_DestroyTexture(back_);
}

SDL_Texture* WindowPainter::backBuffer(int w, int h, bool& fresh) {
  fresh = false;
  if (noBack_ || (back_ && backW_ == w && backH_ == h)) return back_;
  if (back_) SDL_DestroyTexture(back_);
  back_ = SDL_CreateTexture(window_.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  // Copied as it is: the layer is opaque, and the bars around it are painted into it too.
  if (back_) SDL_SetTextureBlendMode(back_, SDL_BLENDMODE_NONE);
  noBack_ = !back_;
  backW_ = w;
  backH_ = h;
  fresh = true;
  return back_;
}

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

  SDL_Renderer* renderer = window_.renderer();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_Texture* back = nullptr;
  if (keep_ == Keep::Texture && inPart_) {
    bool fresh = false;
    back = backBuffer(w, h, fresh);
    whole = whole || fresh;
  }
  const bool keeps = keep_ == Keep::Window || back;

  std::vector<DrawItem> items = drawItems(
      list, resources_.catalogue, [this](const gfx::TextCommand& t) { return measureText(resources_, t); },
      viewport, kTexelsPerLayerPixel);
  const PixelRect layer = layerPixels(viewport);
  std::vector<PixelRect> damage;
  bool inPart = !whole && sameOutput && inPart_ && keeps;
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

  counts_.outputPixels = static_cast<long long>(w) * h;
  if (back) SDL_SetRenderTarget(renderer, back);
  LayerPainter painter(renderer, viewport);
  if (inPart) {
    for (const PixelRect& part : damage) {
      painter.beginWithin(kLayerBackground, SDL_Rect{part.x, part.y, part.w, part.h});
      replayDrawList(painter, list, resources_,
                     [&](std::size_t i) { return items[i].bounds.overlaps(part); });
    }
    painter.end();
    ++counts_.partFrames;
    counts_.pixels += areaOf(damage);
  } else {
    painter.begin(kLayerBackground);
    replayDrawList(painter, list, resources_);
    if (over) over(painter);
    painter.end();
    counts_.pixels += counts_.outputPixels;
  }
  if (back) {
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderCopy(renderer, back, nullptr, nullptr);
    window_.present();
  } else if (inPart) {
    window_.present(damage);
  } else {
    window_.present();
  }
  ++counts_.frames;
  shownItems_ = std::move(items);
}

}  // namespace velmo::sdl

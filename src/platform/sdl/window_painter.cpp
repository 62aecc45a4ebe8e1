#include "platform/sdl/window_painter.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/sdl/draw_signature.hpp"

namespace velmo::sdl {

namespace {

// Output rows scaled from one read of the layer.
constexpr int kBandRows = 64;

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
  // Smooth where the renderer scales it to the window.
  if (back_) SDL_SetTextureScaleMode(back_, SDL_ScaleModeLinear);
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
  const int multiple = std::max(1, static_cast<int>(std::floor(viewport.scale)));
  const bool byWholeMultiple = viewport.scale == multiple;
  Route route = Route::Direct;
  Viewport painted = viewport;
  SDL_Texture* back = nullptr;
  if (inPart_ && (keep_ == Keep::Texture || !byWholeMultiple)) {
    SDL_Surface* kept = keep_ == Keep::Window ? window_.keptSurface() : nullptr;
    route = kept && kept->format->BytesPerPixel == 4 ? Route::Scaled : Route::Texture;
    if (!byWholeMultiple) painted = Viewport{0, 0, static_cast<double>(multiple)};
    const PixelRect layer = layerPixels(painted);
    bool fresh = false;
    back = byWholeMultiple ? backBuffer(w, h, fresh) : backBuffer(layer.w, layer.h, fresh);
    whole = whole || fresh;
    if (!back) route = Route::Direct, painted = viewport;
  } else if (back_) {
    // Back at a whole multiple in a window that keeps its pixels: the texture is no longer needed.
    SDL_DestroyTexture(back_);
    back_ = nullptr;
    backW_ = backH_ = 0;
  }
  const bool keeps = keep_ == Keep::Window || back;

  std::vector<DrawItem> items = drawItems(
      list, resources_.catalogue, [this](const gfx::TextCommand& t) { return measureText(resources_, t); },
      painted, kTexelsPerLayerPixel);
  const PixelRect layer = layerPixels(painted);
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
  LayerPainter painter(renderer, painted);
  if (inPart) {
    for (const PixelRect& part : damage) {
      painter.beginWithin(kLayerBackground, SDL_Rect{part.x, part.y, part.w, part.h});
      replayDrawList(painter, list, resources_,
                     [&](std::size_t i) { return items[i].bounds.overlaps(part); });
    }
    painter.end();
    ++counts_.partFrames;
  } else {
    painter.begin(kLayerBackground);
    replayDrawList(painter, list, resources_);
    if (over) over(painter);
    painter.end();
  }
  const PixelRect output = layerPixels(viewport);
  long long shownPixels = inPart ? areaOf(damage) : counts_.outputPixels;
  if (route == Route::Scaled) {
    shownPixels = showScaled(output, inPart ? &damage : nullptr);
  } else if (back) {
    SDL_SetRenderTarget(renderer, nullptr);
    if (byWholeMultiple) {
      copyToWindow(back, inPart ? &damage : nullptr);
    } else {
      forgetCopies();
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      const SDL_Rect to{output.x, output.y, output.w, output.h};
      SDL_RenderCopy(renderer, back, nullptr, &to);
    }
    window_.present();
  } else if (inPart) {
    window_.present(damage);
  } else {
    window_.present();
  }
  counts_.pixels += shownPixels;
  ++counts_.frames;
  shownItems_ = std::move(items);
}

void WindowPainter::forgetCopies() {
  for (auto& copied : copied_) copied.reset();
}

void WindowPainter::copyToWindow(SDL_Texture* back, const std::vector<PixelRect>* damage) {
  SDL_Renderer* renderer = window_.renderer();
  // The buffer drawn into now shows the window as it was some presents ago (up to kBufferAge): what
  // changed in every present since must be copied again, and all of it after one that copied it all.
  bool whole = damage == nullptr;
  for (const auto& copied : copied_) whole = whole || !copied;
  if (whole) {
    SDL_RenderCopy(renderer, back, nullptr, nullptr);
  } else {
    auto copy = [&](const std::vector<PixelRect>& rects) {
      for (const PixelRect& r : rects) {
        const SDL_Rect rect{r.x, r.y, r.w, r.h};
        SDL_RenderCopy(renderer, back, &rect, &rect);
      }
    };
    copy(*damage);
    for (const auto& copied : copied_) copy(*copied);
  }
  std::rotate(copied_.rbegin(), copied_.rbegin() + 1, copied_.rend());
  if (damage) {
    copied_.front() = *damage;
  } else {
    copied_.front().reset();
  }
}

long long WindowPainter::showScaled(const PixelRect& output, const std::vector<PixelRect>* damage) {
  SDL_Renderer* renderer = window_.renderer();
  const LayerScaler scaler(backW_, backH_, output);
  std::vector<PixelRect> parts;
  if (damage) {
    for (const PixelRect& d : *damage) parts.push_back(scaler.outputOf(d));
  } else {
    parts.push_back(output);
  }
  SDL_Surface* surface = window_.keptSurface();
  if (!damage) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  // A band of rows at a time, so what is read back stays small.
  for (const PixelRect& part : parts)
    for (int top = part.y; top < part.y + part.h; top += kBandRows) {
      const PixelRect band{part.x, top, part.w, std::min(kBandRows, part.y + part.h - top)};
      const PixelRect from = scaler.sourceOf(band);
      if (from.empty()) continue;
      sourcePixels_.resize(static_cast<std::size_t>(from.w) * static_cast<std::size_t>(from.h));
      const SDL_Rect rect{from.x, from.y, from.w, from.h};
      // Read while the texture is the target, in the window's own format: what is left is scaling.
      if (SDL_RenderReadPixels(renderer, &rect, surface->format->format, sourcePixels_.data(), from.w * 4))
        continue;
      if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
      scaler.scale(band, sourcePixels_.data(), from.w, static_cast<std::uint32_t*>(surface->pixels),
                   surface->pitch / 4);
      if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    }
  SDL_SetRenderTarget(renderer, nullptr);
  if (damage) {
    window_.present(parts);
    return areaOf(parts);
  }
  window_.present();
  return static_cast<long long>(surface->w) * surface->h;
}

}  // namespace velmo::sdl

#include "platform/sdl/window_painter.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "picture_fixture.hpp"

namespace velmo::sdl {
namespace {

using testing::Colour;

// The output's pixels as RGBA bytes.
std::vector<Uint8> pixelsOf(SDL_Renderer* renderer) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  std::vector<Uint8> pixels(static_cast<std::size_t>(w) * h * 4);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4);
  return pixels;
}

// A real window on SDL's dummy video driver (software renderer, its own surface kept between frames),
// painted frame after frame by damage, and beside it the same frames painted whole on a surface of the
// same size and format.
class WindowPainting : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    video = std::make_unique<VideoSession>();
    ASSERT_TRUE(video->ok()) << video->error();
    std::string error;
    window = Window::open(false, error);
    ASSERT_NE(window, nullptr) << error;
    ASSERT_TRUE(window->keepsPixels());
    wheel = pictures.add({"wheel", 120, 120, 60, 60, 1});
    strip = pictures.add({"strip", 40, 20, 0, 0, 3});
    light = pictures.add({"light", 16, 16, 8, 8, 1});
    ASSERT_TRUE(dir.write("wheel", 240, 240, [](int x, int y) {
      return Colour{static_cast<Uint8>(x), static_cast<Uint8>(y), 90, static_cast<Uint8>((x + y) % 256)};
    }));
    ASSERT_TRUE(dir.write("strip", 240, 40, [](int x, int y) {
      return Colour{static_cast<Uint8>(x * 3), 200, static_cast<Uint8>(y * 5), 220};
    }));
    ASSERT_TRUE(dir.write("light", 32, 32, [](int x, int y) {
      int d = (x - 16) * (x - 16) + (y - 16) * (y - 16);
      return Colour{255, 240, 180, static_cast<Uint8>(d < 256 ? 255 - d : 0)};
    }));
    resources = std::make_unique<DrawResources>(window->renderer(), pictures, dir.path(), fonts);
    painter = std::make_unique<WindowPainter>(*window, *resources);
  }
  void TearDown() override {
    painter.reset();
    resources.reset();
    window.reset();
    video.reset();
  }

  static gfx::SpriteCommand sprite(gfx::PictureId picture, int frame, double x, double y) {
    return testing::spriteAt(picture, x, y, frame);
  }

  // Frame f of a screen that animates as the keyboard screen does: a light running along a path, a
  // turning wheel under a row of still tiles, a carousel cycling its frames and fading, a caption
  // that changes, a badge that comes and goes in the middle of the list, a bar sliding over another in the
  // overlay.
  gfx::DrawList frame(int f) const {
    gfx::DrawList list;
    gfx::SpriteCommand turning = sprite(wheel, 0, 300, 200);
    turning.angle = 17.0 * f;
    list.push(gfx::Layer::World, turning);
    for (int i = 0; i < 8; ++i) list.push(gfx::Layer::World, sprite(strip, i % 3, 180 + 45 * i, 230));
    if (f >= 3 && f < 7) list.push(gfx::Layer::World, sprite(strip, 1, 420, 150));
    gfx::SpriteCommand carousel = sprite(strip, f % 3, 620, 60);
    carousel.alpha = 0.3 + 0.06 * f;
    carousel.xscale = carousel.yscale = 1.5;
    list.push(gfx::Layer::World, carousel);
    list.push(gfx::Layer::World, sprite(light, 0, 60 + 37.3 * f, 380 + 20 * std::sin(f)));
    gfx::TextCommand caption;
    caption.text = f < 5 ? "Ritim" : "Ritim 2";
    caption.x = 400;
    caption.y = 30;
    caption.halign = gfx::HAlign::Center;
    caption.alpha = 1 - 0.05 * f;
    list.push(gfx::Layer::Overlay, caption);
    list.push(gfx::Layer::Overlay, gfx::RectCommand{10, 440, 790, 470, 0x3366CC, 0.8, false});
    list.push(gfx::Layer::Overlay,
              gfx::RectCommand{10 + 3.5 * f, 445, 60 + 3.5 * f, 465, 0xFFFFFF, 0.7, false});
    return list;
  }

  // The frame painted whole on the reference renderer as the window shows it: straight at a whole
  // multiple of the layer; else at the largest whole multiple that fits, then scaled to the window as
  // the painter scales it for `keep`.
  void paintWhole(SDL_Renderer* renderer, SDL_Surface* surface, DrawResources& referenceResources,
                  const gfx::DrawList& list, WindowPainter::Keep keep) {
    const Viewport viewport = letterbox(surface->w, surface->h);
    const int multiple = std::max(1, static_cast<int>(std::floor(viewport.scale)));
    if (viewport.scale == multiple) {
      LayerPainter whole(renderer, viewport);
      whole.begin(kLayerBackground);
      replayDrawList(whole, list, referenceResources);
      whole.end();
      return;
    }
    const Viewport painted{0, 0, static_cast<double>(multiple)};
    const PixelRect layer = layerPixels(painted), output = layerPixels(viewport);
    SDL_Texture* target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, layer.w, layer.h);
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);
    SDL_SetRenderTarget(renderer, target);
    LayerPainter whole(renderer, painted);
    whole.begin(kLayerBackground);
    replayDrawList(whole, list, referenceResources);
    whole.end();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(layer.w) * layer.h);
    SDL_RenderReadPixels(renderer, nullptr, surface->format->format, pixels.data(), layer.w * 4);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (keep == WindowPainter::Keep::Texture) {
      const SDL_Rect to{output.x, output.y, output.w, output.h};
      SDL_RenderCopy(renderer, target, nullptr, &to);
    } else {
      SDL_RenderFlush(renderer);
      LayerScaler(layer.w, layer.h, output)
          .scale(output, pixels.data(), layer.w, static_cast<std::uint32_t*>(surface->pixels),
                 surface->pitch / 4);
    }
    SDL_DestroyTexture(target);
  }

  // Paints ten frames by damage and compares each with the same frame painted whole.
  void expectDamageEqualsWholePaint(const std::string& where, WindowPainter::Keep keep) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(window->renderer(), &w, &h);
    SDL_Window* sdlWindow = SDL_GetWindowFromID(window->id());
    SDL_Surface* reference =
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_GetWindowSurface(sdlWindow)->format->format);
    SDL_Renderer* referenceRenderer = SDL_CreateSoftwareRenderer(reference);
    [&] {
      DrawResources referenceResources(referenceRenderer, pictures, dir.path(), fonts);
      const PaintCounts before = painter->counts();
      for (int f = 0; f < 10; ++f) {
        gfx::DrawList list = frame(f);
        painter->paint(list, false, {});
        paintWhole(referenceRenderer, reference, referenceResources, list, keep);
        std::vector<Uint8> shown = pixelsOf(window->renderer()), expected = pixelsOf(referenceRenderer);
        int off = 0, firstOff = -1;
        for (std::size_t i = 0; i < shown.size(); ++i)
          if (std::abs(shown[i] - expected[i]) > 1 && (i % 4) != 3) {
            if (firstOff < 0) firstOff = static_cast<int>(i / 4);
            ++off;
          }
        EXPECT_EQ(off, 0) << where << ", frame " << f << ": first at (" << firstOff % w << ", "
                          << firstOff / w << ")";
      }
      const PaintCounts& after = painter->counts();
      EXPECT_EQ(after.frames - before.frames, 10) << where;
      EXPECT_EQ(after.partFrames - before.partFrames, 9) << where << ": painted in part but the first";
      EXPECT_LT(after.pixels - before.pixels, 5LL * w * h) << where;
    }();
    SDL_DestroyRenderer(referenceRenderer);
    SDL_FreeSurface(reference);
  }

  testing::PictureDir dir;
  gfx::PictureCatalogue pictures;
  gfx::FontTable fonts;
  gfx::PictureId wheel = 0, strip = 0, light = 0;
  std::unique_ptr<VideoSession> video;
  std::unique_ptr<Window> window;
  std::unique_ptr<DrawResources> resources;
  std::unique_ptr<WindowPainter> painter;
};

// Every size is painted in part: straight at twice the layer and at the layer's own size, else at
// a whole multiple and scaled. The picture kept in the window's own surface, and in a target texture
// as a renderer that keeps no pixels needs.
TEST_F(WindowPainting, AFramePaintedByDamageEqualsAWholePaint) {
  for (auto keep : {WindowPainter::Keep::Window, WindowPainter::Keep::Texture}) {
    painter = std::make_unique<WindowPainter>(*window, *resources, true, keep);
    const char* kept = keep == WindowPainter::Keep::Window ? " in the window" : " in a texture";
    for (WindowSize size : {WindowSize{1600, 960}, {800, 480}, {1000, 560}, {1920, 1080}, {700, 400}, {1601, 961}, {1601, 960}}) {
      SDL_SetWindowSize(SDL_GetWindowFromID(window->id()), size.width, size.height);
      expectDamageEqualsWholePaint(std::to_string(size.width) + " x " + std::to_string(size.height) + kept,
                                   keep);
    }
  }
}

TEST_F(WindowPainting, PaintsNothingForTheSameListAndAllOfItWhenAsked) {
  SDL_SetWindowSize(SDL_GetWindowFromID(window->id()), 1600, 960);
  gfx::DrawList list = frame(0);
  painter->paint(list, false, {});
  painter->paint(frame(0), false, {});
  EXPECT_EQ(painter->counts().frames, 1);
  bool overPainted = false;
  painter->paint(list, true, [&](LayerPainter&) { overPainted = true; });
  EXPECT_TRUE(overPainted);
  EXPECT_EQ(painter->counts().frames, 2);
  EXPECT_EQ(painter->counts().partFrames, 0);
  // A change over most of the layer is painted whole.
  gfx::DrawList cover = frame(0);
  cover.push(gfx::Layer::Overlay, gfx::RectCommand{0, 0, 800, 400, 0, 0.5, false});
  painter->paint(cover, false, {});
  EXPECT_EQ(painter->counts().partFrames, 0);
  EXPECT_EQ(painter->counts().frames, 3);
}

}  // namespace
}  // namespace velmo::sdl

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/draw_list_replay.hpp"
#include "platform/sdl/layer_painter.hpp"

namespace velmo::sdl {
namespace {

constexpr Rgba kCharcoal{0x1b, 0x1c, 0x20, 255};

// A software renderer on a 960 x 480 surface: scale 1, with 80-pixel bars left and right, so a
// layer pixel (x, y) is surface pixel (x + 80, y). No display needed.
class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 480, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    box = pictures.add({"box", 100, 50, 50, 25, 1});
    bar = pictures.add({"bar", 100, 20, 0, 0, 1});
  }
  void TearDown() override {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  void paint() {
    LayerPainter painter(renderer, letterbox(960, 480));
    painter.begin(kCharcoal);
    replayDrawList(painter, list, pictures);
    painter.end();
    SDL_RenderPresent(renderer);
  }

  // The surface pixel at a layer point.
  Rgba at(int layerX, int layerY) const {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + layerY * surface->pitch;
    const Uint8* p = row + (layerX + 80) * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  static void expectColour(Rgba actual, Rgba expected, const char* where) {
    EXPECT_NEAR(actual.r, expected.r, 2) << where;
    EXPECT_NEAR(actual.g, expected.g, 2) << where;
    EXPECT_NEAR(actual.b, expected.b, 2) << where;
  }

  gfx::SpriteCommand sprite(gfx::PictureId picture, double x, double y) {
    gfx::SpriteCommand s;
    s.picture = picture;
    s.x = x;
    s.y = y;
    return s;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  gfx::PictureCatalogue pictures;
  gfx::PictureId box = gfx::kNoPicture, bar = gfx::kNoPicture;
  gfx::DrawList list;
};

TEST_F(DrawTest, EmptyListShowsCharcoalLayerBetweenBlackBars) {
  paint();
  expectColour(at(-40, 240), {0, 0, 0, 255}, "left bar");
  expectColour(at(840, 240), {0, 0, 0, 255}, "right bar");
  expectColour(at(0, 0), kCharcoal, "layer corner");
  expectColour(at(799, 479), kCharcoal, "layer corner");
}

TEST_F(DrawTest, SpriteIsABoxAroundItsOriginTintedByBlend) {
  auto s = sprite(box, 400, 240);
  s.blend = 0x0000FF;  // red, in BGR
  list.push(gfx::Layer::World, s);
  paint();
  expectColour(at(400, 240), {128, 0, 0, 255}, "centre");
  expectColour(at(360, 225), {128, 0, 0, 255}, "near the top-left corner");
  expectColour(at(460, 240), kCharcoal, "right of the box");
  expectColour(at(400, 270), kCharcoal, "below the box");
}

TEST_F(DrawTest, NegativeScaleFlipsAndAngleTurnsCounterclockwise) {
  auto flipped = sprite(bar, 200, 100);
  flipped.xscale = -1;  // spans x 100..200
  list.push(gfx::Layer::World, flipped);
  auto turned = sprite(bar, 400, 300);
  turned.angle = 90;  // the bar now points up: x 400..420, y 200..300
  list.push(gfx::Layer::World, turned);
  paint();
  Rgba grey{128, 128, 128, 255};
  expectColour(at(150, 110), grey, "flipped box");
  expectColour(at(250, 110), kCharcoal, "where the unflipped box would be");
  expectColour(at(410, 250), grey, "turned box");
  expectColour(at(450, 310), kCharcoal, "where the unturned box would be");
}

TEST_F(DrawTest, AlphaIsClampedAndMissingPicturesDrawNothing) {
  auto hidden = sprite(box, 100, 100);
  hidden.alpha = 0;
  list.push(gfx::Layer::World, hidden);
  auto overOpaque = sprite(box, 300, 100);
  overOpaque.alpha = 5;
  list.push(gfx::Layer::World, overOpaque);
  list.push(gfx::Layer::World, sprite(gfx::kNoPicture, 500, 100));
  list.push(gfx::Layer::World, sprite(999, 500, 100));
  paint();
  expectColour(at(100, 100), kCharcoal, "alpha 0");
  expectColour(at(300, 100), {128, 128, 128, 255}, "alpha above 1");
  expectColour(at(500, 100), kCharcoal, "no picture");
}

TEST_F(DrawTest, OverlayIsPaintedAfterTheWorldWhateverThePushOrder) {
  gfx::RectCommand cover{350, 200, 450, 280, 0x00FF00, 1, false};
  list.push(gfx::Layer::Overlay, cover);
  list.push(gfx::Layer::World, sprite(box, 400, 240));
  gfx::RectCommand frame{10, 10, 60, 60, 0xFF0000, 1, true};  // blue outline
  list.push(gfx::Layer::World, frame);
  paint();
  expectColour(at(400, 240), {0, 255, 0, 255}, "overlay over sprite");
  expectColour(at(10, 30), {0, 0, 255, 255}, "outline edge");
  expectColour(at(35, 35), kCharcoal, "inside the outline");
}

}  // namespace
}  // namespace velmo::sdl

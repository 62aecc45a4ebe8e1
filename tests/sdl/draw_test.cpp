/*
 * Paints draw lists into a surface in memory and reads single pixels back to check placement,
 * tint, frames, layer order and the release of unused textures. The fixture writes small PNGs and
 * registers catalogue entries for them; a test then fills the list, calls paint and probes points
 * in layer coordinates. The list and the loaded textures last for the whole test, so a second
 * paint replays the same commands.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "picture_fixture.hpp"
#include "platform/sdl/draw_list_replay.hpp"
#include "platform/sdl/layer_painter.hpp"

namespace velmo::sdl {
namespace {

using testing::Colour;

constexpr Rgba kCharcoal = kLayerBackground;
constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

// A software renderer on a 960 x 480 surface: scale 1, with 80-pixel bars left and right, so a
// layer pixel (x, y) is surface pixel (x + 80, y). No display needed. The pictures are real PNGs.
class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // RGBA32 puts the bytes in memory as R, G, B, A on any byte order, which is what at() relies
    // on when it reads them one by one.
    surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 480, 32, SDL_PIXELFORMAT_RGBA32);
    // A failed ASSERT leaves SetUp and skips the test body, but TearDown still runs, so the
    // pointers start out null.
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    // Name, size, origin and frame count, in layer pixels. The PNGs below are twice as large: the
    // box is 100 x 50 here and 200 x 100 in its file, so the tests also cover scaling down to the
    // catalogue size.
    box = pictures.add({"box", 100, 50, 50, 25, 1});
    bar = pictures.add({"bar", 100, 20, 0, 0, 1});
    strip = pictures.add({"strip", 20, 20, 0, 0, 3});
    // Registered like the others, but no PNG is written for it.
    missing = pictures.add({"missing", 20, 20, 0, 0, 1});
    ASSERT_TRUE(dir.solid("box", 200, 100, {255, 255, 255}));
    // Red on its left half, green on its right: shows which way it faces.
    ASSERT_TRUE(dir.write("bar", 200, 40, [](int x, int) {
      return x < 100 ? Colour{255, 0, 0} : Colour{0, 255, 0};
    }));
    // Three 40 x 40 cells: red, green, blue.
    ASSERT_TRUE(dir.write("strip", 120, 40, [](int x, int) {
      return x < 40 ? Colour{255, 0, 0} : x < 80 ? Colour{0, 255, 0} : Colour{0, 0, 255};
    }));
    resources = std::make_unique<DrawResources>(renderer, pictures, dir.path(), fonts,
                                                [this](const std::string& m) { reports.push_back(m); });
  }
  void TearDown() override {
    // The order matters: textures belong to the renderer and must go before it, and the renderer
    // draws into the surface, which therefore goes last.
    resources.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  void paint() {
    LayerPainter painter(renderer, letterbox(960, 480));
    painter.begin(kCharcoal);
    replayDrawList(painter, list, *resources);
    painter.end();
    // SDL may hold draw calls back in a batch; presenting flushes them, so the surface is complete
    // before at() reads it.
    SDL_RenderPresent(renderer);
  }

  // The surface pixel at a layer point.
  Rgba at(int layerX, int layerY) const {
    // Rows are pitch bytes apart, which need not equal width times 4. Nothing checks the range:
    // layerX must lie in -80..879 and layerY in 0..479. Layer x -40, for example, is surface
    // column 40, byte 160 of its row.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + layerY * surface->pitch;
    const Uint8* p = row + (layerX + 80) * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  // A difference of 3 per channel allows for rounding in scaling and blending. Alpha is not
  // compared.
  static void expectColour(Rgba actual, Rgba expected, const std::string& where) {
    EXPECT_NEAR(actual.r, expected.r, 3) << where;
    EXPECT_NEAR(actual.g, expected.g, 3) << where;
    EXPECT_NEAR(actual.b, expected.b, 3) << where;
  }

  static gfx::SpriteCommand sprite(gfx::PictureId picture, double x, double y) {
    return testing::spriteAt(picture, x, y);
  }

  testing::PictureDir dir;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  gfx::PictureCatalogue pictures;
  gfx::FontTable fonts;
  std::vector<std::string> reports;
  std::unique_ptr<DrawResources> resources;
  gfx::PictureId box = gfx::kNoPicture, bar = gfx::kNoPicture, strip = gfx::kNoPicture,
                 missing = gfx::kNoPicture;
  gfx::DrawList list;
};

TEST_F(DrawTest, EmptyListShowsCharcoalLayerBetweenBlackBars) {
  paint();
  expectColour(at(-40, 240), {0, 0, 0, 255}, "left bar");
  expectColour(at(840, 240), {0, 0, 0, 255}, "right bar");
  expectColour(at(0, 0), kCharcoal, "layer corner");
  expectColour(at(799, 479), kCharcoal, "layer corner");
}

TEST_F(DrawTest, PictureCoversItsSizeAroundItsOriginTintedByBlendAndAlpha) {
  // With its origin at (50, 25), the box covers x 350..450 and y 115..165. The probes stay a pixel
  // or two off these edges, so rounding at the border does not decide the result.
  auto red = sprite(box, 400, 140);
  red.blend = 0x0000FF;  // red, in BGR
  list.push(gfx::Layer::World, red);
  auto faint = sprite(box, 400, 340);
  faint.alpha = 0.5;
  list.push(gfx::Layer::World, faint);
  paint();
  expectColour(at(400, 140), kRed, "centre");
  expectColour(at(351, 116), kRed, "just inside the top-left corner");
  expectColour(at(448, 163), kRed, "just inside the bottom-right corner");
  expectColour(at(452, 140), kCharcoal, "right of the picture");
  expectColour(at(400, 167), kCharcoal, "below the picture");
  // White at half alpha gives the mean of 255 and the background in each channel; what the integer
  // division cuts off is within the tolerance.
  Rgba half{static_cast<Uint8>((255 + kCharcoal.r) / 2), static_cast<Uint8>((255 + kCharcoal.g) / 2),
            static_cast<Uint8>((255 + kCharcoal.b) / 2), 255};
  expectColour(at(400, 340), half, "half alpha over the layer");
}

TEST_F(DrawTest, NegativeScaleMirrorsAboutTheOriginAndAngleTurnsCounterclockwise) {
  auto mirrored = sprite(bar, 200, 100);
  mirrored.xscale = -1;  // spans x 100..200, its red half now on the right
  list.push(gfx::Layer::World, mirrored);
  auto turned = sprite(bar, 400, 300);
  turned.angle = 90;  // points up from its origin: x 400..420, y 200..300, red at the bottom
  list.push(gfx::Layer::World, turned);
  auto doubled = sprite(bar, 500, 100);
  doubled.xscale = 2;
  doubled.yscale = 0.5;  // x 500..700, y 100..110
  list.push(gfx::Layer::World, doubled);
  paint();
  // The mirrored halves meet at x 150, so the probes lie 25 pixels to either side of the seam.
  expectColour(at(175, 110), kRed, "mirrored, red half");
  expectColour(at(125, 110), kGreen, "mirrored, green half");
  expectColour(at(250, 110), kCharcoal, "where the unmirrored bar would be");
  expectColour(at(410, 275), kRed, "turned, red half");
  expectColour(at(410, 225), kGreen, "turned, green half");
  expectColour(at(450, 310), kCharcoal, "where the unturned bar would be");
  // Doubling the width moves the seam to x 600; the probes 10 pixels either side would both be
  // green if the scale were ignored.
  expectColour(at(590, 105), kRed, "stretched, red half");
  expectColour(at(610, 105), kGreen, "stretched, green half");
  expectColour(at(600, 113), kCharcoal, "below the squashed bar");
}

TEST_F(DrawTest, FrameIndexPicksItsCellOfTheStripModuloTheFrames) {
  struct Case {
    int frame;
    Rgba colour;
  };
  // With three frames, 4 wraps to 1 and -1 wraps to 2. The plain % of C++ would leave -1 negative,
  // so the index has to be brought back into range.
  const Case cases[] = {{0, kRed}, {1, kGreen}, {2, kBlue}, {4, kGreen}, {-1, kBlue}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // The strip's origin is its top-left corner, so sprite i covers x 40 + 40i to 60 + 40i, with a
    // gap of 20 pixels before the next.
    auto s = sprite(strip, 40.0 + 40.0 * static_cast<double>(i), 40);
    s.frame = cases[i].frame;
    list.push(gfx::Layer::World, s);
  }
  paint();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    int x = 40 + 40 * static_cast<int>(i);
    // The cell edges too: a neighbouring cell must not bleed in.
    for (int dx : {1, 10, 18})
      expectColour(at(x + dx, 50), cases[i].colour, "frame " + std::to_string(cases[i].frame));
  }
}

TEST_F(DrawTest, AlphaIsClampedAndPicturesWithoutAFileDrawNothingReportedOnce) {
  auto hidden = sprite(box, 100, 100);
  hidden.alpha = 0;
  list.push(gfx::Layer::World, hidden);
  auto overOpaque = sprite(box, 300, 100);
  overOpaque.alpha = 5;
  list.push(gfx::Layer::World, overOpaque);
  // An id meaning no picture and one beyond the catalogue, both at the same spot: neither may
  // paint or report anything.
  list.push(gfx::Layer::World, sprite(gfx::kNoPicture, 500, 100));
  list.push(gfx::Layer::World, sprite(999, 500, 100));
  list.push(gfx::Layer::World, sprite(missing, 600, 100));
  // Painted twice, so that a report made per frame rather than per picture would show up as a
  // second entry.
  paint();
  paint();
  expectColour(at(100, 100), kCharcoal, "alpha 0");
  expectColour(at(300, 100), kWhite, "alpha above 1");
  expectColour(at(500, 100), kCharcoal, "no picture");
  expectColour(at(610, 110), kCharcoal, "no file");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("missing"), std::string::npos) << reports[0];
}

// A panel's pictures go once no frame has drawn them for a while; one still on screen stays, even
// when nothing paints it again; one that comes back is loaded again and draws as before.
TEST_F(DrawTest, PicturesNoFrameDrawsAreLetGoAndComeBackWhenDrawnAgain) {
  list.push(gfx::Layer::World, sprite(box, 100, 100));
  list.push(gfx::Layer::World, sprite(bar, 300, 300));
  paint();
  ASSERT_EQ(resources->pictures.loadedCount(), 2u);
  gfx::DrawList standing;  // the box stays in the list, unpainted; the bar's panel has closed
  // Only the box is listed, so each frameShown call below counts as a frame in which the bar was
  // not drawn.
  standing.push(gfx::Layer::World, sprite(box, 100, 100));
  std::size_t released = 0;
  // The bar survives kKeepFrames such frames; the next call, one past the limit, releases it.
  for (std::int64_t i = 0; i < PictureTextures::kKeepFrames; ++i)
    released += resources->pictures.frameShown(standing);
  EXPECT_EQ(released, 0u);
  released += resources->pictures.frameShown(standing);
  EXPECT_EQ(released, 1u);
  EXPECT_EQ(resources->pictures.loadedCount(), 1u);
  // paint() replays the fixture's list, which still holds both sprites, not the shorter one above.
  paint();  // the bar again
  EXPECT_EQ(resources->pictures.loadedCount(), 2u);
  expectColour(at(320, 305), kRed, "the bar's left half, loaded again");
  EXPECT_TRUE(reports.empty());
}

TEST_F(DrawTest, OverlayIsPaintedAfterTheWorldWhateverThePushOrder) {
  // Pushed first, yet it must end on top: the layer decides before the push order does. It spans
  // the whole box, which covers x 350..450 and y 215..265.
  gfx::RectCommand cover{350, 200, 450, 280, 0x00FF00, 1, false};
  list.push(gfx::Layer::Overlay, cover);
  list.push(gfx::Layer::World, sprite(box, 400, 240));
  gfx::RectCommand frame{10, 10, 60, 60, 0xFF0000, 1, true};  // blue outline
  list.push(gfx::Layer::World, frame);
  paint();
  expectColour(at(400, 240), kGreen, "overlay over sprite");
  expectColour(at(10, 30), kBlue, "outline edge");
  expectColour(at(35, 35), kCharcoal, "inside the outline");
}

}  // namespace
}  // namespace velmo::sdl

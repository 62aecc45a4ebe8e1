#include "platform/sdl/draw_damage.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "picture_fixture.hpp"

namespace velmo::sdl {
namespace {

// Textures of one texel a layer pixel: at scale 1 pictures are copied texel for texel.
constexpr double kTexels = 1;

// Two pictures: a 100 x 50 box with its origin at its centre, a 20 x 20 tile with it at the top left.
// Texts measure 40 x 10 whatever they say.
class Damage : public ::testing::Test {
 protected:
  void SetUp() override {
    box = pictures.add({"box", 100, 50, 50, 25, 1});
    tile = pictures.add({"tile", 20, 20, 0, 0, 4});
  }

  static gfx::SpriteCommand sprite(gfx::PictureId picture, double x, double y) {
    return testing::spriteAt(picture, x, y);
  }

  std::vector<DrawItem> items(const gfx::DrawList& list, Viewport viewport = {}) const {
    auto measure = [](const gfx::TextCommand&) { return std::optional<TextSize>(TextSize{40, 10}); };
    return drawItems(list, pictures, measure, viewport, kTexels);
  }

  // The damage going from the list `edit` leaves alone to the one it made: a row of tiles, a box over
  // them, a caption.
  std::vector<PixelRect> damage(const std::function<void(std::vector<gfx::DrawCommand>&)>& edit,
                                Viewport viewport = {}) const {
    std::vector<gfx::DrawCommand> commands;
    for (int i = 0; i < 6; ++i) commands.push_back(sprite(tile, 100 + 40 * i, 300));
    commands.push_back(sprite(box, 200, 100));
    gfx::TextCommand caption;
    caption.text = "Ritim";
    caption.x = 600;
    caption.y = 20;
    commands.push_back(caption);
    gfx::DrawList before, after;
    for (const auto& c : commands) before.push(gfx::Layer::World, c);
    edit(commands);
    for (const auto& c : commands) after.push(gfx::Layer::World, c);
    return damageBetween(items(before, viewport), items(after, viewport));
  }

  // (Built anew: GCC 12 warns falsely about shifting strings in place.)
  static std::vector<gfx::DrawCommand> insertedAt(const std::vector<gfx::DrawCommand>& commands,
                                                  std::size_t i, const gfx::DrawCommand& added) {
    std::vector<gfx::DrawCommand> out;
    for (std::size_t k = 0; k < commands.size(); ++k) {
      if (k == i) out.push_back(added);
      out.push_back(commands[k]);
    }
    return out;
  }

  static gfx::SpriteCommand& at(std::vector<gfx::DrawCommand>& commands, std::size_t i) {
    return std::get<gfx::SpriteCommand>(commands[i]);
  }

  gfx::PictureCatalogue pictures;
  gfx::PictureId box = 0, tile = 0;
};

// Bounds grow by two output pixels on every side.
constexpr PixelRect kBox{148, 73, 104, 54};    // the box at (200, 100)
constexpr PixelRect kTile2{178, 298, 24, 24};  // the third tile, at (180, 300)

TEST_F(Damage, IsWhatChangedAndOnlyThat) {
  struct Case {
    const char* what;
    std::function<void(std::vector<gfx::DrawCommand>&)> edit;
    std::vector<PixelRect> expected;
  };
  const Case cases[] = {
      {"nothing", [](auto&) {}, {}},
      {"the box's next frame", [](auto& c) { at(c, 6).frame = 1; }, {kBox}},
      {"the box half faded", [](auto& c) { at(c, 6).alpha = 0.5; }, {kBox}},
      {"the box tinted", [](auto& c) { at(c, 6).blend = 0x00FF00; }, {kBox}},
      {"the box moved 10 right: old and new place", [](auto& c) { at(c, 6).x += 10; }, {{148, 73, 114, 54}}},
      {"a tile gone from the middle", [](auto& c) { c.erase(c.begin() + 2); }, {kTile2}},
      {"a tile added in the middle",
       [this](auto& c) { c = insertedAt(c, 2, sprite(tile, 180, 330)); },
       {{178, 328, 24, 24}}},
      {"the caption's text",
       [](auto& c) { std::get<gfx::TextCommand>(c[7]).text[0] = 'r'; },
       {{598, 18, 44, 14}}},
      {"the caption centred on its anchor",
       [](auto& c) { std::get<gfx::TextCommand>(c[7]).halign = gfx::HAlign::Center; },
       {{578, 18, 64, 14}}},
      {"the box past the left edge: clipped to the layer",
       [](auto& c) { at(c, 6).x = 10; },
       {kBox, {0, 73, 62, 54}}},
  };
  for (const Case& c : cases) EXPECT_EQ(damage(c.edit), c.expected) << c.what;
}

// Two overlapping tiles that swap places in the order: the same commands, another picture.
TEST_F(Damage, OrderIsPartOfThePicture) {
  gfx::DrawList before, after;
  before.push(gfx::Layer::World, sprite(tile, 130, 300));
  before.push(gfx::Layer::World, sprite(tile, 140, 300));
  after.push(gfx::Layer::World, sprite(tile, 140, 300));
  after.push(gfx::Layer::World, sprite(tile, 130, 300));
  EXPECT_EQ(damageBetween(items(before), items(after)), (std::vector<PixelRect>{{128, 298, 24, 24}}));
}

TEST_F(Damage, ScalesToOutputPixelsRoundingOutwards) {
  // A window of 1300 x 600: scale 1.25, bars of 150 pixels left and right.
  const Viewport viewport = letterbox(1300, 600);
  ASSERT_DOUBLE_EQ(viewport.scale, 1.25);
  auto moved = damage([](auto& c) { at(c, 6).x = 200.3, at(c, 6).y = 100.3; }, viewport);
  // Old box from 150 + 1.25 * 150 = 337.5 to 462.5 (x), 93.75 to 156.25 (y); the new one 0.375 further.
  EXPECT_EQ(moved, (std::vector<PixelRect>{{335, 91, 130, 68}}));
  // A picture reaching onto the bars is clipped to the layer, never painted over them.
  auto off = damage([](auto& c) { at(c, 6).x = -10; }, viewport);
  ASSERT_EQ(off.size(), 2u);
  EXPECT_EQ(off[1], (PixelRect{150, 91, 202 - 150, 68}));
}

TEST_F(Damage, TurnedAndMirroredPicturesDamageTheirWholeReach) {
  // The box turned by 90 degrees about its centre stands 50 wide and 100 high.
  EXPECT_EQ(damage([](auto& c) { at(c, 6).angle = 90; }), (std::vector<PixelRect>{{148, 48, 104, 104}}));
  // The tile mirrored about its top-left origin now lies left of it.
  EXPECT_EQ(damage([](auto& c) { at(c, 2).xscale = -1; }), (std::vector<PixelRect>{{158, 298, 44, 24}}));
}

// Many small changes all over: a few rectangles, none overlapping, covering every change.
TEST_F(Damage, ManyChangesBecomeAFewRectanglesCoveringThemAll) {
  gfx::DrawList before, after;
  std::vector<PixelRect> changed;
  for (int i = 0; i < 40; ++i) {
    auto s = sprite(tile, (i * 97) % 760, (i * 53) % 440);
    before.push(gfx::Layer::World, s);
    s.frame = 1;
    after.push(gfx::Layer::World, s);
    changed.push_back(items(after)[static_cast<std::size_t>(i)].bounds);
  }
  auto rects = damageBetween(items(before), items(after));
  EXPECT_LE(rects.size(), 8u);
  for (std::size_t a = 0; a < rects.size(); ++a)
    for (std::size_t b = a + 1; b < rects.size(); ++b) EXPECT_FALSE(rects[a].overlaps(rects[b]));
  for (const PixelRect& c : changed) {
    bool covered = false;
    for (const PixelRect& r : rects) covered |= r.clipped(c) == c;
    EXPECT_TRUE(covered) << c.x << "," << c.y;
  }
}

// A scaled picture is sampled otherwise when clipped: damage reaching into one takes it whole. A
// picture copied texel for texel is just clipped.
TEST_F(Damage, ReachesOverTheWholeOfAScaledPicture) {
  for (double scale : {1.0, 2.0}) {
    gfx::DrawList before, after;
    gfx::SpriteCommand under = sprite(tile, 100, 300);
    under.xscale = under.yscale = scale;
    before.push(gfx::Layer::World, under);
    after.push(gfx::Layer::World, under);
    before.push(gfx::Layer::World, sprite(tile, 115, 315));
    after.push(gfx::Layer::World, testing::spriteAt(tile, 115, 315, 1));
    const PixelRect expected = scale == 1 ? PixelRect{113, 313, 24, 24} : PixelRect{98, 298, 44, 44};
    EXPECT_EQ(damageBetween(items(before), items(after)), std::vector<PixelRect>{expected}) << scale;
  }
}

TEST_F(Damage, ACommandMovingToTheOverlayIsAChange) {
  gfx::DrawList world, overlay;
  world.push(gfx::Layer::World, sprite(box, 200, 100));
  overlay.push(gfx::Layer::Overlay, sprite(box, 200, 100));
  EXPECT_EQ(damageBetween(items(world), items(overlay)), (std::vector<PixelRect>{kBox}));
}

}  // namespace
}  // namespace velmo::sdl

/*
 * Checks text from the font table to the pixels: reading and validating rows, opening the app's
 * faces, placing text by anchor, scale and angle, and caching rendered textures. The drawing tests
 * push text commands to a list, replay it onto a software surface and measure the box around the
 * red pixels, so they judge what is painted and not the numbers on the way there.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/sdl/draw_list_replay.hpp"

namespace velmo::sdl {
namespace {

const std::string kFontTable =
    (std::filesystem::path(__FILE__).parent_path() / "../../assets/fonts.tsv").lexically_normal().string();

TEST(FontTable, ReadsRowsAndNamesTheLineItCannotRead) {
  gfx::FontTable table;
  std::string error;
  // The text mixes a comment line, an empty line and a row ending in \r\n; that last row must
  // still give 13.5.
  ASSERT_TRUE(
      table.loadText("# name\tface\tsize\n\ndefault\t/f/a.ttf\t12\nkalin\t/f/b.ttf\t13.5\r\n", &error))
      << error;
  ASSERT_NE(table.find("kalin"), nullptr);
  EXPECT_EQ(table.find("kalin")->file, "/f/b.ttf");
  EXPECT_DOUBLE_EQ(table.find("kalin")->size, 13.5);
  EXPECT_EQ(table.fallback().file, "/f/a.ttf");
  EXPECT_EQ(table.find("nope"), nullptr);

  // In turn: no size, a size that is no number, a size of 0, an empty name, an empty file.
  for (const char* bad :
       {"x\t/f.ttf\n", "x\t/f.ttf\tbig\n", "x\t/f.ttf\t0\n", "\t/f.ttf\t12\n", "x\t\t12\n"}) {
    gfx::FontTable t;
    // A good row comes first, so the reported line must be 2; the rfind from position 0 tests that
    // the message starts with it.
    EXPECT_FALSE(t.loadText(std::string("ok\t/f.ttf\t9\n") + bad, &error)) << bad;
    EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
  }
  EXPECT_FALSE(gfx::FontTable{}.fallback().file.empty());  // a built-in face when the table names none
}

// Every face of the app's own table opens and has the Turkish letters.
TEST(FontTable, EveryFaceOfTheAppHasTheTurkishLetters) {
  gfx::FontTable table;
  std::string error;
  ASSERT_TRUE(table.loadFile(kFontTable, &error)) << error;
  ASSERT_NE(table.find("default"), nullptr);
  ASSERT_EQ(TTF_Init(), 0);
  for (const gfx::FontFace& face : table.faces()) {
    TTF_Font* font = TTF_OpenFont(face.file.c_str(), 24);
    ASSERT_NE(font, nullptr) << face.name << ": " << TTF_GetError();
    // That a face opens does not prove it has the letters: a missing glyph would be found out only
    // when drawn.
    for (Uint32 letter :
         {0x130u, 0x131u, 0x15Eu, 0x15Fu, 0x11Eu, 0x11Fu, 0xC7u, 0xE7u, 0xD6u, 0xF6u, 0xDCu, 0xFCu})
      EXPECT_TRUE(TTF_GlyphIsProvided32(font, letter)) << face.name << " U+" << std::hex << letter;
    TTF_CloseFont(font);
  }
  TTF_Quit();
}

// Texts drawn on a software renderer at scale 1 on an 800 x 480 surface.
class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(fonts.loadFile(kFontTable, &error)) << error;
    surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    // The callback collects messages in reports, which a test reads to see that drawing had
    // nothing to complain of.
    resources = std::make_unique<DrawResources>(renderer, pictures, "/nonexistent", fonts,
                                                [this](const std::string& m) { reports.push_back(m); });
  }
  void TearDown() override {
    // Textures belong to the renderer and the renderer draws into the surface, so they are
    // released in that order.
    resources.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  gfx::TextCommand text(std::string s, double x, double y, gfx::HAlign h = gfx::HAlign::Left,
                        gfx::VAlign v = gfx::VAlign::Top) {
    gfx::TextCommand t;
    t.text = std::move(s);
    t.font = "kalin_font";
    t.x = x;
    t.y = y;
    t.halign = h;
    t.valign = v;
    // Red is the low byte: the colour reads as 0xBBGGRR.
    t.colour = 0x0000FF;  // red
    return t;
  }

  // The bounds of the red pixels, after painting the list on a black layer.
  SDL_Rect redBounds() {
    LayerPainter painter(renderer, Viewport{0, 0, 1});
    painter.begin({0, 0, 0, 255});
    replayDrawList(painter, list, *resources);
    painter.end();
    // The bounds start inside out so that the first red pixel sets all four. If none is found the
    // width comes out as -1 - 800 + 1 = -800, which fails a check for a least width.
    int left = 800, top = 480, right = -1, bottom = -1;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 800; ++x) {
        const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        // On black, a softened edge pixel is a dimmer red. Those under about half strength are
        // left out, so the measured box can be slightly smaller than the glyphs and the tests
        // allow a few pixels.
        if (p[0] < 128 || p[1] > 40 || p[2] > 40) continue;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
        bottom = std::max(bottom, y);
      }
    // Emptied so that the next text pushed is measured alone.
    list.clear();
    // Both ends are inclusive: columns 400 to 409 are 10 wide.
    return {left, top, right - left + 1, bottom - top + 1};
  }

  gfx::FontTable fonts;
  gfx::PictureCatalogue pictures;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<std::string> reports;
  std::unique_ptr<DrawResources> resources;
  gfx::DrawList list;
};

TEST_F(TextTest, AlignmentPlacesTheTextAroundItsAnchor) {
  list.push(gfx::Layer::Overlay, text("HAMSİ", 400, 100));
  SDL_Rect left = redBounds();
  list.push(gfx::Layer::Overlay, text("HAMSİ", 400, 100, gfx::HAlign::Center, gfx::VAlign::Middle));
  SDL_Rect centre = redBounds();
  list.push(gfx::Layer::Overlay, text("HAMSİ", 400, 100, gfx::HAlign::Right, gfx::VAlign::Bottom));
  SDL_Rect right = redBounds();

  // Rules out an empty picture before the positions are compared.
  ASSERT_GT(left.w, 20);
  EXPECT_NEAR(left.x, 400, 3);
  EXPECT_NEAR(left.y, 100, 5);  // the line's top, above the dot of İ
  EXPECT_NEAR(centre.x + centre.w / 2.0, 400, 2);
  EXPECT_NEAR(centre.y + centre.h / 2.0, 100, 4);
  EXPECT_NEAR(right.x + right.w, 400, 3);
  EXPECT_LT(right.y + right.h, 101);
  // Alignment may move the text but not reshape it.
  EXPECT_EQ(left.w, right.w);
}

TEST_F(TextTest, ScaleAndAngleActAboutTheAnchor) {
  list.push(gfx::Layer::Overlay, text("ÇÖĞÜŞ", 200, 200));
  SDL_Rect plain = redBounds();
  auto big = text("ÇÖĞÜŞ", 200, 200);
  big.xscale = big.yscale = 2;
  list.push(gfx::Layer::Overlay, big);
  SDL_Rect doubled = redBounds();
  auto turned = text("ÇÖĞÜŞ", 400, 300);
  turned.angle = 90;  // reads upward from the anchor
  list.push(gfx::Layer::Overlay, turned);
  SDL_Rect up = redBounds();

  EXPECT_NEAR(doubled.w, 2 * plain.w, 4);
  EXPECT_NEAR(doubled.x, 200, 3);
  EXPECT_GT(up.h, up.w);
  // A quarter turn swaps the sides, so the turned height is the plain width. As y grows downward,
  // text reading upward has its bottom edge near the anchor's 300.
  EXPECT_NEAR(up.h, plain.w, 3);
  EXPECT_LE(up.y + up.h, 302);  // above the anchor
  EXPECT_NEAR(up.x, 400, 30);
}

TEST_F(TextTest, TurkishLettersAreDrawnNotBoxes) {
  // The dotted capital I reaches above the plain one; the dotless small one is shorter than i.
  list.push(gfx::Layer::Overlay, text("I", 100, 100));
  SDL_Rect plainI = redBounds();
  list.push(gfx::Layer::Overlay, text("İ", 100, 100));
  SDL_Rect dottedI = redBounds();
  list.push(gfx::Layer::Overlay, text("i", 100, 100));
  SDL_Rect smallI = redBounds();
  list.push(gfx::Layer::Overlay, text("ı", 100, 100));
  SDL_Rect dotless = redBounds();
  // A smaller y is higher on the layer, so the dot shows as a lesser top.
  EXPECT_LT(dottedI.y, plainI.y);
  EXPECT_GT(dotless.y, smallI.y);
  EXPECT_TRUE(reports.empty());
}

TEST(TextTextures, RendersEachTextOnceAndDropsTheLeastRecentlyUsed) {
  gfx::FontTable fonts;
  ASSERT_TRUE(fonts.loadFile(kFontTable));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::vector<std::string> reports;
  {
    // Room for two texts. The inner block ends the cache's life before its renderer is destroyed.
    TextTextures texts(
        renderer, fonts, [&](const std::string& m) { reports.push_back(m); }, 2);
    // The same text asked for on 100 frames is rendered once.
    for (int frame = 0; frame < 100; ++frame)
      ASSERT_NE(texts.get("pad_font", "A", gfx::HAlign::Left), nullptr);
    EXPECT_EQ(texts.rendered(), 1u);
    texts.get("pad_font", "B", gfx::HAlign::Left);
    texts.get("pad_font", "A", gfx::HAlign::Left);  // A is now the most recent
    texts.get("pad_font", "C", gfx::HAlign::Left);  // drops B
    EXPECT_EQ(texts.cached(), 2u);
    // A, B and C were rendered once; the second request for A came from the cache.
    EXPECT_EQ(texts.rendered(), 3u);
    // A costs no rendering, so it was B that went; asking for B again makes the fourth.
    texts.get("pad_font", "A", gfx::HAlign::Left);
    EXPECT_EQ(texts.rendered(), 3u);
    texts.get("pad_font", "B", gfx::HAlign::Left);
    EXPECT_EQ(texts.rendered(), 4u);
    // Another font is another text; alignment only matters between several lines.
    texts.get("font1", "B", gfx::HAlign::Left);
    // One line looks the same under either alignment, so Right finds the texture made for Left,
    // and font1 adds a single rendering: 4 becomes 5.
    texts.get("font1", "B", gfx::HAlign::Right);
    EXPECT_EQ(texts.rendered(), 5u);
    EXPECT_EQ(texts.get("pad_font", "", gfx::HAlign::Left), nullptr);
    // An unknown font is the default one, reported once.
    ASSERT_NE(texts.get("no_such_font", "A", gfx::HAlign::Left), nullptr);
    // A second text in the same unknown font brings no second report.
    ASSERT_NE(texts.get("no_such_font", "Z", gfx::HAlign::Left), nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("no_such_font"), std::string::npos);
    // The same width as in the default font shows which face stood in.
    EXPECT_EQ(texts.get("no_such_font", "A", gfx::HAlign::Left)->width,
              texts.get("default", "A", gfx::HAlign::Left)->width);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace velmo::sdl

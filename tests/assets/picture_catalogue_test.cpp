// What the build baked from assets/pictures: every row at twice its size, the keyboard's pictures
// present, pressed keys that look pressed, and keys that fit together when drawn in the keyboard's order.
#include "platform/gfx/picture_catalogue.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "app/setup.hpp"
#include "pictures/compose.hpp"
#include "pictures/picture_row.hpp"

namespace velmo {
namespace {

std::string bakedPicture(const std::string& name) {
  return app::bakedDirectory() + "/pictures/" + name + ".png";
}

struct PngHeader {
  std::uint32_t width = 0, height = 0;
  int bitDepth = 0, colourType = 0;
};

// The IHDR chunk, which a PNG must carry first.
bool readPngHeader(const std::string& path, PngHeader& out) {
  std::ifstream in(path, std::ios::binary);
  std::array<unsigned char, 26> b{};
  if (!in.read(reinterpret_cast<char*>(b.data()), b.size())) return false;
  if (b[1] != 'P' || b[2] != 'N' || b[3] != 'G' || b[12] != 'I' || b[13] != 'H') return false;
  auto be32 = [&](int at) {
    return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
           static_cast<std::uint32_t>(b[at + 2]) << 8 | b[at + 3];
  };
  out = {be32(16), be32(20), b[24], b[25]};
  return true;
}

TEST(PictureCatalogueTest, EveryRowIsBakedAsAnRgbaStripAtTwiceItsSize) {
  gfx::PictureCatalogue catalogue;
  std::string error;
  ASSERT_TRUE(app::loadPictures(catalogue, app::assetDirectory(), &error)) << error;
  ASSERT_GT(catalogue.size(), 0u);
  for (gfx::PictureId id = 0; id < static_cast<gfx::PictureId>(catalogue.size()); ++id) {
    const gfx::Picture& p = *catalogue.get(id);
    PngHeader header;
    ASSERT_TRUE(readPngHeader(bakedPicture(p.name), header)) << p.name << " not baked";
    EXPECT_EQ(header.width, static_cast<std::uint32_t>(p.width * 2 * p.frames)) << p.name;
    EXPECT_EQ(header.height, static_cast<std::uint32_t>(p.height * 2)) << p.name;
    EXPECT_EQ(header.colourType, 6) << p.name << " is not RGBA";
    EXPECT_EQ(header.bitDepth, 8) << p.name;
  }
}

TEST(PictureCatalogueTest, HoldsEveryPictureTheKeyboardDraws) {
  gfx::PictureCatalogue catalogue;
  ASSERT_TRUE(app::loadPictures(catalogue, app::assetDirectory(), nullptr));
  for (const char* name : {"aaabb12", "basik_tus", "basik_3", "bolsuk", "lee", "le_kara", "siyah_tus",
                           "siyah_tus2", "siyah_tus_bas", "ritim_atak_dogme", "ritim_atak_dogme2", "ss",
                           "isik_le_kara", "isik_le_siyah", "arka_plan_0", "test_pad", "test_ball"})
    EXPECT_NE(catalogue.find(name), gfx::kNoPicture) << name;
}

// A loaded PNG and a way to read its pixels as straight RGBA (cairo keeps them premultiplied).
class Image {
 public:
  explicit Image(const std::string& path) : surface_(cairo_image_surface_create_from_png(path.c_str())) {}
  ~Image() { cairo_surface_destroy(surface_); }
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  explicit Image(cairo_surface_t* surface) : surface_(surface) {}

  bool ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(surface_); }
  int height() const { return cairo_image_surface_get_height(surface_); }
  // Red, green, blue in 0..255 as they show over black, and alpha.
  std::array<int, 4> at(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const auto* px =
        reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface_));
    std::uint32_t v = px[x];
    return {static_cast<int>(v >> 16 & 255), static_cast<int>(v >> 8 & 255), static_cast<int>(v & 255),
            static_cast<int>(v >> 24)};
  }
  int luma(int x, int y) const {
    auto c = at(x, y);
    return (2 * c[0] + 5 * c[1] + c[2]) / 8;
  }

 private:
  cairo_surface_t* surface_;
};

// Mean difference per channel over a box of baked pixels (logical units, scaled here).
double meanDifference(const Image& a, const Image& b, int x0, int y0, int x1, int y1) {
  double sum = 0;
  int count = 0;
  for (int y = 2 * y0; y < 2 * y1; ++y)
    for (int x = 2 * x0; x < 2 * x1; ++x) {
      auto ca = a.at(x, y), cb = b.at(x, y);
      for (int k = 0; k < 4; ++k) sum += std::abs(ca[k] - cb[k]);
      ++count;
    }
  return sum / (4.0 * count);
}

TEST(PictureCatalogueTest, PressedKeysDifferVisiblyFromResting) {
  struct Pair {
    const char* pressed;
    const char* resting;
    int x0, y0, x1, y1;  // the part of the key that shows, in logical units
  };
  const Pair pairs[] = {
      {"basik_tus", "aaabb12", 4, 70, 56, 156},
      {"basik_3", "aaabb12", 4, 70, 56, 156},
      {"le_kara", "lee", 4, 70, 56, 140},
      {"siyah_tus_bas", "siyah_tus", 3, 3, 37, 63},
  };
  for (const auto& pair : pairs) {
    Image pressed(bakedPicture(pair.pressed)), resting(bakedPicture(pair.resting));
    ASSERT_TRUE(pressed.ok() && resting.ok()) << pair.pressed;
    EXPECT_GT(meanDifference(pressed, resting, pair.x0, pair.y0, pair.x1, pair.y1), 12.0) << pair.pressed;
  }
}

struct LayoutCase {
  const char* layout;
  std::vector<bake::pictures::Placement> draw;  // in the layout's drawing order
  std::vector<std::array<int, 2>> dark;         // points that must show a black key
  std::vector<std::array<int, 2>> light;        // points that must show ivory
};

std::vector<bake::pictures::Placement> highKeyboard(const char* black, const char* white, double left) {
  std::vector<bake::pictures::Placement> out;
  if (black)
    for (double x : {113, 173, 293, 353, 413, 533, 593, 713, 803}) out.push_back({black, x, 322});
  for (int i = 0; i < 12; ++i) out.push_back({white, left + 60 * i, 323});
  return out;
}

// The keyboards draw their black keys first and the white keys over them: the black keys must still
// show, and the tops of the white keys must stay ivory where no black key stands.
TEST(KeyboardLookTest, BlackAndWhiteKeysFitTogetherInTheKeyboardsDrawingOrder) {
  std::vector<bake::pictures::Placement> low;
  for (double x : {50, 110, 230, 290, 350, 470, 530, 650, 710}) low.push_back({"siyah_tus", x, 333});
  for (int i = 0; i < 12; ++i) low.push_back({"bolsuk", 10.0 + 60 * i, 343});
  for (int i = 0; i < 12; ++i) low.push_back({"lee", 10.0 + 60 * i, 343});

  const LayoutCase cases[] = {
      {"o_ses_kontrol",
       highKeyboard("siyah_tus2", "aaabb12", 65),
       {{133, 350}, {193, 350}, {313, 350}, {433, 370}, {733, 380}},
       {{100, 440}, {239, 340}, {251, 340}, {479, 340}, {491, 340}, {659, 340}, {671, 340}, {779, 340}}},
      {"o_ses_kontrol_syh_acik",
       highKeyboard("siyah_tus", "aaabb12", 65),
       {{133, 340}, {373, 380}, {613, 350}},
       {{239, 340}, {251, 340}, {479, 340}, {491, 340}, {400, 420}}},
      {"o_ses_kontrol1",
       low,
       {{70, 350}, {130, 390}, {490, 350}, {730, 350}},
       {{190, 360}, {430, 360}, {610, 360}, {100, 430}}},
      {"o_ses_kontrol_2", highKeyboard(nullptr, "aaabb12", 35), {}, {{65, 400}, {400, 400}}},
  };
  std::vector<bake::pictures::PictureRow> rows;
  std::string error;
  ASSERT_TRUE(bake::pictures::readCatalogueDir(app::assetDirectory() + "/pictures", rows, &error)) << error;
  for (const auto& c : cases) {
    Image screen(bake::pictures::compose(rows, app::bakedDirectory() + "/pictures", c.draw, &error));
    ASSERT_TRUE(screen.ok()) << c.layout << ": " << error;
    for (auto [x, y] : c.dark)
      EXPECT_LT(screen.luma(2 * x, 2 * y), 70) << c.layout << " at " << x << "," << y;
    for (auto [x, y] : c.light)
      EXPECT_GT(screen.luma(2 * x, 2 * y), 180) << c.layout << " at " << x << "," << y;
  }
}

}  // namespace
}  // namespace velmo

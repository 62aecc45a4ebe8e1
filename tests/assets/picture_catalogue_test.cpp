// What the build baked from assets/pictures: every row at twice its size, the keyboard's pictures
// present, pressed keys that look pressed, and keys that fit together when drawn in the keyboard's order.
#include "platform/gfx/picture_catalogue.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/asset_paths.hpp"
#include "keyboard/layout_tables.hpp"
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
  for (const char* name : {"klavye_yatagi",
                           "klavye_yatagi1",
                           "klavye_yatagi_2",
                           "aaabb12",
                           "basik_tus",
                           "basik_3",
                           "bolsuk",
                           "lee",
                           "le_kara",
                           "siyah_tus",
                           "siyah_tus2",
                           "siyah_tus_bas",
                           "ritim_atak_dogme",
                           "ritim_atak_dogme2",
                           "ritim_atak_dogme_ing",
                           "ss_ince3",
                           "ss_ince2",
                           "ss_ince1",
                           "ss_kal1",
                           "ss_kal2",
                           "ss_kal3",
                           "isik_le_kara",
                           "isik_le_siyah",
                           "arka_plan_0",
                           "test_pad",
                           "test_ball"})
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

// One frame of a layout as the app draws it, from its own table, with `pressed` the codes pressed in it.
std::vector<bake::pictures::Placement> layoutFrame(std::string_view layout, std::vector<int> pressed = {}) {
  std::vector<bake::pictures::Placement> out;
  for (const keyboard::LayoutRow& row : keyboard::layoutRows())
    if (row.kind == layout)
      keyboard::forEachDrawn(
          row, [&](int code) { return std::find(pressed.begin(), pressed.end(), code) != pressed.end(); },
          [&](std::string_view name, keyboard::Point at) {
            if (!name.empty()) out.push_back({std::string(name), at.x, at.y});
          });
  return out;
}

class KeyboardLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(bake::pictures::readCatalogueDir(app::assetDirectory() + "/pictures", rows_, &error_))
        << error_;
  }
  std::unique_ptr<Image> compose(const std::vector<bake::pictures::Placement>& draw) {
    return std::make_unique<Image>(
        bake::pictures::compose(rows_, app::bakedDirectory() + "/pictures", draw, &error_));
  }
  std::vector<bake::pictures::PictureRow> rows_;
  std::string error_;
};

// Black keys stand where the layouts put them, the white keys' open top corners show ivory where no black
// key stands (the bed's), the seams fall on the key edges, and nothing ivory reaches past the last key.
TEST_F(KeyboardLookTest, EachLayoutLooksLikeOneKeyboard) {
  struct Case {
    const char* layout;
    std::vector<std::array<int, 2>> dark;   // a black key, or the stage beside the keyboard
    std::vector<std::array<int, 2>> light;  // ivory
    std::vector<std::array<int, 2>> seam;   // on the edge between two white keys, in their upper band
  };
  const Case cases[] = {
      {"o_ses_kontrol",
       {{133, 350}, {193, 350}, {313, 350}, {433, 370}, {733, 410}, {60, 340}, {792, 340}},
       {{70, 340},
        {100, 440},
        {239, 340},
        {251, 340},
        {479, 340},
        {491, 340},
        {659, 340},
        {671, 340},
        {779, 340},
        {133, 425}},
       {{245, 340}, {485, 340}, {665, 340}, {245, 400}}},
      {"o_ses_kontrol_syh_acik",
       {{133, 340}, {373, 380}, {613, 350}, {792, 340}},
       {{70, 340}, {239, 340}, {251, 340}, {479, 340}, {779, 340}, {400, 420}, {133, 400}},
       {{245, 340}, {125, 400}}},  // below a short black key the bed carries the seam
      {"o_ses_kontrol1",
       {{70, 350}, {130, 390}, {490, 350}, {730, 350}, {736, 360}, {5, 360}},
       {{15, 360}, {185, 360}, {195, 360}, {425, 360}, {435, 360}, {605, 360}, {100, 430}},
       {{190, 360}, {430, 360}, {610, 360}}},
      {"o_ses_kontrol_2",
       {{30, 340}, {760, 340}},
       {{40, 340}, {65, 400}, {88, 340}, {400, 340}, {750, 340}},
       {{95, 340}, {395, 340}}},
  };
  for (const auto& c : cases) {
    auto screen = compose(layoutFrame(c.layout));
    ASSERT_TRUE(screen->ok()) << c.layout << ": " << error_;
    for (auto [x, y] : c.dark)
      EXPECT_LT(screen->luma(2 * x, 2 * y), 70) << c.layout << " at " << x << "," << y;
    for (auto [x, y] : c.light)
      EXPECT_GT(screen->luma(2 * x, 2 * y), 180) << c.layout << " at " << x << "," << y;
    for (auto [x, y] : c.seam)
      EXPECT_LT(screen->luma(2 * x, 2 * y), 150) << c.layout << " seam at " << x << "," << y;
  }
}

// A pressed key sinks as a whole: where its open corner shows the bed, the corner takes the same shade as
// the rest of the key at that height, and stays clearly darker than a resting key.
TEST_F(KeyboardLookTest, APressedKeyShowsItsWholeShapeSunk) {
  struct Case {
    const char* layout;
    int code;
    std::array<int, 2> corner, body, resting;  // do's open corner, its middle, a resting key's
  };
  const Case cases[] = {
      {"o_ses_kontrol", 96, {70, 360}, {105, 360}, {465, 360}},
      {"o_ses_kontrol_syh_acik", 37, {140, 400}, {165, 400}, {465, 400}},  // below the short do#
      {"o_ses_kontrol1", 96, {15, 360}, {40, 360}, {410, 360}},
      {"o_ses_kontrol_2", 96, {40, 340}, {70, 340}, {400, 340}},
  };
  for (const auto& c : cases) {
    auto screen = compose(layoutFrame(c.layout, {c.code}));
    ASSERT_TRUE(screen->ok()) << c.layout << ": " << error_;
    int corner = screen->luma(2 * c.corner[0], 2 * c.corner[1]);
    int body = screen->luma(2 * c.body[0], 2 * c.body[1]);
    int resting = screen->luma(2 * c.resting[0], 2 * c.resting[1]);
    EXPECT_NEAR(corner, body, 6) << c.layout;
    EXPECT_LT(corner, resting - 12) << c.layout;
  }
}

}  // namespace
}  // namespace velmo

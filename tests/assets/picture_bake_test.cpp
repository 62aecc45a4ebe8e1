// The picture baker on small fixture catalogues baked into a temporary directory.
#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "pictures/bake.hpp"
#include "pictures/paint.hpp"

namespace velmo::bake::pictures {
namespace {

namespace fs = std::filesystem;

// A fresh directory per test, removed afterwards.
class BakeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep tests that run at the same time in separate directories.
    // Whatever an earlier run left under the same name is removed before the folders are made.
    root_ = fs::temp_directory_path() /
            ("velmo_picture_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "catalogues");
    fs::create_directories(root_ / "palettes");
    write("palettes/themes.tsv",
          "# name\tglow\taccent\tivory\tpad_face\tbutton_face\ttext\n"
          "default\t#19d3ff\t#ffa040\t#f6f1e2\t#23262c\t#34373e\t#e9eaee\n"
          "rose\t#ff4fa3\t#ff4fa3\t#f6f1e2\t#23262c\t#34373e\t#e9eaee\n");
  }
  void TearDown() override { fs::remove_all(root_); }

  // Replaces the whole file, so a test can write a catalogue again between bakes. The stream is a
  // temporary and closes at the end of the statement, so the text is on disk before the baker
  // reads it. The parent directory must already exist.
  void write(const std::string& relative, const std::string& text) {
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }
  // The output directory is only named here, not created; giving each bake its own name keeps the
  // results of two bakes apart.
  BakeOptions options(const std::string& out) const {
    return {(root_ / "catalogues").string(), (root_ / "palettes").string(), (root_ / out).string()};
  }
  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Every file of a directory by name, with its bytes.
  static std::map<std::string, std::string> contents(const fs::path& dir) {
    // The map sorts by file name, so the unspecified order of directory_iterator does not matter
    // to the tests.
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::directory_iterator(dir))
      out[entry.path().filename().string()] = read(entry.path());
    return out;
  }

  fs::path root_;
};

// One row of each kind of thing that can vary: notches, a key bed, frames, palette, text in the three
// scripts (Turkish dotted capitals, Arabic joined right to left).
constexpr const char* kFixture =
    "# name\twidth\theight\torigin_x\torigin_y\tframes\tstyle\n"
    "white\t60\t160\t0\t0\t1\tkey\tnotch_left=28\tnotch_right=12\tnotch_height=65\n"
    "white_down\t60\t160\t0\t0\t1\tkey\tpressed=1\tpalette=rose\n"
    "black\t40\t66\t0\t0\t1\tblack_key\n"
    "bed\t120\t40\t0\t0\t1\tbed\tkeys=2\tkey_width=60\tkey_height=160\n"
    "lamp\t30\t20\t15\t10\t3\tpad\tled=#ffd23f\n"
    "ritim_tr\t100\t28\t0\t0\t1\tbutton\tlabel=RİTİMLER\n"
    "ritim_ar\t100\t28\t0\t0\t1\tbutton\tlabel=الإيقاعات\tlang=ar\n"
    "empty\t10\t10\t0\t0\t1\tblank\n";

TEST_F(BakeFixture, SameCatalogueGivesTheSameBytes) {
  write("catalogues/fixture.tsv", kFixture);
  BakeResult first, second;
  std::string error;
  ASSERT_TRUE(bakePictures(options("a"), &first, &error)) << error;
  ASSERT_TRUE(bakePictures(options("b"), &second, &error)) << error;
  // One per row of kFixture: the lamp counts once although it has three frames.
  EXPECT_EQ(first.pictures, 8);
  auto a = contents(root_ / "a"), b = contents(root_ / "b");
  ASSERT_EQ(a.size(), 8u);  // one PNG per row, no temporary files left behind
  for (const auto& [name, bytes] : a) {
    ASSERT_TRUE(b.contains(name)) << name;
    // A plain comparison inside EXPECT_TRUE keeps a failure from printing the raw PNG bytes, as
    // EXPECT_EQ would.
    EXPECT_TRUE(bytes == b[name]) << name << " differs between two bakes";
  }
  // A three-frame row is one strip of three cells (PNG header: width, height).
  auto lamp = a["lamp.png"];
  // The PNG signature takes 8 bytes, the chunk's length and type 8 more, then width is at 16 to 19
  // and height at 20 to 23.
  ASSERT_GE(lamp.size(), 24u);
  // Both numbers are big-endian and small enough for their low two bytes: 30 wide * 3 frames * 2
  // is 180, and 20 high * 2 is 40. The casts stop a byte above 127, such as 180, from turning
  // negative where char is signed.
  EXPECT_EQ(static_cast<unsigned char>(lamp[19]) | static_cast<unsigned char>(lamp[18]) << 8, 180);
  EXPECT_EQ(static_cast<unsigned char>(lamp[23]) | static_cast<unsigned char>(lamp[22]) << 8, 40);
}

TEST_F(BakeFixture, TextInEachLanguageChangesThePicture) {
  write("catalogues/fixture.tsv", kFixture);
  std::string error;
  ASSERT_TRUE(bakePictures(options("out"), nullptr, &error)) << error;
  // A button of the same size and style without a label is the reference: a text that drew nothing
  // would give the same bytes as this one. kFixture ends in a newline, so the added row stands on
  // its own line.
  write("catalogues/fixture.tsv", std::string(kFixture) + "ritim_blank\t100\t28\t0\t0\t1\tbutton\n");
  ASSERT_TRUE(bakePictures(options("out"), nullptr, &error)) << error;
  auto out = contents(root_ / "out");
  EXPECT_NE(out["ritim_tr.png"], out["ritim_blank.png"]);
  EXPECT_NE(out["ritim_ar.png"], out["ritim_blank.png"]);
  EXPECT_NE(out["ritim_ar.png"], out["ritim_tr.png"]);
}

// No letter is baked under the smallest capital, whatever size a row asks for; a text too wide for
// its box at that size takes a second line between words, and one that fits no way is named.
TEST(WordFloor, TheSmallestLetterHoldsAndALongTextTakesTwoLinesOrIsNamed) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 200);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, kBakeScale, kBakeScale);
  const std::string font = "DejaVu Sans Condensed Bold";
  // fitLayout gets this as a callback to set the size on the layout. The absolute size is in Pango
  // units rather than points, so no screen resolution enters into it. The layout keeps its own
  // copy of the description, which is why it can be freed here.
  auto setSize = [](PangoLayout* layout, const std::string& face, double size) {
    PangoFontDescription* description = pango_font_description_from_string(face.c_str());
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
  };
  // The size asked for and the box to fit, then what is expected: how many lines the text takes
  // and whether it is reported as unfit.
  struct Case {
    const char* text;
    double size, width, height;
    int lines;
    bool named;
  };
  const Case cases[] = {
      {"HH", 4, 200, 40, 1, false},                   // asked far too small: drawn at the floor
      {"DON'T SHOW AGAIN", 20, 80, 40, 2, false},     // too wide on one line at the floor
      {"SUPERCALIFRAGILISTIC", 12, 30, 30, 1, true},  // one word, far too wide: named
  };
  // Discards texts recorded before this loop, since the count checked for each case must start
  // from none.
  takeUnfitTexts();
  for (const Case& c : cases) {
    PangoLayout* layout = createTextLayout(cr, "en");
    pango_layout_set_text(layout, c.text, -1);
    TextFit fit = fitLayout(cr, layout, font, c.size, c.width, c.height, Measure::kLogical, setSize);
    PangoRectangle ink{};
    // The layout is measured as fitLayout left it. Only the ink box is wanted, because the logical
    // one includes space above and below the letters.
    pango_layout_get_extents(layout, &ink, nullptr);
    const double inkHeight =
        static_cast<double>(ink.height) / PANGO_SCALE / pango_layout_get_line_count(layout);
    EXPECT_GE(fit.size, smallestFontSize(cr, font) - 1e-9) << c.text;
    // Only a single line of capitals has an ink height equal to the letter height; with two lines
    // the gap between them is counted too.
    if (c.lines == 1) {
      EXPECT_GE(inkHeight, kSmallestCapital - 0.05) << c.text;
    }
    EXPECT_EQ(pango_layout_get_line_count(layout), c.lines) << c.text;
    EXPECT_EQ(takeUnfitTexts().size(), c.named ? 1u : 0u) << c.text;
    g_object_unref(layout);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

TEST_F(BakeFixture, ATextThatDoesNotFitFailsTheBakeAndNamesItsRow) {
  write("catalogues/fixture.tsv",
        "# name\twidth\theight\torigin_x\torigin_y\tframes\tstyle\n"
        "fits\t100\t28\t0\t0\t1\tbutton\tlabel=RİTİM\n"
        "narrow\t30\t28\t0\t0\t1\tbutton\tlabel=RİTİMLERİMİZ\n");
  BakeResult result;
  std::string error;
  // It fails the bake, naming the row.
  EXPECT_FALSE(bakePictures(options("out"), &result, &error));
  EXPECT_EQ(error.rfind("too long at the smallest letter: fixture.tsv:3: narrow: \"RİTİMLERİMİZ\"", 0), 0u)
      << error;
  // The result is filled in even though the bake failed, and the row that fits is not in it.
  ASSERT_EQ(result.unfitTexts.size(), 1u);
  EXPECT_EQ(result.unfitTexts[0].rfind("fixture.tsv:3: narrow: \"RİTİMLERİMİZ\"", 0), 0u)
      << result.unfitTexts[0];
}

TEST_F(BakeFixture, ABadRowIsReportedWithItsFileAndLine) {
  struct Case {
    const char* row;
    const char* message;
  };
  // Each message is the start of the expected error. The bed row fails because 2 keys * 60 is 120
  // while the picture is 100 wide, and the key_width row because 70 exceeds its 64.
  const Case cases[] = {
      {"k\t60\t160\t0\t0\t1\tkex", "bad.tsv:3: unknown style 'kex'"},
      {"k\t60\t160\t0\t0\t1", "bad.tsv:3: no style for k"},
      {"k\t60x\t160\t0\t0\t1\tkey", "bad.tsv:3: expected name, width"},
      {"k\t60\t160\t0\t0\t0\tkey", "bad.tsv:3: width, height and frames"},
      {"k\t60\t160\t0\t0\t1\tkey\tnotch_lft=3", "bad.tsv:3: k: style key has no parameter notch_lft"},
      {"k\t60\t160\t0\t0\t1\tkey\tnotch_left=wide",
       "bad.tsv:3: k: parameter notch_left='wide' is not a number"},
      {"k\t60\t160\t0\t0\t1\tkey\tivory=#fffff", "bad.tsv:3: k: parameter ivory='#fffff' is not"},
      {"k\t60\t160\t0\t0\t1\tkey\tglow=$sky", "bad.tsv:3: k: palette default has no colour sky"},
      {"k\t60\t160\t0\t0\t1\tkey\tpalette=night", "bad.tsv:3: unknown palette 'night'"},
      {"k\t60\t160\t0\t0\t1\tkey\tpressed", "bad.tsv:3: parameter 'pressed' is not key=value"},
      {"k\t50\t32\t0\t0\t1\tbutton\tmark=star", "bad.tsv:3: k: unknown mark 'star'"},
      {"k\t100\t40\t0\t0\t1\tbed\tkeys=2\tkey_width=60", "bad.tsv:3: k: a key bed is keys * key_width wide"},
      {"k\t64\t160\t0\t0\t1\tkey\tkey_width=70", "bad.tsv:3: k: key_width must be within the picture"},
      {"good\t10\t10\t0\t0\t1\tblank", "bad.tsv:3: good is already defined at a.tsv:1"},
  };
  // Stays in place for every case, but only the last one reuses its name. That case expects a.tsv
  // to be read before bad.tsv, so that the later file gets the blame.
  write("catalogues/a.tsv", "good\t10\t10\t0\t0\t1\tblank\n");
  for (const auto& c : cases) {
    write("catalogues/bad.tsv", std::string("# a comment\n\n") + c.row + "\n");
    std::string error;
    EXPECT_FALSE(bakePictures(options("out"), nullptr, &error)) << c.row;
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << "got: " << error;
  }
}

}  // namespace
}  // namespace velmo::bake::pictures

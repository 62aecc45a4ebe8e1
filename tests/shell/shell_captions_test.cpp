// The loading captions and the welcome banner follow the language at the moment they draw, the banner
// runs its three speeds, and the loaders read the nickname files.
#include <gtest/gtest.h>

#include <cmath>

#include "support/shell_world.hpp"

namespace velmo::testing {
namespace {

// Builds small headless shell worlds, steps them a fixed number of frames and compares what they
// show, play and load. The language cases set dil after a screen is built, so a caption or banner
// picked at creation would fail. The banner tests read its position at the frames where its speed
// changes, then hold the sounds back through the world's loaded callback. The last two tests seed
// ini files and read the globals that the loaders and the first-run check leave behind.
struct LanguageCase {
  double dil;
  const char* caption;
  const char* banner;
  friend void PrintTo(const LanguageCase& c, std::ostream* os) { *os << "dil " << c.dil; }
};

class StartLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(StartLanguage, CaptionsAndBannerFollowTheLanguageWhenTheyDraw) {
  const LanguageCase& c = GetParam();
  ShellWorld w("room0");
  w.run("set global dil " + std::to_string(c.dil) + "\nframes 1\n");
  EXPECT_EQ(w.overlayTexts(), std::vector<std::string>{c.caption});
  EXPECT_EQ(w.pictureOf(*w.first("o_wel")), c.banner);

  // The name-change loading screen has to give the same caption, so it gets a world of its own.
  ShellWorld nameChange("yuklenme_ekrani");
  nameChange.run("set global dil " + std::to_string(c.dil) + "\nframes 1\n");
  EXPECT_EQ(nameChange.overlayTexts(), std::vector<std::string>{c.caption});
}

INSTANTIATE_TEST_SUITE_P(Languages, StartLanguage,
                         ::testing::Values(LanguageCase{0, "YUKLENIYOR", "wel2"},
                                           LanguageCase{1, "LOADING", "wel"},
                                           LanguageCase{2, "LOADING", "wel"}));

TEST(WelcomeBanner, SlidesInLingersAndLeaves) {
  ShellWorld w("room0");
  core::Instance* banner = w.first("o_wel");
  double start = banner->x;
  w.frames(80);
  // 79 frames at 5 take 395 and the 80th takes 0.5, which makes 395.5 to the left.
  EXPECT_DOUBLE_EQ(banner->x, start - 5 * 79 - 0.5);  // slowed in frame 80, before it moved
  w.frames(80);
  // Frames 80 to 159 cover 40 at 0.5 each, and frame 160 is already back at 5: 395 + 40 + 5 = 440
  // in all.
  EXPECT_DOUBLE_EQ(banner->x, start - 5 * 79 - 0.5 * 80 - 5);
  core::Instance* streak = w.first("o_wel_efek");
  EXPECT_DOUBLE_EQ(streak->x, 60 + 3 * 160);
}

TEST(WelcomeBanner, WaitsForTheSoundsBeforeItStarts) {
  bool loaded = false;
  ShellWorld w("room0", {}, {}, [&] { return loaded; });
  w.frames(300);
  EXPECT_EQ(w.world().screen(), "room0");
  EXPECT_TRUE(w.logged("play").empty());
  EXPECT_FALSE(w.first("o_wel")->visible);
  loaded = true;
  w.frames(1);
  EXPECT_EQ(w.logged("play").size(), 2u);
  std::int64_t left = w.runUntil([&] { return w.world().screen() != "room0"; }, 400);
  // The count runs from the start of the world, not from this call: the sounds are in at frame 301
  // and the screen leaves 230 frames later, at 531.
  EXPECT_EQ(left, 301 + 230);
}

TEST(NicknameLoaders, ReadTheirFilesAndAMissingFileReadsZero) {
  ShellWorld w("loaders",
               [](core::ScreenRegistry& s) {
                 s.place("loaders", "load_kayit", 680, 90);
                 s.place("loaders", "yok_kayit", 0, 0);
               },
               {{"isims.ini", "kayit", "kayit1", 31}});
  EXPECT_EQ(w.globals().isim, 31);
  EXPECT_EQ(w.globals().yok, 0);
}

TEST(FirstRunGate, AFlagThatNoScreenWritesReadsZeroAndLeadsToTheNameScreen) {
  for (double bad : {-1.0, -0.5, std::nan("")}) {
    ShellWorld w("acilis", {}, {{"isims2.ini", "kayitx", "kayitxx", bad}});
    w.frames(2);
    EXPECT_EQ(w.world().screen(), "isimlik") << bad;
    EXPECT_EQ(w.globals().yok, 0) << bad;
  }
}

}  // namespace
}  // namespace velmo::testing

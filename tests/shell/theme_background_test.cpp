// The keyboard screen's background and decorations follow the colour theme in memory, frame by
// frame; the background's creation brings back the saved theme.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless/headless_services.hpp"
#include "support/shell_world.hpp"

namespace velmo::testing {
namespace {

const ShellWorld::File savedTheme(double renk) {
  return {"Settings.ini", "Score", "Score2", renk};
}

struct Look {
  std::string background, shine, glass, lamp;
  int knob, caption;
};

Look lookOf(ShellWorld& w) {
  return {w.pictureOf(*w.first("arkaplans")), w.pictureOf(*w.first("o_cam_parlaklik")),
          w.pictureOf(*w.first("o_camlar")),  w.pictureOf(*w.first("o_lamba")),
          w.first("object30")->blend,         w.first("o_arkaplan_yazilar")->blend};
}

constexpr int kNone = 0xFFFFFF, kGreen = 0x008000, kCyan = 0xFFFF00, kBlack = 0;

struct ThemeCase {
  std::vector<double> renks;  // set one after another, a frame each; the look after the last
  Look look;
  friend void PrintTo(const ThemeCase& c, std::ostream* os) {
    for (double r : c.renks) *os << r << " ";
  }
};

class ThemeLook : public ::testing::TestWithParam<ThemeCase> {};

TEST_P(ThemeLook, EveryFollowerShowsTheThemeInMemory) {
  ShellWorld w("room261");
  for (double renk : GetParam().renks) {
    w.globals().renk = renk;
    w.frames(1);
  }
  Look got = lookOf(w), want = GetParam().look;
  EXPECT_EQ(got.background, want.background);
  EXPECT_EQ(got.shine, want.shine);
  EXPECT_EQ(got.glass, want.glass);
  EXPECT_EQ(got.lamp, want.lamp);
  EXPECT_EQ(got.knob, want.knob);
  EXPECT_EQ(got.caption, want.caption);
}

const ThemeCase kThemes[] = {
    {{0}, {"velmo_arka", "kenar", "kenar", "kenar", kNone, kNone}},
    {{1}, {"kirmizi_arka", "kenar", "kenar", "kenar", kNone, kNone}},
    {{2}, {"sari_arka", "kenar", "kenar", "lamba", kGreen, kNone}},
    {{3}, {"yesil_arka", "kenar", "eski_cam", "kenar", kNone, kNone}},
    {{5}, {"mor_arka", "kenar", "kenar", "kenar", kCyan, kNone}},
    {{6}, {"pembe_arka", "cam_parlaklik2", "kenar", "kenar", kNone, kNone}},
    {{7}, {"yavru_arka", "cam_parlaklik", "kenar", "kenar", kNone, kNone}},
    // The bought themes keep the glass of the theme before them.
    {{7, 8}, {"sakura_arka", "cam_parlaklik", "kenar", "kenar", kNone, kNone}},
    {{3, 9}, {"tozlu_arka", "kenar", "eski_cam", "kenar", kNone, kNone}},
    {{10}, {"parmaklar_arka", "kenar", "kenar", "kenar", kNone, kBlack}},
    {{11}, {"anime_arka", "kenar", "kenar", "kenar", kNone, kNone}},
    {{12}, {"muzik_arka", "kenar", "kenar", "kenar", kNone, kNone}},
    // Back to 0, and out of range: the background keeps the last theme's picture.
    {{4, 0}, {"mavi_arka", "kenar", "kenar", "kenar", kNone, kNone}},
    {{2, 13}, {"sari_arka", "kenar", "kenar", "kenar", kNone, kNone}},
    {{6, -1}, {"pembe_arka", "cam_parlaklik2", "kenar", "kenar", kNone, kNone}},
    {{6, 2.5}, {"pembe_arka", "cam_parlaklik2", "kenar", "kenar", kNone, kNone}},
    {{6, std::nan("")}, {"pembe_arka", "cam_parlaklik2", "kenar", "kenar", kNone, kNone}},
    {{6, 1e300}, {"pembe_arka", "cam_parlaklik2", "kenar", "kenar", kNone, kNone}},
};
INSTANTIATE_TEST_SUITE_P(Themes, ThemeLook, ::testing::ValuesIn(kThemes));

TEST(ThemeBackground, EachStartOfTheScreenBringsBackTheSavedTheme) {
  for (const char* screen : {"room261", "room261_siyah"}) {
    ShellWorld w(screen, {}, {savedTheme(9)});
    EXPECT_EQ(w.globals().renk, 9) << screen;
    w.frames(1);
    EXPECT_EQ(w.pictureOf(*w.first("arkaplans")), "tozlu_arka") << screen;
    // A choice not saved before the restart is lost.
    w.globals().renk = 4;
    w.world().restartScreen();
    w.frames(2);
    EXPECT_EQ(w.globals().renk, 9) << screen;
  }
}

TEST(ThemeBackground, TheCaptionFollowsTheLanguageAndIsHeldOpaqueWhileTheTrayIsOpen) {
  ShellWorld w("room261");
  core::Instance* caption = w.first("o_arkaplan_yazilar");
  for (auto [dil, picture] :
       {std::pair{1.0, "arkplanlar_eng"}, {2.0, "arkplanlar_AR"}, {0.0, "arkplanlar_tr"}}) {
    w.globals().dil = dil;
    caption->alpha = 0.2;
    w.frames(1);
    EXPECT_EQ(w.pictureOf(*caption), picture);
    EXPECT_EQ(caption->alpha, 1);
  }
  // Until the tray closes: the caption closes with it, by the tray's back button or by the menu.
  w.run("tap o_geriy\nframes 1\n");
  EXPECT_EQ(caption->alpha, 0);
  ShellWorld m("room261");
  m.run("tap o_gerisa\nframes 1\n");
  EXPECT_EQ(m.world().count("o_geriy"), 0);
  EXPECT_EQ(m.first("o_arkaplan_yazilar")->alpha, 0);
}

TEST(ThemeDecorations, TheShineSlidesWithTheTiltAndRestsOnTheGridOverAStopper) {
  auto layout = [](core::ScreenRegistry& s) {
    s.place("glass", "o_cam_parlaklik", 300, 3);
    s.place("glass", "tilt_drudurucu", 100, 0);
  };
  ShellWorld w("glass", layout);
  w.globals().renk = 7;  // a theme with a shine, 160 wide
  core::Instance* shine = w.first("o_cam_parlaklik");
  auto tilt = [&](double y) { static_cast<headless::HeadlessTilt*>(w.world().services().tilt)->setTiltY(y); };
  tilt(0.01);
  w.frames(10);
  EXPECT_NEAR(shine->x, 300 - 60, 1e-9);  // 600 x 0.01 a frame to the left
  EXPECT_EQ(shine->y, 3);
  tilt(0);
  w.frames(5);
  EXPECT_NEAR(shine->x, 240, 1e-9);  // a level device leaves it where it is
  // 180, 120, then 60, where it overlaps the stopper (100..116): it rests on the nearest grid point.
  tilt(0.1);
  w.frames(3);
  EXPECT_EQ(shine->x, 64);
  EXPECT_EQ(shine->y, 0);
}

TEST(ThemeDecorations, TheKnobTurnsOneFullTurnClockwiseIn72HeldFrames) {
  ShellWorld w("room261");
  core::Instance* knob = w.first("object30");
  w.run("touch 0 down object30\nframes 72\ntouch 0 up\nframes 5\n");
  EXPECT_DOUBLE_EQ(knob->angle, -360);
}

}  // namespace
}  // namespace velmo::testing

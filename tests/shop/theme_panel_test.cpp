// The theme panel, its previews and the theme button, driven by taps over the keyboard screen: what
// each tile selects, what a purchase costs and when it pays nothing, and the roads in and out.

#include "shop/theme_panel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/main_screen_set.hpp"
#include "shell/theme_skins.hpp"
#include "support/panel_world.hpp"

namespace velmo::testing {
namespace {

void openForYou(PanelWorld& w) {
  w.openForYouPanel();
}

// The for-you panel, its themes tile once grown in, and the theme panel with every tile popped in.
void openThemes(PanelWorld& w) {
  // Returns nothing because the assertion at the end needs a void function. A failure there leaves
  // only this helper, and the calling test carries on. Globals that the panel reads while it is
  // built must be set before this call.
  openForYou(w);
  w.run("tap o_temalar_karesi\nframes 60\n");
  ASSERT_TRUE(w.world().exists("o_tema_arkaplan"));
}

// Taps `kind` where it stands, first dragging the grid left when it lies beyond the screen's right edge.
void tapOn(PanelWorld& w, const std::string& kind) {
  const core::Instance* i = w.world().first(kind);
  ASSERT_NE(i, nullptr) << kind;
  // Past 760 a tile is at or over the edge of the 800 wide screen, so the grid is dragged 600 left
  // and given 30 frames to settle. The piece is then looked up again for its new place.
  if (i->x > 760) {
    w.run("touch 0 down 700 420\nframes 1\ntouch 0 move 100 420\nframes 1\ntouch 0 up\nframes 30\n");
    i = w.world().first(kind);
  }
  // Aims at the middle of the touch box instead of the piece's own x and y, so the tap hits
  // wherever the box lies around that point.
  const core::Box::Bounds b = i->box().bounds();
  const int x = static_cast<int>((b.left + b.right) / 2), y = static_cast<int>((b.top + b.bottom) / 2);
  w.run("tap " + std::to_string(x) + " " + std::to_string(y) + "\n");
}

// Reads the value back through the settings, so a test can tell a theme that was saved from one
// that was only set in the globals.
double savedTheme(PanelWorld& w) {
  return w.settings().readReal("Settings.ini", "Score", "Score2");
}

TEST(ThemePanel, EachFreeTileSelectsItsThemeAndSavesIt) {
  struct Case {
    int tile;
    double renk;
  };
  // The theme value does not follow the tile number: tiles 9, 10, 11 and 12 give 6, 5, 3 and 4.
  // Reordering tiles by number would change which theme a saved value brings back.
  constexpr Case kCases[] = {{7, 1}, {8, 2}, {9, 6}, {10, 5}, {11, 3}, {12, 4}, {13, 7}};
  for (const Case& c : kCases) {
    // A new world for each tile, so the single label and the single flash counted below both come
    // from this one selection.
    PanelWorld w;
    openThemes(w);
    tapOn(w, "o_tema_" + std::to_string(c.tile));
    EXPECT_EQ(w.globals().renk, c.renk) << "tile " << c.tile;
    EXPECT_EQ(savedTheme(w), c.renk) << "tile " << c.tile;
    EXPECT_EQ(w.world().count("o_tema_secildi_yazi"), 1);
    EXPECT_EQ(w.world().count("o_tema_secildi_flash"), 1);
  }
}

TEST(ThemePanel, EachOwnedThemeSelectsItsValueAndASecondSelectionMovesTheOneLabel) {
  // Indexed by theme number less one, and again out of order: theme 1 saves 11, theme 3 saves 10
  // and theme 4 saves 8.
  constexpr double kRenk[] = {11, 12, 10, 8, 9};
  PanelWorld w;
  openForYou(w);
  for (double app::Globals::*flag :
       {&app::Globals::satinal_donustur3, &app::Globals::satinal_donustur4, &app::Globals::satinal_donustur5,
        &app::Globals::satinal_donustur, &app::Globals::satinal_donustur2})
    w.globals().*flag = 1;
  // Opened by hand here, because the ownership flags must be set before the panel is built for it
  // to create owned marks in place of the buy buttons.
  w.run("tap o_temalar_karesi\nframes 60\n");
  for (int n = 1; n <= 5; ++n) {
    const std::string owned = "o_tema_" + std::to_string(n) + "_satin_alindi";
    EXPECT_EQ(w.world().count("o_tema_" + std::to_string(n) + "_satinal"), 0) << "owned from the start";
    tapOn(w, owned);
    EXPECT_EQ(w.globals().renk, kRenk[n - 1]) << "theme " << n;
    EXPECT_EQ(savedTheme(w), kRenk[n - 1]);
    // The five selections share one world, so a label left behind by the previous theme would make
    // this two or more.
    EXPECT_EQ(w.world().count("o_tema_secildi_yazi"), 1);
    EXPECT_EQ(w.pictureOf(*w.world().first(owned)), "tema_secildi_yazi");
  }
}

TEST(ThemePanel, APurchaseCostsExactlyTheBalanceItNeedsAndSelectsNothing) {
  struct Case {
    double balance;
    bool buys;
  };
  for (const Case& c : {Case{100, true}, Case{99, false}, Case{250, true}}) {
    PanelWorld w;
    openThemes(w);
    w.globals().vpara = c.balance;
    // Starts from no theme, so if the buying tap also selected one, the value would change.
    w.globals().renk = 0;
    tapOn(w, "o_tema_4_satinal");
    w.frames(1);
    EXPECT_EQ(w.globals().satinal_donustur, c.buys ? 1 : 0) << c.balance;
    EXPECT_EQ(w.globals().vpara, c.buys ? c.balance - 100 : c.balance);
    EXPECT_EQ(w.world().count("o_tema_4_satin_alindi"), c.buys ? 1 : 0);
    EXPECT_EQ(w.globals().renk, 0) << "the tap that buys does not select";
    // A refused purchase has no owned mark to look at, so the checks on the saved values and the
    // mark apply to the paying cases only.
    if (!c.buys) continue;
    // The flag is stored as score3 and the remaining balance as score2, both in the points file.
    // With 250 points the saved balance must be 150.
    EXPECT_EQ(w.settings().readReal("vmoney.ini", "score", "score3"), 1);
    EXPECT_EQ(w.settings().readReal("vmoney.ini", "score", "score2"), c.balance - 100);
    const core::Instance* owned = w.world().first("o_tema_4_satin_alindi");
    // Bought in an open panel, the mark appears at full scale one frame after the tap and does not
    // pop in from nothing.
    EXPECT_EQ(owned->xscale, 1) << "in the button's place and size";
    EXPECT_EQ(w.pictureOf(*owned), "v_money_satinal_buton_alindi");
  }
}

TEST(ThemePanel, TwoFingersOrASwipeOnABuyButtonChargeOnceOrNothing) {
  PanelWorld w;
  openThemes(w);
  w.globals().vpara = 300;
  // Both fingers press before a frame has run and both release before the next, the closest two
  // taps can come. With 300 points a second charge would be affordable and would leave 100 instead
  // of 200.
  w.run(
      "touch 0 down o_tema_1_satinal\ntouch 1 down o_tema_1_satinal\nframes 1\n"
      "touch 0 up\ntouch 1 up\nframes 2\n");
  EXPECT_EQ(w.globals().vpara, 200);
  EXPECT_EQ(w.globals().satinal_donustur3, 1);
  EXPECT_EQ(w.globals().renk, 0);
  // 200 points remain, twice the price, so this swipe is refused for its movement and not for the
  // balance.
  w.run("touch 0 down o_tema_2_satinal\nframes 1\ntouch 0 move 300 200\nframes 1\ntouch 0 up\nframes 2\n");
  EXPECT_EQ(w.globals().vpara, 200) << "a swipe from a buy button spends nothing";
  EXPECT_EQ(w.globals().satinal_donustur4, 0);
}

TEST(ThemePanel, TheGridDragsItsTilesButtonsAndLabelsAndNotItsFrame) {
  PanelWorld w;
  // A theme is chosen before opening so that its label exists and can be dragged along with the
  // tiles.
  w.globals().renk = 1;
  openThemes(w);
  auto xOf = [&w](const char* kind) { return w.world().first(kind)->x; };
  const double tile = xOf("o_tema_13"), buy = xOf("o_tema_1_satinal"), label = xOf("o_tema_secildi_yazi");
  const double back = xOf("o_tema_geri_don_tusu"), notice = xOf("o_tema_uyari"),
               balance = xOf("o_v_money_gosterge");
  w.run("touch 0 down 700 420\nframes 1\ntouch 0 move 500 420\nframes 1\n");
  // Measured while the finger is still down: the grid follows it one to one, 200 for 200, and the
  // buy button and the label keep their places on their tiles.
  EXPECT_EQ(xOf("o_tema_13"), tile - 200);
  EXPECT_EQ(xOf("o_tema_1_satinal"), buy - 200);
  EXPECT_EQ(xOf("o_tema_secildi_yazi"), label - 200);
  EXPECT_EQ(xOf("o_tema_geri_don_tusu"), back);
  EXPECT_EQ(xOf("o_tema_uyari"), notice);
  EXPECT_EQ(xOf("o_v_money_gosterge"), balance);
  // Pulls far beyond the end of the grid and then waits 40 frames, so the last column is judged
  // where the grid comes to rest and not where the finger left it.
  w.run("touch 0 move -3000 420\nframes 1\ntouch 0 up\nframes 40\n");
  EXPECT_LE(w.world().first("o_tema_13")->box().bounds().right, 800) << "the last column comes fully in";
}

TEST(ThemePanel, TheFirstFlashRunningOutTakesALaterOneWithIt) {
  PanelWorld w;
  openThemes(w);
  // The second tap comes at least four frames after the first, so two flashes of different age are
  // alive at the check. Ten frames later both must be gone, although the younger one has had less
  // time.
  w.run("tap o_tema_7\nframes 4\ntap o_tema_7\nframes 8\n");
  EXPECT_EQ(w.world().count("o_tema_secildi_flash"), 2);
  EXPECT_EQ(w.world().count("o_tema_secildi_yazi"), 1) << "the label is rebuilt, never doubled";
  w.frames(10);
  EXPECT_EQ(w.world().count("o_tema_secildi_flash"), 0);
}

TEST(ThemePanel, ASelectedThemeShowsOnOpening) {
  struct Case {
    double renk;
    int labels;
  };
  // 0 means no theme and shows no label, and 4 belongs to a free tile. 9 is the value of bought
  // theme 5, and since no theme is owned in this world, it has no owned mark to carry the label.
  for (const Case& c : {Case{0, 0}, Case{4, 1}, Case{9, 0}}) {
    PanelWorld w;
    openForYou(w);
    w.globals().renk = c.renk;
    w.run("tap o_temalar_karesi\nframes 1\n");
    EXPECT_EQ(w.world().count("o_tema_secildi_yazi"), c.labels) << c.renk;
  }
}

TEST(ThemeRoads, BackControlsReturnIntoTheForYouPanelWithoutTheHandHint) {
  for (const char* back : {"o_tema_geri_don", "o_tema_geri_don_tusu"}) {
    PanelWorld w;
    openThemes(w);
    EXPECT_EQ(w.world().count("o_v_money_gosterge"), 1) << "the balance stays over the theme panel";
    EXPECT_EQ(w.world().count("o_senin_icin_ikon"), 0);
    // The hint outlives the switch to the theme panel and ends only with the way back, where the
    // rebuilt for-you panel must not show it again.
    EXPECT_TRUE(w.world().exists("kaydirma_senin_icin")) << "the hand hint runs on over the theme panel";
    w.run(std::string("tap ") + back + "\nframes 1\n");
    EXPECT_TRUE(w.world().exists("o_senin_icin_arkaplan")) << back;
    EXPECT_FALSE(w.world().exists("kaydirma_senin_icin"));
    EXPECT_FALSE(w.world().exists("o_tema_arkaplan"));
    EXPECT_FALSE(w.world().exists("o_tema_1"));
    EXPECT_FALSE(w.world().exists("o_tema_uyari"));
    EXPECT_FALSE(w.world().exists("stopp")) << "the keyboard screen stays frozen";
  }
}

TEST(ThemeRoads, APreviewKeepsTheNoticeAndReturnsIntoANewThemePanel) {
  PanelWorld w;
  openThemes(w);
  // The preview replaces the panel's tiles and background but leaves the notice and the balance
  // standing.
  w.run("tap o_tema_3_incele\nframes 1\n");
  EXPECT_TRUE(w.world().exists("o_tema_onizleme_3"));
  EXPECT_TRUE(w.world().exists("o_tema_uyari"));
  EXPECT_TRUE(w.world().exists("o_v_money_gosterge"));
  EXPECT_FALSE(w.world().exists("o_tema_arkaplan"));
  EXPECT_FALSE(w.world().exists("o_tema_3"));
  w.run("frames 12\ntap o_tema_onizleme_geri_don_tusu\nframes 1\n");
  EXPECT_FALSE(w.world().exists("o_tema_onizleme_3"));
  EXPECT_FALSE(w.world().exists("o_tema_onizleme_arkaplan"));
  EXPECT_TRUE(w.world().exists("o_tema_arkaplan"));
  // The kept notice and the one of the new panel would add up to two, so the count proves that the
  // old one was removed.
  EXPECT_EQ(w.world().count("o_tema_uyari"), 1) << "a new plate in place of the kept one";
  EXPECT_EQ(w.world().count("o_tema_1"), 1);
}

TEST(ThemeRoads, TheAnimeTileOpensPreviewTwoAndItsBackLeadsThroughTheThemePanel) {
  PanelWorld w;
  openForYou(w);
  w.run("tap o_anime_temasi_kare3\nframes 1\n");
  EXPECT_TRUE(w.world().exists("o_tema_onizleme_2"));
  EXPECT_TRUE(w.world().exists("o_tema_uyari"));
  EXPECT_EQ(w.world().count("o_v_money_gosterge"), 1);
  EXPECT_FALSE(w.world().exists("kaydirma_senin_icin")) << "the hand hint goes with the strip";
  EXPECT_FALSE(w.world().exists("o_b_geri_siyah"));
  EXPECT_FALSE(w.world().exists("o_tema_arkaplan"));
  EXPECT_FALSE(w.world().exists("o_anime_temasi_kare"));
  // The preview was opened straight from the strip, yet its back control leads to the theme panel
  // first. That is why the script goes back twice, with frames in between for each screen's pieces
  // to come in.
  w.run("frames 12\ntap o_tema_onizleme_geri_don_tusu\nframes 20\ntap o_tema_geri_don_tusu\nframes 1\n");
  EXPECT_TRUE(w.world().exists("o_senin_icin_arkaplan"));
}

TEST(ThemeRoads, TheThemeButtonOpensThePanelWithOrWithoutALoadedInterstitial) {
  for (bool loaded : {true, false}) {
    PanelWorld w;
    w.allowStandInPictures();
    // Only this line differs between the two runs. Without it no interstitial is ready, and the
    // panel has to open just the same.
    if (loaded) w.device().ads.script(services::AdKind::Interstitial, "ready");
    w.run("frames 25\ntap o_tema_dugme\nframes 1\n");
    EXPECT_TRUE(w.world().exists("o_tema_arkaplan")) << loaded;
    EXPECT_EQ(w.world().count("o_v_money_gosterge"), 1);
    EXPECT_FALSE(w.world().exists("stopp")) << "the main-screen set is frozen";
    EXPECT_FALSE(w.world().exists("o_tema_dugme"));
    const auto& log = w.log();
    // The log lines are matched by their ending, so whatever stands before the words does not
    // matter. The result must equal loaded, which also rules out a show when no ad was ready.
    const bool shown = std::any_of(log.begin(), log.end(),
                                   [](const std::string& l) { return l.ends_with("interstitial show"); });
    EXPECT_EQ(shown, loaded);
    // Out through the for-you panel, whose back button wakes the keyboard screen.
    w.run("frames 12\ntap o_tema_geri_don_tusu\nframes 14\ntap o_senin_icin_yazi_tr_tusu\nframes 1\n");
    EXPECT_TRUE(w.world().exists("o_tema_dugme"));
    EXPECT_TRUE(w.world().exists("stopp"));
  }
}

TEST(ThemeSkins, FollowTheSwatchThemesAndKeepTheirLookThroughTheBoughtOnes) {
  PanelWorld w;
  // The skin is created alone, without opening any panel, so its picture can depend only on renk.
  // Each change of renk is followed by one frame in which the skin takes it up.
  core::Instance& skin = *w.world().create("altin_tus", 0, 0);
  w.frames(1);
  EXPECT_EQ(w.pictureOf(skin), "kenar");
  w.globals().renk = 10;
  w.frames(1);
  EXPECT_EQ(w.pictureOf(skin), "kenar") << "its initial picture, before any of 0..7";
  w.globals().renk = 4;
  w.frames(1);
  EXPECT_EQ(w.pictureOf(skin), "tus_tahta");
  // Theme 12 is one of the bought ones, so the skin keeps what theme 4 gave it. Falling back to
  // the first picture would also be wrong here.
  w.globals().renk = 12;
  w.frames(1);
  EXPECT_EQ(w.pictureOf(skin), "tus_tahta");
}

}  // namespace
}  // namespace velmo::testing

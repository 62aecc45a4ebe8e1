// The rhythm bank switches: the eight switch presses side by side, the selected forms, the right
// glow by theme, the bank lamp, indicator, info buttons and the bank-8 cover.

#include <gtest/gtest.h>

#include <algorithm>

#include "rhythm/players/rhythm_form.hpp"
#include "rhythm/players/start_protocol.hpp"
#include "support/bank_world.hpp"

namespace velmo::testing {
namespace {

using Events = std::vector<std::string>;

// The unselected names follow no single pattern: on the second tab "bbanka" is the selected form
// and "bbanka_kapali" the unselected one, while plain "bbankb" and "bbankc" are the unselected
// ones. A form missing from this list would escape the "exactly one selected" checks.
const char* const kSelectedForms[] = {"bankA_acik", "bankB_acik", "bankC_acik",  "bankD_acik",
                                      "bankE_acik", "bbanka",     "bbankb_acik", "bbankc_acik"};

// Sums over both tabs' forms, so a result of 1 also proves that no switch of the other tab is
// still selected.
int selectedCount(RhythmWorld& w) {
  int n = 0;
  for (const char* kind : kSelectedForms) n += w.count(kind);
  return n;
}

// With no instance of the kind this gives "", so a missing instance fails the caller's picture
// comparison instead of crashing the test.
std::string pictureOf(RhythmWorld& w, const char* kind) {
  core::Instance* i = w.first(kind);
  return i ? w.pictureOf(*i) : "";
}

// The re-rates every frame brings (players and variation buttons), not a start or a stop.
bool isRate(const std::string& e) {
  // rfind with position 0 can match only at the start of the string, which makes it a prefix test.
  return e.rfind("rate ", 0) == 0 || e.rfind("samplerate ", 0) == 0;
}

// Gives the index of the first entry at or after `from` that starts with the prefix, or e.size()
// when there is none. Callers must therefore compare with size() before they trust the index or
// the order of two of them.
std::size_t indexOf(const Events& e, const std::string& prefix, std::size_t from = 0) {
  for (std::size_t i = from; i < e.size(); ++i)
    if (e[i].rfind(prefix, 0) == 0) return i;
  return e.size();
}

// Each row runs in its own world: theme 2, the row's tab and earlier press, then marks the press
// may change, then the press under test. The expectations cover both what the press changes and
// what it leaves alone.
TEST(BankSwitchTest, TheEightSwitchPressesSideBySide) {
  // Bank A is selected when the screen opens, so its row presses bank B first to get
  // "bankA_kapali" back; "bbanka_kapali" needs "bbankb" pressed for the same reason. The other
  // rows find their switch unselected already.
  const struct {
    const char* pressed;
    const char* before;  // pressed first, so that `pressed` shows unselected
    bool tabB;
    double abank;
    bool ad;
    const char* glow;
    int blend;  // -1: left as it was
    bool accentMarkStays;
    const char* bankPicture;
    bool variationsActive;
    const char* letter;
    const char* becomes;
    bool click;
  } cases[] = {
      {"bankA_kapali", "bankB_kapali", false, 1, false, "sag_neon", 65280, false, "kenar", false, "Ba",
       "bankA_acik", true},
      {"bankB_kapali", nullptr, false, 2, true, "sag_neon", 65280, false, "kenar", false, "Bb", "bankB_acik",
       true},
      {"bankC_kapali", nullptr, false, 3, true, "sag_neon", 65280, false, "kenar", false, "Bc", "bankC_acik",
       false},
      {"bankD_kapali", nullptr, false, 4, true, "sag_neon", 65280, true, "kenar", false, "Bd", "bankD_acik",
       false},
      {"bankE_kapali", nullptr, false, 5, true, "sag_neon", 65280, false, "kenar", false, "Be", "bankE_acik",
       false},
      {"bbanka_kapali", "bbankb", true, 6, false, "sag_neon", -1, false, "kenar", true, "Ba", "bbanka",
       false},
      {"bbankb", nullptr, true, 7, false, "sag_neon", -1, false, "bloadbbenak", false, "Bb", "bbankb_acik",
       false},
      {"bbankc", nullptr, true, 8, false, "sag_neon", -1, false, "bank_f_si", false, "Bc", "bbankc_acik",
       false},
  };
  for (const auto& c : cases) {
    BankWorld w;
    // Theme 2 is the one that tints the strip 65280, so a press that applies the theme can be told
    // from one that only sets the picture.
    w.globals().renk = 2;
    w.frames(1);
    if (c.tabB) w.press("o_bbb");
    if (c.before) w.press(c.before);
    // Set after the preparing presses, which may tint the strip themselves. 255 differs from theme
    // 2's 65280, so finding 255 afterwards shows that the press left the blend alone, as the three
    // second-tab rows expect.
    w.first("neonlar")->blend = 255;
    w.make("Atakim2");
    // Gives the press a running rhythm to silence; without it the checks for empty loops and an
    // idle button would hold trivially.
    w.press("aa_4_bos");
    w.frames(1);
    // Counted after the preparing presses, because bank A's row has already pressed
    // "bankB_kapali", which asks for an ad of its own. Only the difference belongs to the press
    // under test.
    const std::size_t ads = w.logged("ad interstitial").size();
    const std::size_t from = w.logSize();
    w.press(c.pressed);
    const Events e = w.soundEvents(from);

    EXPECT_EQ(w.globals().abank, c.abank) << c.pressed;
    EXPECT_EQ(w.logged("ad interstitial").size() - ads, c.ad ? 1u : 0u) << c.pressed;
    EXPECT_EQ(pictureOf(w, "neonlar"), c.glow) << c.pressed;
    EXPECT_EQ(w.first("neonlar")->blend, c.blend < 0 ? 255 : c.blend) << c.pressed;
    EXPECT_EQ(w.count("Atakim2"), c.accentMarkStays ? 1 : 0) << c.pressed;
    EXPECT_EQ(pictureOf(w, "banka_ekrani"), c.bankPicture) << c.pressed;
    EXPECT_EQ(w.count("o_varvar1_acik"), c.variationsActive ? 1 : 0) << c.pressed;
    EXPECT_EQ(w.count("o_varvar1"), c.variationsActive ? 0 : 1) << c.pressed;
    EXPECT_EQ(pictureOf(w, "bankalar"), c.letter) << c.pressed;
    EXPECT_EQ(w.count(c.becomes), 1) << c.pressed;
    EXPECT_EQ(w.count(c.pressed), 0) << c.pressed;
    EXPECT_EQ(selectedCount(w), 1) << c.pressed;
    // The lamp sits on the switch just pressed, alone.
    ASSERT_EQ(w.count("ritimisik"), 1) << c.pressed;
    EXPECT_EQ(w.first("ritimisik")->x, w.first(c.becomes)->x) << c.pressed;
    // All sound stopped, the rhythm silenced and its button idle again; the click comes after the stop.
    const std::size_t stop = indexOf(e, "stopall");
    ASSERT_LT(stop, e.size()) << c.pressed;
    const std::size_t click = indexOf(e, "play dugme_ses");
    // indexOf gives e.size() when no click was logged, so click < e.size() means "the click was
    // heard".
    EXPECT_EQ(click < e.size(), c.click) << c.pressed;
    if (c.click) {
      EXPECT_GT(click, stop) << c.pressed;
    }
    EXPECT_TRUE(w.loops().empty()) << c.pressed;
    EXPECT_EQ(w.count("aa_4_bos"), 1) << c.pressed;
    EXPECT_EQ(w.count("sayi_isik"), 0) << c.pressed;
    // A switch press starts nothing: the next style press plays the new bank.
    w.press("aa_1_bos");
    // The expected form is looked up from the new bank number, so this fails if the switch changed
    // its looks but the style buttons still played the old bank.
    EXPECT_EQ(w.count(std::string(rhythm::styleFormOf(1, c.abank))), 1) << c.pressed;
  }
}

// No ad is loaded in this world: each ask is a load (the driver scenario shows one loaded ad).
TEST(BankSwitchTest, OnlyTheUnselectedSwitchesOfBToEAskForAnAdOncePerTouch) {
  // Eight presses give four asks: "bankB_kapali", "bankC_kapali", "bankD_kapali" and
  // "bankE_kapali" one each. The two "_acik" presses of B and C add nothing, nor does bank A in
  // either form.
  BankWorld w;
  w.frames(1);
  for (const char* kind : {"bankB_kapali", "bankB_acik", "bankC_kapali", "bankC_acik", "bankD_kapali",
                           "bankE_kapali", "bankA_kapali", "bankA_acik"})
    w.press(kind);
  const Events ads = w.logged("ad interstitial");
  ASSERT_EQ(ads.size(), 4u);
  for (const std::string& line : ads) EXPECT_NE(line.find("ad interstitial load"), std::string::npos) << line;
}

// With theme 6 the rows differ in their glow: A and B take the theme's "gumus_sag", C leaves the
// strip as it was, and the second tab's switches set "sag_neon" whatever the theme.
TEST(BankSwitchTest, ASelectedSwitchOnlySetsTheGlowAndTheBankPicture) {
  const struct {
    const char* tabPress;
    const char* select;
    const char* pressed;
    const char* glow;
    const char* bankPicture;
  } cases[] = {{nullptr, nullptr, "bankA_acik", "gumus_sag", "kenar"},
               {nullptr, "bankB_kapali", "bankB_acik", "gumus_sag", "kenar"},
               {nullptr, "bankC_kapali", "bankC_acik", "kenar", "kenar"},
               {"o_bbb", nullptr, "bbanka", "sag_neon", "kenar"},
               {"o_bbb", "bbankb", "bbankb_acik", "sag_neon", "bloadbbenak"},
               {"o_bbb", "bbankc", "bbankc_acik", "sag_neon", "bank_f_si"}};
  for (const auto& c : cases) {
    BankWorld w;
    w.globals().renk = 6;
    if (c.tabPress) w.press(c.tabPress);
    if (c.select) w.press(c.select);
    ASSERT_EQ(w.count("o_tan3"), 1);  // the tour's bubble 3, placed on the screen
    w.press("aa_2_bos");
    // A placeholder put on after the selecting presses, which set the glow themselves. For
    // "bankC_acik" the expected "kenar" therefore means untouched.
    w.first("neonlar")->setPicture("kenar");
    w.first("banka_ekrani")->setPicture("kenar");
    // Kept as a pointer so that the later comparison proves the lamp is the same instance, not a
    // new one made at the same place.
    core::Instance* lamp = w.first("ritimisik");
    const Events loops = w.loops();
    const std::size_t from = w.logSize();
    const std::size_t ads = w.logged("ad").size();
    w.press(c.pressed);
    EXPECT_EQ(pictureOf(w, "neonlar"), c.glow) << c.pressed;
    EXPECT_EQ(pictureOf(w, "banka_ekrani"), c.bankPicture) << c.pressed;
    // Pressing "bbanka" is the one case here that removes the tour's bubble; the other five leave
    // it standing.
    EXPECT_EQ(w.count("o_tan3"), std::string(c.pressed) == "bbanka" ? 0 : 1) << c.pressed;
    for (const std::string& e : w.soundEvents(from)) EXPECT_TRUE(isRate(e)) << c.pressed << e;
    EXPECT_EQ(w.loops(), loops) << c.pressed;
    EXPECT_EQ(w.first("ritimisik"), lamp) << c.pressed;
    EXPECT_EQ(w.count(c.pressed), 1) << c.pressed;
    EXPECT_EQ(w.logged("ad").size(), ads) << c.pressed;
  }
}

TEST(BankSwitchTest, TheRightGlowFollowsTheThemeAndThemesEightToTwelveLeaveIt) {
  const char* const pictures[] = {"sag_neon",  "sag_neon", "sag_neon",  "eski_sag",
                                  "tahta_sag", "oc_sag",   "gumus_sag", "altin_sag"};
  // Besides the eight themes this tries values past the table (8, 10, 12), one between two themes
  // (2.5) and a negative one, all of which must leave the strip alone.
  for (double renk : {0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 10.0, 12.0, 2.5, -1.0}) {
    BankWorld w;
    w.globals().renk = renk;
    core::Instance* strip = w.first("neonlar");
    strip->setPicture("kenar");
    strip->blend = 255;
    strip->frame = 0.5;
    strip->frameSpeed = 0.25;
    w.press("bankC_kapali");
    const int k = static_cast<int>(renk);
    // 2.5 truncates to k = 2, but 2.5 == 2 fails, so it counts as no theme; -1 fails k >= 0 and 8
    // fails k <= 7. This test also guards pictures[k] below against an index outside its eight
    // entries.
    const bool themed = renk == k && k >= 0 && k <= 7;
    EXPECT_EQ(w.pictureOf(*strip), themed ? pictures[k] : "kenar") << renk;
    // Theme 2 tints the strip 65280 and the other themes reset it to white, 16777215. Without a
    // theme the 255 set above survives.
    EXPECT_EQ(strip->blend, themed ? (k == 2 ? 65280 : 16777215) : 255) << renk;
    EXPECT_EQ(strip->frameSpeed, 0.25) << renk;
  }
}

TEST(BankSwitchTest, APressIdlesTheStyleButtonsOfItsOwnBankButLeavesDetachedPlayersInForm) {
  {
    BankWorld w;
    // Bank number and selected switch disagree here, so pressing "bankC_kapali" moves to the bank
    // whose style is already playing. The button must go idle even though the number stays 3.
    w.globals().abank = 3;  // as a mode tab can leave it, with bank A's switch selected
    w.press("aa_4_bos");
    ASSERT_EQ(w.count("aa_4c"), 1);
    w.press("bankC_kapali");
    EXPECT_EQ(w.count("aa_4c"), 0) << "silenced, so idle";
    EXPECT_EQ(w.count("aa_4_bos"), 1);
    EXPECT_TRUE(w.loops().empty());
  }
  BankWorld w;
  // Started directly rather than through a style button, so silencing it and returning it to idle
  // can be seen apart: bank C's switch does just the first, bank D's removes it as well.
  rhythm::startRhythm(w.world(), "aa_6c", 0, 0);  // detached, from the list
  w.press("bankC_kapali");
  EXPECT_EQ(w.count("aa_6c"), 1) << "a detached player of the bank keeps its form";
  EXPECT_TRUE(w.loops().empty());
  EXPECT_EQ(w.globals().kapkap, 1) << "the running flag stays";
  w.press("bankD_kapali");
  EXPECT_EQ(w.count("aa_6c"), 0) << "another bank's switch idles it: a detached player goes";
}

TEST(BankSwitchTest, TheBankLampFadesInOverTwelveFrames) {
  BankWorld w;
  // Sends the touch without running a frame, so the first sample below is the lamp's first frame.
  w.run("touch 0 down bankE_kapali\n");
  std::vector<double> alphas;
  for (int f = 0; f < 14; ++f) {
    w.frames(1);
    alphas.push_back(w.first("ritimisik")->alpha);
  }
  // Made in frame 1 (alpha 0), then a stage every two frames.
  EXPECT_EQ(alphas, (std::vector<double>{0, 0, 0.2, 0.2, 0.4, 0.4, 0.6, 0.6, 0.8, 0.8, 0.9, 0.9, 1, 1}));
}

// The scale grows by 0.02 a frame: 0.02 after frame 1, 49 * 0.02 = 0.98 after frame 49 and 1 after
// frame 50. Index n of `scales` holds frame n + 1.
TEST(BankSwitchTest, TheIndicatorUnfoldsOnceAndItsLayerFollowsThirtyFramesLater) {
  BankWorld w;
  core::Instance* indicator = w.first("bankalar");
  ASSERT_NE(indicator, nullptr);
  EXPECT_EQ(indicator->yscale, 0);
  EXPECT_EQ(indicator->alpha, 0);
  std::vector<double> scales;
  for (int f = 1; f <= 90; ++f) {
    w.frames(1);
    scales.push_back(indicator->yscale);
    EXPECT_EQ(w.count("aabankalar2"), f >= 30 ? 1 : 0) << f;
  }
  EXPECT_DOUBLE_EQ(scales[0], 0.02);
  EXPECT_DOUBLE_EQ(scales[48], 0.98);
  EXPECT_EQ(scales[49], 1) << "exactly 1 in the 50th frame";
  // The unfolding must not overshoot 1, not even for a single frame.
  EXPECT_EQ(*std::max_element(scales.begin(), scales.end()), 1);
  EXPECT_EQ(indicator->alpha, 1);
  core::Instance* layer = w.first("aabankalar2");
  EXPECT_EQ(layer->x, indicator->x);
  EXPECT_EQ(layer->y, indicator->y);
  EXPECT_LT(layer->depth, indicator->depth);
  EXPECT_EQ(layer->yscale, 1) << "its own 50 frames ended at frame 80";
  EXPECT_EQ(layer->alpha, 1);
  // Far longer than the 30 frames after which the indicator made its layer, so a layer that
  // repeated this would show up as a second instance.
  w.frames(200);
  EXPECT_EQ(w.count("aabankalar2"), 1) << "the layer makes no further layer";
}

TEST(BankSwitchTest, TheInfoButtonsShowTheirPictureAndChangeNothingElse) {
  const struct {
    const char* button;
    const char* picture;
  } cases[] = {{"b_a", "bank_asi"}, {"b_b", "bank_bsi"}, {"b_c", "bank_csi"},
               {"b_d", "bank_dsi"}, {"b_e", "banke_si"}, {"son_bank", "bankbninasi"}};
  for (const auto& c : cases) {
    BankWorld w;
    // "son_bank" is the one button here that needs the second tab opened first.
    if (std::string(c.button) == "son_bank") w.hold("o_bbb", 1);
    // With a style playing, the log would show a stop or restart caused by the info button; the
    // per-frame re-rates are let through by isRate.
    w.press("aa_3_bos");
    w.first("o_as_ekran_sesleri")->setPicture("kenar");
    const std::size_t from = w.logSize();
    const double abank = w.globals().abank;
    w.press(c.button);
    EXPECT_EQ(pictureOf(w, "banka_ekrani"), c.picture);
    EXPECT_EQ(w.first("banka_ekrani")->frameSpeed, 1);
    EXPECT_EQ(pictureOf(w, "o_as_ekran_sesleri"), "kenar");
    for (const std::string& e : w.soundEvents(from)) EXPECT_TRUE(isRate(e)) << e;
    EXPECT_EQ(w.globals().abank, abank);
  }
}

// The cover exists at every bank, so its alpha and its answer to a press are what change. Two
// presses at bank 8 leave two texts, since a new one does not replace the one before.
TEST(BankSwitchTest, TheBank8CoverShowsAndAnswersOnlyAtBank8) {
  for (double abank = 1; abank <= 8; ++abank) {
    BankWorld w;
    w.globals().abank = abank;
    w.frames(1);
    core::Instance* cover = w.first("o_kap_tusluklar");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->alpha, abank == 8 ? 1 : 0) << abank;
    EXPECT_LT(cover->depth, w.first("aa_9_bos")->depth) << "drawn over the style buttons";
    w.press("o_kap_tusluklar");
    w.press("o_kap_tusluklar");
    EXPECT_EQ(w.count("o_ekran_update_yazi"), abank == 8 ? 2 : 0) << abank;
    if (abank == 8) {
      EXPECT_EQ(w.first("o_ekran_update_yazi")->x, 280);
      EXPECT_EQ(w.first("o_ekran_update_yazi")->y, 90);
    }
  }
}

TEST(BankSwitchTest, TheScreenStartsAtBankAWithItsClickAndTheLampOnIt) {
  BankWorld w;
  EXPECT_EQ(w.globals().abank, 1);
  // Compares the whole list, so opening the screen must log this one play and no other.
  EXPECT_EQ(w.logged("play"), (Events{"F 0 play dugme_ses prio=1 loop=0 handle=1"}));
  EXPECT_EQ(selectedCount(w), 1);
  EXPECT_EQ(w.first("ritimisik")->x, w.first("bankA_acik")->x);
  for (const char* kind : {"bankB_kapali", "bankC_kapali", "bankD_kapali", "bankE_kapali", "b_a", "b_b",
                           "b_c", "b_d", "b_e", "o_varvar1", "o_varvar2", "o_varvar3"})
    EXPECT_EQ(w.count(kind), 1) << kind;
}

}  // namespace
}  // namespace velmo::testing

// The mode tabs: the press swaps the five switch positions and moves the bank lamp, the held touch
// resets the rhythm section for its tab every frame, tab C shows its notice for 50 frames.

#include <gtest/gtest.h>

#include "rhythm/players/rhythm_form.hpp"
#include "rhythm/players/start_protocol.hpp"
#include "support/bank_world.hpp"

namespace velmo::testing {
namespace {

using Kinds = std::vector<std::string>;

Kinds switchForms(RhythmWorld& w) {
  Kinds out;
  for (const char* kind :
       {"bankA_acik", "bankA_kapali", "bankB_acik", "bankB_kapali", "bankC_acik", "bankC_kapali",
        "bankD_acik", "bankD_kapali", "bankE_acik", "bankE_kapali", "bbanka", "bbanka_kapali", "bbankb",
        "bbankb_acik", "bbankc", "bbankc_acik", "bbankd", "bbanke"})
    for (int n = w.count(kind); n > 0; --n) out.emplace_back(kind);
  return out;
}

void detach(BankWorld& w, const char* kind) {
  auto* player = dynamic_cast<rhythm::RhythmForm*>(w.make(kind, 0, 1000));
  ASSERT_NE(player, nullptr) << kind;
  player->detached = true;
}

std::string pictureOf(RhythmWorld& w, const char* kind) {
  core::Instance* i = w.first(kind);
  return i ? w.pictureOf(*i) : "";
}

TEST(ModeTabTest, TabBFromBankDSelectsBank6AndTabAFromBank8SelectsBankA) {
  BankWorld w;
  w.press("bankD_kapali");
  w.press("aa_3_bos");
  ASSERT_EQ(w.count("aa_3d"), 1);
  w.make("o_tan2");
  const std::size_t clicks = w.logged("play dugme_ses").size();
  const std::size_t ads = w.logged("ad").size();
  w.press("o_bbb");
  EXPECT_EQ(switchForms(w), (Kinds{"bbanka", "bbankb", "bbankc", "bbankd", "bbanke"}));
  EXPECT_EQ(w.globals().abank, 6);
  EXPECT_EQ(pictureOf(w, "bankalar"), "Ba");
  EXPECT_EQ(w.count("aa_3_bos"), 1);
  EXPECT_TRUE(w.loops().empty());
  EXPECT_EQ(w.count("o_tan2"), 0);
  ASSERT_EQ(w.count("ritimisik"), 1);
  EXPECT_EQ(w.first("ritimisik")->x, w.first("bbanka")->x);
  EXPECT_EQ(pictureOf(w, "o_bbb"), "bx");
  EXPECT_EQ(pictureOf(w, "o_aaa"), "aaaasd");
  EXPECT_EQ(pictureOf(w, "o_ak2"), "isaxc");
  EXPECT_EQ(pictureOf(w, "o_ak1"), "iskxc");
  EXPECT_EQ(pictureOf(w, "o_ritt2"), "lo_b");
  EXPECT_EQ(w.count("son_bank"), 1);
  EXPECT_EQ(w.count("b_b") + w.count("b_c") + w.count("b_d") + w.count("b_e"), 0) << "deactivated";
  EXPECT_EQ(w.count("o_varvar1_acik") + w.count("o_varvar2_acik") + w.count("o_varvar3_acik"), 3);

  w.press("bbankc");
  w.press("o_aaa");
  EXPECT_EQ(switchForms(w),
            (Kinds{"bankA_acik", "bankB_kapali", "bankC_kapali", "bankD_kapali", "bankE_kapali"}));
  EXPECT_EQ(w.globals().abank, 1);
  EXPECT_EQ(w.first("ritimisik")->x, w.first("bankA_acik")->x);
  EXPECT_EQ(pictureOf(w, "o_ritt2"), "lo_a");
  EXPECT_EQ(w.count("b_a"), 1);
  EXPECT_EQ(w.count("b_b") + w.count("b_c") + w.count("b_d") + w.count("b_e"), 4) << "active again";
  EXPECT_EQ(w.count("o_varvar1") + w.count("o_varvar2") + w.count("o_varvar3"), 3);
  EXPECT_EQ(w.globals().varvar, 20);
  EXPECT_EQ(w.logged("play dugme_ses").size(), clicks) << "no tab press clicks";
  EXPECT_EQ(w.logged("ad").size(), ads) << "no tab press shows an ad";
}

TEST(ModeTabTest, ATabPressedAgainBringsTheLampBackOnlyOnItsFirstBank) {
  const struct {
    const char* tab;
    const char* select;  // the bank switch selected before the tab is pressed again
    double abank;        // after the press
    bool lamp;
    const char* stillSelected;
  } cases[] = {
      {"o_aaa", "bankC_kapali", 3, false, "bankC_acik"},
      {"o_aaa", "bankA_kapali", 1, true, "bankA_acik"},
      // Bank 6 is set only where its switch shows selected: with bank 7 or 8 selected the bank stays.
      {"o_bbb", "bbankb", 7, false, "bbankb_acik"},
      {"o_bbb", "bbankc", 8, false, "bbankc_acik"},
      {"o_bbb", "bbanka_kapali", 6, true, "bbanka"},
  };
  for (const auto& c : cases) {
    BankWorld w;
    if (std::string(c.tab) == "o_bbb") w.press("o_bbb");
    if (std::string(c.select) == "bankA_kapali") w.press("bankB_kapali");
    if (std::string(c.select) == "bbanka_kapali") w.press("bbankb");
    w.press(c.select);
    w.press(c.tab);
    EXPECT_EQ(w.globals().abank, c.abank) << c.select;
    EXPECT_EQ(w.count("ritimisik"), c.lamp ? 1 : 0) << c.select;
    EXPECT_EQ(w.count(c.stillSelected), 1) << c.select;
    // Whatever shows selected is what the style buttons play.
    w.press("aa_1_bos");
    EXPECT_EQ(w.count(std::string(rhythm::styleFormOf(1, c.abank))), 1) << c.select;
  }
}

TEST(ModeTabTest, TabBPressedAgainWhileABank7RhythmPlaysLeavesNoDeafButton) {
  BankWorld w;
  w.press("o_bbb");
  w.press("bbankb");
  w.press("aa_5_bos");
  ASSERT_EQ(w.count("aa_5g"), 1);
  w.press("o_bbb");
  EXPECT_TRUE(w.loops().empty());
  EXPECT_EQ(w.count("aa_5g"), 0) << "silenced, so idle";
  w.press("aa_5_bos");
  EXPECT_EQ(w.count("aa_5g"), 1) << "it answers again, in bank 7";
}

// Holding tab A idles the 80 players of banks A to H; holding tab B those of banks A to F, and the
// buttons of banks G and H that its sound stop silences. Detached G and H players keep their form, and
// list-only players are left to the stop block.
TEST(ModeTabTest, AHeldTabIdlesItsBanksEveryFrame) {
  const struct {
    const char* tab;
    double varvar;
    bool keepsDetachedGH;
  } cases[] = {{"o_aaa", 20, false}, {"o_bbb", 0, true}};
  for (const auto& c : cases) {
    BankWorld w;
    w.globals().varvar = 7;
    // Style buttons in banks H and G, then detached players of every bank and a list-only one (made
    // as the start protocol makes them, but without its sound stop, which would idle the buttons).
    w.globals().abank = 8;
    w.press("aa_2_bos");
    ASSERT_EQ(w.count("aa_2h"), 1);
    w.globals().abank = 7;
    w.press("aa_9_bos");
    ASSERT_EQ(w.count("aa_9g"), 1);
    for (const char* kind :
         {"aa_1", "aa_2b", "aa_3c", "aa_4d", "aa_5e", "aa_6f", "aa_7g", "aa_8h", "aa_8h_13"})
      detach(w, kind);
    w.make("Atakim2");
    w.globals().kapkap = 1;
    w.run("touch 1 down " + std::string(c.tab) + "\nframes 1\n");
    // A note played while the finger rests falls silent in the next frame.
    w.world().sound().play("e_do", 1, false);
    const std::size_t from = w.logSize();
    w.frames(3);
    int stops = 0;
    for (const std::string& e : w.soundEvents(from)) stops += e == "stopall";
    EXPECT_EQ(stops, 3) << c.tab;
    EXPECT_TRUE(w.playing().empty()) << c.tab;
    for (const char* kind : {"aa_1", "aa_2b", "aa_3c", "aa_4d", "aa_5e", "aa_6f"})
      EXPECT_EQ(w.count(kind), 0) << c.tab << " " << kind;
    EXPECT_EQ(w.count("aa_7g") + w.count("aa_8h"), c.keepsDetachedGH ? 2 : 0) << c.tab;
    EXPECT_EQ(w.count("aa_2h") + w.count("aa_9g"), 0) << c.tab << ": the buttons are idle";
    EXPECT_EQ(w.count("aa_8h_13"), 1) << c.tab;
    EXPECT_EQ(w.globals().varvar, c.varvar) << c.tab;
    EXPECT_EQ(w.count("Atakim2"), 0) << c.tab;
    EXPECT_EQ(pictureOf(w, "banka_ekrani"), "kenar") << c.tab;
    EXPECT_EQ(pictureOf(w, "bankalar"), "Ba") << c.tab;
    EXPECT_EQ(w.globals().kapkap, 1) << c.tab << ": the running flag stays";
    w.run("touch 1 up\nframes 1\n");
    for (int style = 1; style <= 10; ++style)
      EXPECT_EQ(w.count("aa_" + std::to_string(style) + "_bos"), 1) << c.tab << " " << style;
  }
}

TEST(ModeTabTest, TheHeldTabsSetThePlayingLampsFadeTimers) {
  BankWorld w;
  w.press("aa_1_bos");
  w.run("touch 1 down o_aaa\nframes 1\n");
  core::Instance* lamp = w.first("sayi_isik");
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->timer(6), 2);
  EXPECT_EQ(lamp->timer(9), 8);
}

TEST(ModeTabTest, TabCShowsItsNoticeForFiftyFramesAfterTheLastPress) {
  BankWorld w;
  w.press("o_ccc");  // a press and a frame
  w.frames(20);
  w.press("o_ccc");  // the 50 frames start again, this frame the first of them
  w.frames(48);
  EXPECT_EQ(pictureOf(w, "o_ccc"), "kullanyok");
  w.frames(1);
  EXPECT_EQ(pictureOf(w, "o_ccc"), "cccasd");
  const double abank = w.globals().abank;
  w.press("o_ccc");
  w.press("o_aaa");
  EXPECT_EQ(pictureOf(w, "o_ccc"), "cccasd") << "a tab A press shows it at once";
  EXPECT_EQ(w.globals().abank, abank);
}

}  // namespace
}  // namespace velmo::testing

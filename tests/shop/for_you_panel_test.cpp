// The for-you panel over the keyboard screen: what it freezes and restores, the strip's drag within
// its content, taps against drags, and the ad rule's one video per load.

#include "shop/for_you_panel.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/ad_points.hpp"
#include "app/main_screen_set.hpp"
#include "support/panel_world.hpp"

namespace velmo::testing {
namespace {

// A missing object gives a position far outside any layout, so a comparison with a real place
// fails with a readable number instead of the test reading through a null pointer.
double xOf(PanelWorld& w, const char* kind) {
  core::Instance* i = w.world().first(kind);
  return i ? i->x : -1e9;
}

void openPanel(PanelWorld& w) {
  w.openForYouPanel();
}

TEST(ForYouPanel, FreezesTheKeyboardScreenAndItsBackButtonWakesItAgain) {
  PanelWorld w;
  openPanel(w);
  EXPECT_FALSE(w.world().exists("stopp"));
  EXPECT_FALSE(w.world().exists("o_satin_al_reklamx"));
  EXPECT_FALSE(w.world().exists("org_rank_yazisi"))
      << "the title badge sleeps, so the level keeper draws nothing";
  w.run("tap o_senin_icin_yazi_tr_tusu\nframes 1\n");
  // Goes through the panel's own list of kinds, so a kind added to that list is checked here
  // without a change to the test.
  for (std::string_view kind : shop::forYouPanelKinds()) EXPECT_EQ(w.world().count(kind), 0) << kind;
  EXPECT_TRUE(w.world().exists("stopp"));
  EXPECT_TRUE(w.world().exists("o_satin_al_reklamx"));
}

TEST(ForYouPanel, TheStripDragsWithinItsContentAndTheFixedObjectsStay) {
  PanelWorld w;
  openPanel(w);
  const double earn = xOf(w, "o_org_puankazan_izle"), back = xOf(w, "o_senin_icin_yazi_tr_tusu");
  const double balance = xOf(w, "o_v_money_gosterge");
  // The finger moves 100 to the left, from 600 to 500, and the strip must follow by the same 100,
  // while the back button and the balance lie outside the strip and stay.
  w.run("touch 0 down 600 240\nframes 1\ntouch 0 move 500 240\nframes 1\n");
  EXPECT_EQ(xOf(w, "o_org_puankazan_izle"), earn - 100);
  EXPECT_EQ(xOf(w, "o_senin_icin_yazi_tr_tusu"), back);
  EXPECT_EQ(xOf(w, "o_v_money_gosterge"), balance);
  // Far beyond the right end: the sign's right edge stops inside the screen.
  w.run("touch 0 move -3000 240\nframes 1\ntouch 0 up\nframes 40\n");
  const core::Instance* sign = w.world().first("o_sosyal_v_money_nedir");
  ASSERT_NE(sign, nullptr);
  const double right = sign->box().bounds().right;
  // Together the two limits give a range: the last sign is wholly on screen, yet still in its
  // right quarter, so the strip has neither stopped short nor run on past its content. The 40
  // frames before this let it settle after the release.
  EXPECT_LE(right, 800);
  EXPECT_GE(right, 600);
  // And back beyond the left end: everything where it was laid out.
  w.run("touch 0 down 100 240\nframes 1\ntouch 0 move 3000 240\nframes 1\ntouch 0 up\nframes 40\n");
  // Exact equality, so a drag to one end and back may leave no offset behind.
  EXPECT_EQ(xOf(w, "o_org_puankazan_izle"), earn);
}

TEST(ForYouPanel, ADragThatStartsOnATileIsNoTapAndATapStillIs) {
  PanelWorld w;
  // The ad is ready and the network is on, so a tap would be rewarded at once. Without this, the
  // unchanged balance after the drag would prove nothing.
  w.device().ads.script(services::AdKind::Rewarded, "ready");
  w.device().network.setOnline(true);
  openPanel(w);
  const double before = w.globals().vpara;
  w.run(
      "touch 0 down o_org_puankazan_izle\nframes 1\ntouch 0 move 1300 300\nframes 1\ntouch 0 up\nframes 1\n");
  EXPECT_EQ(w.globals().vpara, before);
  EXPECT_EQ(w.globals().izledipuan, 0);
  // Pressed elsewhere and released on the tile: no tap either.
  const core::Instance* tile = w.world().first("o_org_puankazan_izle");
  // Read only now, because the first drag may have moved the strip and the release has to land on
  // the tile's present place.
  const std::string onTile =
      std::to_string(static_cast<int>(tile->x)) + " " + std::to_string(static_cast<int>(tile->y));
  w.run("touch 0 down 400 50\nframes 1\ntouch 0 move " + onTile + "\nframes 1\ntouch 0 up\nframes 1\n");
  EXPECT_EQ(w.globals().izledipuan, 0);
  w.run("tap o_org_puankazan_izle\n");
  // The same tile, tapped properly, pays 100 once, marks the reward as taken and shows one effect.
  // This proves that the zeros above came from the drags.
  EXPECT_EQ(w.globals().vpara, before + 100);
  EXPECT_EQ(w.globals().izledipuan, 1);
  EXPECT_EQ(w.world().count("o_v_money_gosterge_efekti"), 1);
}

TEST(ForYouPanel, ASubPanelKeepsTheBalanceAndTheHintAndItsReturnRebuildsTheStripWithoutTheHint) {
  PanelWorld w;
  openPanel(w);
  // Set by hand as if the reward had been taken, so that its return to 0 at the end can only come
  // from rebuilding the strip.
  w.globals().izledipuan = 1;
  // Clears the strip and its background but keeps the balance and the hint, and does not wake the
  // keyboard screen, which only the way back out of the panel does.
  shop::leaveForSubPanel(w.world());
  w.frames(1);
  EXPECT_EQ(w.world().count("o_v_money_gosterge"), 1);
  EXPECT_EQ(w.world().count("kaydirma_senin_icin"), 1);
  EXPECT_EQ(w.world().count("o_org_puankazan_izle"), 0);
  EXPECT_EQ(w.world().count("o_senin_icin_arkaplan"), 0);
  EXPECT_FALSE(w.world().exists("stopp")) << "the keyboard screen stays frozen";
  shop::returnFromSubPanel(w.world());
  w.frames(1);
  EXPECT_EQ(w.world().count("o_v_money_gosterge"), 1) << "one new display in place of the kept one";
  EXPECT_EQ(w.world().count("kaydirma_senin_icin"), 0);
  EXPECT_EQ(w.world().count("o_org_puankazan_izle"), 1);
  EXPECT_EQ(w.globals().izledipuan, 0) << "the earn tile offers its reward again";
}

TEST(AdPoints, NothingLoadsOrShowsBeforeTheConsentFlowEndsAndAShownAdServesOnePlace) {
  PanelWorld w;
  services::Services s = w.world().services();
  w.device().ads.script(services::AdKind::Rewarded, "ready");
  w.frames(1);
  w.context().adsReady = false;
  const std::size_t before = w.log().size();
  EXPECT_FALSE(app::passAdPoint(w.context(), s, services::AdKind::Rewarded));
  // The log's length is compared rather than its text, so a load request would fail the test just
  // as a show would.
  EXPECT_EQ(w.log().size(), before) << "no call to the network at all";
  w.context().adsReady = true;
  // No frame runs between the two calls. The first uses up the loaded ad, so the second finds none
  // and returns false, and the log holds a single show.
  EXPECT_TRUE(app::passAdPoint(w.context(), s, services::AdKind::Rewarded));
  EXPECT_FALSE(app::passAdPoint(w.context(), s, services::AdKind::Rewarded))
      << "the second place of the frame";
  const auto& log = w.log();
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) { return l.ends_with("rewarded show"); }),
            1);
}

}  // namespace
}  // namespace velmo::testing

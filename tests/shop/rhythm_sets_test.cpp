// The rhythm sets of the for-you strip: what a front buys and writes, when it refuses, its owned mark,
// the growth of the pieces, the trigger's restarts, and the road from a bought set to the shop and the
// rhythm list.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "shop/pack_table.hpp"
#include "support/panel_world.hpp"

namespace velmo::testing {
namespace {

// One set as a test sees it: the piece to tap, the global and points key that record the purchase,
// and the packs that come with it.
struct SetCase {
  const char* front;
  double app::Globals::*bought;
  const char* key;
  double price;
  // The order matters, since the expected writes are built from it and compared as a sequence.
  std::vector<int> packs;  // in the order they are written
};
// Piece names and sets do not match up: o_arabesk_set_2_3 sells v_oyunhavasi_set, and its key is
// score103 while the third row has score102. No pack is in two sets, and packs such as 3 are in
// none, which the shop test below relies on.
const SetCase kSets[] = {
    {"o_arabesk_set_kare_3", &app::Globals::v_arabesk_set, "score101", 400, {1, 4, 7, 10, 5, 11}},
    {"o_arabesk_set_2_3", &app::Globals::v_oyunhavasi_set, "score103", 300, {8, 12, 14, 17}},
    {"o_arabik_set_kare_3", &app::Globals::v_halaylar_set, "score102", 300, {6, 2, 15, 16}},
};

void tap(PanelWorld& w, const std::string& kind) {
  w.run("tap " + kind + "\n");
}

// Counts instead of stopping at the first match, so a mark drawn twice fails a test that expects
// one.
int overlayTexts(PanelWorld& w, const std::string& text) {
  int n = 0;
  for (const auto& c : w.world().drawList().overlay())
    if (const auto* t = std::get_if<gfx::TextCommand>(&c); t && t->text == text) ++n;
  return n;
}

TEST(RhythmSets, TheExactPriceBuysTheSetAndItsPacksInOneWriteAndOnePointLessNothing) {
  for (const SetCase& s : kSets) {
    // Both balances get a fresh world, so the refused attempt cannot profit from a purchase made
    // before it.
    for (double balance : {s.price, s.price - 1}) {
      PanelWorld w;
      w.globals().vpara = balance;
      w.openForYouPanel();
      w.frames(20);
      std::vector<std::string> writes;
      // The panel is open and grown by now, so the list holds only what the tap writes.
      w.settings().setWriteObserver(
          [&](std::string_view file, std::string_view, std::string_view key, std::string_view) {
            writes.push_back(std::string(file) + " " + std::string(key));
          });
      tap(w, s.front);
      const bool buys = balance == s.price;
      EXPECT_EQ(w.globals().vpara, buys ? 0 : balance) << s.front;
      EXPECT_EQ(w.globals().*s.bought, buys ? 1 : 0) << s.front;
      std::vector<std::string> expected;
      if (buys) {
        // The set's own key comes first, then the balance, then the packs in table order. For the
        // second set that is score103, score2, score9, score5, score34 and score37.
        expected = {std::string("vmoney.ini ") + s.key, "vmoney.ini score2"};
        for (int n : s.packs) expected.push_back("vmoney.ini " + std::string(shop::packFlag(n).key));
      }
      EXPECT_EQ(writes, expected) << s.front << " at " << balance;
      for (int n : s.packs) EXPECT_EQ(w.globals().*shop::packFlag(n).owned, buys ? 1 : 0) << n;
    }
  }
}

TEST(RhythmSets, ABoughtSetIgnoresTapsAndOwnedPacksDoNotLowerThePrice) {
  PanelWorld w;
  w.globals().vpara = 1000;
  // Two pack flags are already set, yet the tap below must still take the full 300, from 1000 to
  // 700, and fill in flags that were missing.
  w.globals().satinal_donustur_ritim_x2 = 1;
  w.globals().satinal_donustur_ritim_x6 = 1;
  w.openForYouPanel();
  w.frames(20);
  tap(w, "o_arabik_set_kare_3");
  EXPECT_EQ(w.globals().vpara, 700);
  EXPECT_EQ(w.globals().satinal_donustur_ritim_x2, 1);
  EXPECT_EQ(w.globals().satinal_donustur_ritim_2, 1);
  // The 700 left would pay for the set twice more, so the refusal can only come from the set's
  // flag.
  tap(w, "o_arabik_set_kare_3");
  EXPECT_EQ(w.globals().vpara, 700) << "bought once";
  EXPECT_EQ(overlayTexts(w, "SAHiPSiN"), 1);
  w.globals().dil = 2;
  w.frames(1);
  EXPECT_EQ(overlayTexts(w, "OWNER"), 1);
}

TEST(RhythmSets, ASwipeFromAFrontSpendsNothing) {
  PanelWorld w;
  w.globals().vpara = 1000;
  w.openForYouPanel();
  w.frames(20);
  // The press starts on the front and moves away before the release. The balance of 1000 covers
  // the price of 400, so nothing but the movement prevents the purchase.
  w.run(
      "touch 0 down o_arabesk_set_kare_3\nframes 1\ntouch 0 move 300 210\nframes 1\ntouch 0 up\nframes 1\n");
  EXPECT_EQ(w.globals().vpara, 1000);
  EXPECT_EQ(w.globals().v_arabesk_set, 0);
}

TEST(RhythmSets, TheOwnedMarkShowsAtFullSizeWhileTheFrontIsStillGrowing) {
  PanelWorld w;
  w.globals().v_arabesk_set = 1;
  w.globals().hediye_ikon = 1;
  // Opens the strip by a direct tap instead of the helper, so the front can be examined while its
  // scale is still 0.
  w.run("tap o_satin_al_reklamx\n");
  const core::Instance* front = w.world().first("o_arabesk_set_kare_3");
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(front->xscale, 0);
  EXPECT_EQ(overlayTexts(w, "SAHiPSiN"), 1);
  const gfx::PictureId mark = w.world().pictures().find("v_money_satinal_buton_alindi");
  // The checks on place and scale sit inside a search, so without this flag a mark that was never
  // drawn would pass.
  bool drawn = false;
  for (const auto& c : w.world().drawList().overlay())
    if (const auto* s = std::get_if<gfx::SpriteCommand>(&c); s && s->picture == mark) {
      drawn = true;
      EXPECT_EQ(s->xscale, 1);
      // The mark takes its place from the front but not its scale: it stands 2 right and 108 down
      // at full size while the front is still at 0.
      EXPECT_EQ(s->x, front->x + 2);
      EXPECT_EQ(s->y, front->y + 108);
    }
  EXPECT_TRUE(drawn);
}

TEST(RhythmSets, EasedPiecesSlowDownBeforeTheirFinalScaleAndNeverPassIt) {
  struct Case {
    const char* kind;
    double final;
    std::vector<double> steps;  // scales of consecutive frames where the fast step turns slow
  };
  // The growth drops from a large step to a small one just below the end. In the first row 0.86
  // goes to 0.926, a step of 0.066, and then to 0.932, a step of 0.006. The piece with final scale
  // 1.4 does the same at 1.326.
  const Case cases[] = {
      {"o_arabesk_set_2_2b", 1, {0.8, 0.86, 0.926, 0.932}},
      {"o_arabik_set_2b", 1.4, {1.26, 1.326, 1.332}},
      {"o_arabik_set_kare_3", 1, {0.926, 0.932}},
  };
  for (const Case& c : cases) {
    PanelWorld w;
    w.globals().hediye_ikon = 1;
    w.run("tap o_satin_al_reklamx\n");
    core::Instance* piece = w.world().first(c.kind);
    ASSERT_NE(piece, nullptr) << c.kind;
    std::vector<double> seen;
    double most = 0;
    for (int f = 0; f < 120; ++f) {
      // Records the first scale and after that only changed ones, so waiting frames and the rest
      // at full size add no repeats that would break up the run of steps searched for below.
      if (piece->xscale != (seen.empty() ? piece->xscale : seen.back()) || seen.empty())
        seen.push_back(piece->xscale);
      // The largest scale seen is kept because the last one would hide an overshoot that was
      // corrected afterwards.
      most = std::max(most, piece->xscale);
      w.frames(1);
    }
    // The scales as they changed hold these steps one after another.
    const auto same = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    // The steps must follow one another without a gap. The comparison allows 1e-9 because repeated
    // addition does not land on 0.926 exactly, while the final scale is compared exactly.
    EXPECT_NE(std::search(seen.begin(), seen.end(), c.steps.begin(), c.steps.end(), same), seen.end())
        << c.kind;
    EXPECT_EQ(piece->xscale, c.final) << c.kind;
    EXPECT_LE(most, c.final) << c.kind;
  }
}

TEST(RhythmSets, TheTriggerRestartsTheBadgesOfTheBaseItMeetsInItsState) {
  PanelWorld w;
  w.openForYouPanel();
  w.frames(100);
  const auto scale = [&](const char* kind) { return w.world().first(kind)->xscale; };
  ASSERT_EQ(scale("o_arabesk_set_2_2"), 1);
  // The anime picture stands on the centre line at rest: the trigger has met it and waits in state B.
  ASSERT_EQ(w.world().count("animasyon_baslatici_kapali"), 1);
  // The Arabesk base under it in state B: its badge starts again, the trigger turns back to A.
  w.run("touch 0 down 700 400\nframes 1\ntouch 0 move 453 400\nframes 1\n");
  EXPECT_LT(scale("o_arabesk_set_kare_2"), 0.5);
  ASSERT_EQ(w.world().count("animasyon_baslatici"), 1);
  w.frames(60);
  // The Oyun havasi base under the trigger: its badges start again from nothing, the trigger turns.
  w.run("touch 0 move 180 400\nframes 1\n");
  EXPECT_LT(scale("o_arabesk_set_2_2"), 0.5);
  EXPECT_LT(scale("o_arabesk_set_2_2b"), 0.5);
  // The Halaylar badge keeps its full size, which shows that the trigger restarts only the base it
  // has met.
  EXPECT_EQ(scale("o_arabik_set_kare_2"), 1);
  EXPECT_EQ(w.world().count("animasyon_baslatici_kapali"), 1);
  w.frames(60);
  EXPECT_EQ(scale("o_arabesk_set_2_2"), 1) << "in the other state it leaves that base alone";
  // On to the Halaylar base: its two badges, and the trigger turns back.
  w.run("touch 0 move 0 400\nframes 1\ntouch 0 move -93 400\nframes 1\n");
  EXPECT_LT(scale("o_arabik_set_kare_2"), 0.5);
  EXPECT_LT(scale("o_arabik_set_2b"), 0.5);
  EXPECT_EQ(w.world().count("animasyon_baslatici"), 1);
}

TEST(RhythmSets, ABoughtSetsPacksShowOwnedInTheShopAndTheirListEntriesPlay) {
  PanelWorld w;
  for (int n = 5; n <= 11; ++n)
    w.settings().writeReal("rek_" + std::to_string(n) + ".ini", "Score", "Score2", 1);
  w.globals().vpara = 400;
  w.openForYouPanel();
  w.frames(20);
  tap(w, "o_arabesk_set_kare_3");
  ASSERT_EQ(w.globals().v_arabesk_set, 1);
  tap(w, "o_ritimler_karesi");
  w.frames(1);
  for (int n : kSets[0].packs) EXPECT_EQ(w.world().count(shop::packOwnedKind(n)), 1) << n;
  // Pack 3 is not in the set, so its buy button must remain. Without this, a shop that showed all
  // packs as owned would pass.
  EXPECT_EQ(w.world().count(shop::packButtonKind(3)), 1);
  tap(w, "o_ritim_geri_don_tusu");
  w.frames(20);
  tap(w, "o_senin_icin_yazi_tr_tusu");
  tap(w, "o_ritim_acma_dugme");
  w.frames(30);
  for (int n : kSets[0].packs) {
    // The list numbers its entries from the pack: pack 1 is entry b_ritim_81, and playing it sets
    // ritimsayi to 181.
    core::Instance* entry = w.world().first("b_ritim_" + std::to_string(80 + n));
    ASSERT_NE(entry, nullptr) << n;
    w.run("touch 3 down " + std::to_string(entry->x + 60) + " " + std::to_string(entry->y) +
          "\nframes 1\ntouch 3 up\nframes 1\n");
    EXPECT_EQ(w.globals().ritimsayi, 180 + n) << "entry NO " << 80 + n << " plays";
  }
}

}  // namespace
}  // namespace velmo::testing

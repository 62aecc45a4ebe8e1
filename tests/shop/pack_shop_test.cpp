// The rhythm pack shop: how it opens and closes, its squares' previews and labels, the buy buttons and
// their owned states, and the pack table against the points file's keys.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "app/points.hpp"
#include "shop/pack_buttons.hpp"
#include "shop/pack_squares.hpp"
#include "shop/pack_table.hpp"
#include "support/panel_world.hpp"

namespace velmo::testing {
namespace {

using shop::packButtonKind;
using shop::packOwnedKind;
using shop::packSquareKind;

// The for-you panel, then the shop from `tile`; returns the frame the shop was built in (the frame of
// the tap's release, which the call ends with).
std::int64_t openShop(PanelWorld& w, const char* tile = "o_ritimler_karesi") {
  // The press and the release get a frame each, and the script stops right after the release's
  // frame, so a caller can count every later delay from the returned number.
  w.openForYouPanel();
  w.run(std::string("touch 5 down ") + tile + "\nframes 1\ntouch 5 up\nframes 1\n");
  EXPECT_TRUE(w.world().exists("o_ritim_arkplan"));
  return w.world().frameNumber();
}

// Returns null when square n is not in the world or is not a PackSquare. The tests dereference the
// result unchecked, so ask only for squares 1 to 18 of an open shop.
shop::PackSquare* square(PanelWorld& w, int n) {
  return dynamic_cast<shop::PackSquare*>(w.world().first(packSquareKind(n)));
}

// Looks for the buy button first and falls back to the owned mark, so the same call finds
// whichever stands at pack n before and after a purchase. Null when neither exists.
core::Instance* button(PanelWorld& w, int n) {
  core::Instance* b = w.world().first(packButtonKind(n));
  return b ? b : w.world().first(packOwnedKind(n));
}

// Compares the whole string, so a longer text that merely contains the name does not count. It
// reads the overlay of the world's current draw list, which is why tests that change the language
// run one more frame before asking.
bool overlayHas(PanelWorld& w, const std::string& text) {
  for (const auto& c : w.world().drawList().overlay())
    if (const auto* t = std::get_if<gfx::TextCommand>(&c); t && t->text == text) return true;
  return false;
}

// Gives the "x y" form that the touch script takes. The cast drops the fraction, so 412.7 becomes
// 412, and dy moves the point down before that happens.
std::string at(const core::Instance& i, double dy = 0) {
  return std::to_string(static_cast<int>(i.x)) + " " + std::to_string(static_cast<int>(i.y + dy));
}

// Advances the world by two frames, one with the finger down and one after its release, which
// counts towards any timing a test keeps. Finger 4 differs from the finger 5 of openShop.
void tapAt(PanelWorld& w, const std::string& where, int finger = 4) {
  const std::string f = std::to_string(finger);
  w.run("touch " + f + " down " + where + "\nframes 1\ntouch " + f + " up\nframes 1\n");
}

// Most keys are 20 plus the pack number, such as pack 9 under score29, but packs 7, 8, 12, 15 and
// 20 use score8, score9, score5, score6 and score7. The keys therefore cannot be computed, and a
// table entry put right by rule would lose those packs' saved purchases.
TEST(PackTable, EveryPacksFlagIsSavedUnderThePointsFilesKeyForIt) {
  // The points file's key of each pack, transcribed apart from the pack table.
  const std::map<int, std::string> keys = {
      {1, "score21"},  {2, "score22"},  {3, "score23"},  {4, "score24"},  {5, "score25"},
      {6, "score26"},  {7, "score8"},   {8, "score9"},   {9, "score29"},  {10, "score30"},
      {11, "score31"}, {12, "score5"},  {13, "score33"}, {14, "score34"}, {15, "score6"},
      {16, "score36"}, {17, "score37"}, {18, "score38"}, {19, "score39"}, {20, "score7"},
  };
  // Comes before the loop because the loop visits only the expected packs: a row added to the
  // table without a key here would otherwise pass unnoticed.
  ASSERT_EQ(shop::packRows().size(), keys.size());
  for (const auto& [n, key] : keys) {
    // Three links are checked for each pack: the row found by number carries that number, its flag
    // names the key, and the points file maps the same global to that key. If the last two parted,
    // a purchase would be written under one key and loaded from another.
    EXPECT_EQ(shop::packRow(n).number, n);
    EXPECT_EQ(shop::packFlag(n).key, key) << n;
    EXPECT_EQ(app::pointsKeyOf(shop::packFlag(n).owned), key) << n;
  }
}

TEST(PackShop, TheRhythmsTileOpensItSilentAndTheStripGivesWayButTheBalanceAndHintStay) {
  PanelWorld w;
  // Marks the end of the log before the shop opens, so the silence check below covers only what
  // the opening itself logged.
  const std::size_t from = w.log().size();
  openShop(w);
  EXPECT_EQ(w.world().count("o_ritimler_karesi"), 0);
  EXPECT_EQ(w.world().count("o_arabesk_set_kare_3"), 0);
  EXPECT_EQ(w.world().count("o_v_money_gosterge"), 1);
  EXPECT_EQ(w.world().count("kaydirma_senin_icin"), 1);
  EXPECT_EQ(w.world().count("o_org_puankazan_izle_2"), 1);
  // The table has 20 packs but the shop lays out 18 squares. Counting up to 20 also proves that
  // packs 19 and 20 get none.
  for (int n = 1; n <= 20; ++n) {
    EXPECT_EQ(w.world().count(packSquareKind(n)), n <= 18 ? 1 : 0) << n;
    if (n <= 18) {
      EXPECT_FALSE(square(w, n)->selected()) << n;
    }
  }
  // With a start position of 0, rfind can match only at the beginning of the line, so this fails
  // on lines that start with "play " and ignores the word elsewhere.
  for (std::size_t k = from; k < w.log().size(); ++k)
    EXPECT_EQ(w.log()[k].rfind("play ", 0), std::string::npos);
}

TEST(PackShop, LabelsShowAfterEachSquaresDelayAndStay) {
  PanelWorld w;
  const std::int64_t built = openShop(w);
  struct Case {
    int frame;
    const char* name;
  };
  // Square 1 at 4, square 13 at 7, square 12 at 37 frames from the shop's creation.
  for (Case c : {Case{4, "ARABESK"}, {7, "ARABIC"}, {37, "CIFTETELLI"}}) {
    // Frames already spent since the shop was built. The cases share one world, so they must stay
    // in rising order of frame; the assertion below stops the test if one has already gone by.
    const std::int64_t now = w.world().frameNumber() - built;
    ASSERT_LT(now, c.frame) << c.name;
    // Stops one frame short of the label. After the case at 4, for example, the case at 7 runs 7 -
    // 1 - 4 = 2 frames, sees no label at frame 6, and then steps once more to see it at 7.
    w.frames(static_cast<int>(c.frame - 1 - now));
    EXPECT_FALSE(overlayHas(w, c.name)) << c.name << " at " << c.frame - 1;
    w.frames(1);
    EXPECT_TRUE(overlayHas(w, c.name)) << c.name << " at " << c.frame;
  }
  w.frames(300);
  EXPECT_TRUE(overlayHas(w, "ARABESK"));
  // The language is changed in the open shop, so the labels have to pick their text while drawing
  // and not once at creation.
  w.globals().dil = 2;
  w.frames(1);
  EXPECT_TRUE(overlayHas(w, "ARABESQUE")) << "Arabic reads the English names";
}

TEST(PackShop, ASquarePreviewsOnceAtItsRateAndASecondOneStopsAndRevertsIt) {
  PanelWorld w;
  openShop(w);
  w.frames(40);
  tapAt(w, at(*square(w, 1)));
  ASSERT_EQ(w.sound().playing().size(), 1u);
  EXPECT_EQ(w.sound().playing()[0].sample, "ritim_2_4_80");
  EXPECT_DOUBLE_EQ(w.sound().playing()[0].rate, shop::kPreviewRate);
  // The play line must be the last thing the tap logged, and its loop=0 means the sample runs
  // through once.
  EXPECT_NE(w.log().back().find("prio=1 loop=0"), std::string::npos) << w.log().back();
  EXPECT_TRUE(square(w, 1)->selected());
  // The second tap has to do three things together: clear square 1, select square 4, and leave a
  // single sound playing, which the size check after it proves.
  tapAt(w, at(*square(w, 4)));
  EXPECT_FALSE(square(w, 1)->selected());
  EXPECT_TRUE(square(w, 4)->selected());
  ASSERT_EQ(w.sound().playing().size(), 1u);
  EXPECT_EQ(w.sound().playing()[0].sample, "ritim_4_4_kisa");
  // Square 1's 160 frames run out and change nothing; square 4's 300 do.
  w.frames(200);
  // Square 1 was pressed shortly before square 4, so its 160 frames end inside these 200. If that
  // old countdown still acted on the shop, square 4 would lose its highlight here; its own 300
  // frames end only with the next 100.
  EXPECT_TRUE(square(w, 4)->selected());
  EXPECT_FALSE(square(w, 1)->selected());
  w.frames(100);
  EXPECT_FALSE(square(w, 4)->selected());
  EXPECT_EQ(w.sound().playing().size(), 1u) << "the end of the highlight does not cut the preview";
}

TEST(PackShop, TheGraniTileOpensItWithSquareTwoSoundingBeforeItPopsIn) {
  PanelWorld w;
  openShop(w, "o_grani_ritim_karesi");
  shop::PackSquare* grani = square(w, 2);
  // Checked straight after opening, while the square's scale is still 0, so the sound and the
  // selection cannot depend on the square being visible.
  ASSERT_EQ(w.sound().playing().size(), 1u);
  EXPECT_EQ(w.sound().playing()[0].sample, "arkara_1");
  EXPECT_DOUBLE_EQ(w.sound().playing()[0].rate, shop::kPreviewRate);
  EXPECT_TRUE(grani->selected());
  for (int n = 1; n <= 18; ++n)
    if (n != 2) {
      EXPECT_FALSE(square(w, n)->selected()) << n;
    }
  EXPECT_EQ(grani->xscale, 0);
  w.frames(3);
  EXPECT_GT(grani->xscale, 0) << "pops in 3 frames later, already selected";
  EXPECT_TRUE(grani->selected());
  // 3 + 156 makes 159 frames since the tap, the last frame on which the highlight holds. The next
  // one is the 160th and clears it.
  w.frames(156);
  EXPECT_TRUE(grani->selected());
  w.frames(1);
  EXPECT_FALSE(grani->selected()) << "160 frames after the press";
}

TEST(PackShop, BothBackControlsSilenceTheShopAndRebuildTheForYouPanelWithoutItsHint) {
  for (const char* back : {"o_ritim_geri_don", "o_ritim_geri_don_tusu"}) {
    // Each control gets a world of its own, because using the first one already closes the shop.
    // It opens through the tile that starts square 2's preview, so there is a sound to silence.
    PanelWorld w;
    openShop(w, "o_grani_ritim_karesi");
    w.frames(20);
    ASSERT_EQ(w.sound().playing().size(), 1u);
    w.run(std::string("tap ") + back + "\n");
    // Asked before any further frame runs, so the sound must stop within the tap itself and not
    // when the rebuilt panel first steps.
    EXPECT_TRUE(w.sound().playing().empty()) << back;
    w.frames(1);
    EXPECT_EQ(w.world().count("o_senin_icin_arkaplan"), 1) << back;
    EXPECT_EQ(w.world().count("o_ritimler_karesi"), 1) << back;
    EXPECT_EQ(w.world().count("o_v_money_gosterge"), 1) << back;
    EXPECT_EQ(w.world().count("kaydirma_senin_icin"), 0) << back;
    EXPECT_EQ(w.world().count("o_b_geri_siyah"), 0) << back;
    // The shop's own list names the pieces that scroll, and the list after it names pieces that
    // stand still. Both must be empty, or leftovers of the shop would lie over the rebuilt panel.
    for (std::string_view k : shop::packShopMovingKinds()) EXPECT_EQ(w.world().count(k), 0) << k;
    for (const char* k : {"o_ritim_arkplan", "o_ritim_kiz", "o_ritim_uyari", "o_org_puankazan_izle_2",
                          "o_ritim_geri_don", "o_ritim_geri_don_tusu"})
      EXPECT_EQ(w.world().count(k), 0) << k;
    EXPECT_FALSE(w.world().exists("stopp")) << "the keyboard screen stays frozen";
  }
}

TEST(PackShop, SquaresAndTheirButtonsNeverShareATouchAndTheFarOnesScrollIn) {
  PanelWorld w;
  // Enough for five packs at 100, so a touch that wrongly reached a button would show as a lower
  // balance.
  w.globals().vpara = 500;
  openShop(w);
  w.frames(60);
  for (int n = 1; n <= 18; ++n) {
    const core::Box::Bounds s = square(w, n)->box().bounds(), b = button(w, n)->box().bounds();
    // y grows downwards, so the square's bottom edge may touch the button's top edge but not pass
    // it. With an overlap, one touch could both preview and buy.
    EXPECT_LE(s.bottom, b.top) << n;
  }
  // The lowest row of a square's picture previews; it never buys.
  const core::Box::Bounds s = square(w, 3)->box().bounds();
  // One pixel above the square's bottom edge, the place closest to the button that still belongs
  // to the square.
  tapAt(w, std::to_string(static_cast<int>(square(w, 3)->x)) + " " +
               std::to_string(static_cast<int>(s.bottom) - 1));
  EXPECT_TRUE(square(w, 3)->selected());
  EXPECT_EQ(w.globals().vpara, 500);
  // Square 16 lies beyond the right edge until the squares are dragged: its button moves with it, the
  // fixed pieces stay, and a drag taps nothing.
  const double back = w.world().first("o_ritim_geri_don_tusu")->x;
  const double sixteen = square(w, 16)->x;
  // The finger pulls the squares 400 to the left, and the 60 frames after the release let them
  // come to rest before positions are compared.
  w.run("touch 0 down 700 200\nframes 1\ntouch 0 move 300 200\nframes 1\ntouch 0 up\nframes 60\n");
  EXPECT_LT(square(w, 16)->x, sixteen);
  EXPECT_EQ(button(w, 16)->x, square(w, 16)->x);
  EXPECT_LE(square(w, 16)->box().bounds().right, 800);
  EXPECT_EQ(w.world().first("o_ritim_geri_don_tusu")->x, back);
  EXPECT_EQ(w.globals().vpara, 500);
}

TEST(PackPurchase, TheExactPriceBuysOnceAndOnePointLessBuysNothing) {
  struct Case {
    double balance;
    bool buys;
  };
  // 100 is the exact price and 99 falls one short. 250 is the case that catches double charging:
  // after one purchase 150 are left, enough to pay again, whereas at 100 a second charge would
  // fail for lack of points anyway.
  for (Case c : {Case{100, true}, {99, false}, {250, true}}) {
    PanelWorld w;
    w.globals().vpara = c.balance;
    openShop(w);
    w.frames(60);
    std::vector<std::string> writes;
    // Installed after the shop has opened, so writes made while the panels are built stay out of
    // the list.
    w.settings().setWriteObserver(
        [&](std::string_view file, std::string_view, std::string_view key, std::string_view) {
          writes.push_back(std::string(file) + " " + std::string(key));
        });
    // Two fingers on pack 7's button, then a second tap: one charge at most.
    const std::string where = at(*button(w, 7));
    w.run("touch 1 down " + where + "\nframes 1\ntouch 2 down " + where +
          "\nframes 1\ntouch 1 up\ntouch 2 up\nframes 1\n");
    // The place was kept as text before the purchase, so this tap lands where the button stood,
    // which the owned mark has taken over if the pack was bought.
    tapAt(w, where);
    EXPECT_EQ(w.globals().vpara, c.buys ? c.balance - 100 : c.balance) << c.balance;
    EXPECT_EQ(w.globals().satinal_donustur_ritim_4, c.buys ? 1 : 0) << c.balance;
    EXPECT_EQ(w.world().count(packOwnedKind(7)), c.buys ? 1 : 0) << c.balance;
    // Comparing the whole list fixes the order, balance first and then the pack's flag, and also
    // shows that each was written once. A refused purchase must write nothing at all.
    EXPECT_EQ(writes, c.buys ? (std::vector<std::string>{"vmoney.ini score2", "vmoney.ini score8"})
                             : std::vector<std::string>{})
        << c.balance;
  }
}

TEST(PackPurchase, ASwipeFromABuyButtonSpendsNothing) {
  PanelWorld w;
  w.globals().vpara = 300;
  openShop(w);
  w.frames(60);
  // The finger goes down on the button and leaves it before the release. The 300 points would pay
  // for the pack, so only the movement can be the reason that nothing is bought.
  w.run("touch 0 down " + at(*button(w, 2)) +
        "\nframes 1\ntouch 0 move 100 186\nframes 1\ntouch 0 up\nframes 1\n");
  EXPECT_EQ(w.globals().vpara, 300);
  EXPECT_EQ(w.globals().satinal_donustur_ritim_x2, 0);
}

TEST(PackPurchase, APackOwnedAtOpeningShowsItsOwnedStateFromTheFirstFrameAndPopsIn) {
  PanelWorld w;
  // The flags are set before the shop is built, because the test is about what creation picks: the
  // owned mark at once, with no buy button first. The pointer to member turns a pack number into
  // its global.
  for (int n : {1, 5, 12, 16}) w.globals().*shop::packFlag(n).owned = 1;
  const std::int64_t built = openShop(w);
  const auto frameOf = [&] { return w.world().frameNumber() - built; };
  for (int n : {1, 5, 12, 16}) {
    EXPECT_EQ(w.world().count(packButtonKind(n)), 0) << n;
    EXPECT_EQ(w.world().count(packOwnedKind(n)), 1) << n;
  }
  EXPECT_GT(button(w, 1)->xscale, 0) << "pack 1 grows at once";
  EXPECT_EQ(button(w, 12)->xscale, 0) << "pack 12 still waits at frame " << frameOf();
  EXPECT_FALSE(overlayHas(w, "ALINDI"));
  // Runs up to frame 32 whatever the opening has used, so the two checks around the next frame pin
  // the start of pack 12's growth to frame 33.
  w.frames(static_cast<int>(32 - frameOf()));
  EXPECT_EQ(button(w, 12)->xscale, 0);
  w.frames(1);
  EXPECT_GT(button(w, 12)->xscale, 0) << "grows from frame 33 on";
  w.frames(10);
  // Frame 43: ten frames after pack 12 began to grow, all four marks must stand at exactly 1,
  // without passing it.
  for (int n : {1, 5, 12, 16}) EXPECT_EQ(button(w, n)->xscale, 1) << n;
  EXPECT_EQ(w.pictureOf(*button(w, 5)), "ritim_kare_alindi");
  w.frames(1);
  // Counts the texts where a yes or no would not do: four packs are owned, but packs 5 and 16 add
  // no text, so two is the right number. Pack 5's picture, ritim_kare_alindi, is checked just
  // above.
  int said = 0;
  for (const auto& c : w.world().drawList().overlay())
    if (const auto* t = std::get_if<gfx::TextCommand>(&c); t && t->text == "ALINDI") ++said;
  EXPECT_EQ(said, 2) << "packs 1 and 12 say it";
  w.globals().dil = 1;
  w.frames(1);
  EXPECT_TRUE(overlayHas(w, "PURCHASED"));
}

}  // namespace
}  // namespace velmo::testing

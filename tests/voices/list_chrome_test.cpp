// The lists' shared chrome: the swipe hint and its saved flag, the EMPTY tile, the selection frame,
// the backdrop's blink marker, and the scroller that moves the list layer.

#include <gtest/gtest.h>

#include <variant>

#include "support/panel_world.hpp"
#include "voices/list_scroller.hpp"
#include "voices/selection_frame.hpp"

namespace velmo::testing {
namespace {

double swipeFlag(PanelWorld& p) {
  return p.settings().readReal("kay_1.ini", "Score", "Score2");
}

TEST(SwipeHint, TheHandDemoRunsOnceToItsEndAndLaterOpeningsShowOnlyTheCaption) {
  PanelWorld p;
  p.frames(1);
  p.openList();
  core::Instance* hand = p.world().first("o_b_kaydirma_yazisi");
  ASSERT_TRUE(hand);
  EXPECT_FALSE(p.world().exists("o_kaydir_yazisi"));
  p.frames(29);
  EXPECT_FALSE(p.world().exists("o_b_geri"));
  p.frames(1);  // frame 30: the hand and the back arrow
  EXPECT_EQ(p.pictureOf(*hand), "el1");
  EXPECT_TRUE(p.world().exists("o_b_geri"));
  p.frames(30);  // frame 60: it starts to move
  double still = hand->x;
  p.frames(1);
  EXPECT_NE(hand->x, still);
  p.frames(168);  // frame 229
  EXPECT_EQ(swipeFlag(p), 0);
  p.frames(1);  // frame 230
  EXPECT_EQ(swipeFlag(p), 1);
  EXPECT_EQ(p.globals().kay_yazi, 1);
  EXPECT_FALSE(p.world().exists("o_b_kaydirma_yazisi"));
  EXPECT_FALSE(p.world().exists("o_b_geri"));
  ASSERT_TRUE(p.world().exists("o_kaydir_yazisi"));

  p.closeList();
  p.openList();
  p.frames(1);
  EXPECT_FALSE(p.world().exists("o_b_kaydirma_yazisi"));
  core::Instance* caption = p.world().first("o_kaydir_yazisi");
  ASSERT_TRUE(caption);
  EXPECT_EQ(caption->x, 405);
  EXPECT_EQ(caption->y, 445);
  p.globals().dil = 1;
  p.frames(1);
  EXPECT_EQ(p.pictureOf(*caption), "kaydir_in");
  // The next press anywhere removes it.
  p.run("tap 300 200\n");
  EXPECT_FALSE(p.world().exists("o_kaydir_yazisi"));
}

TEST(SwipeHint, ClosingBeforeTheDemoEndsSavesNothingAndTheNextOpeningRunsItAgain) {
  PanelWorld p;
  p.openList();
  p.frames(100);
  p.closeList();
  EXPECT_FALSE(p.world().exists("o_b_kaydirma_yazisi"));
  p.frames(200);
  EXPECT_EQ(swipeFlag(p), 0);
  EXPECT_EQ(p.globals().kay_yazi, 0);
  p.openList();
  EXPECT_TRUE(p.world().exists("o_b_kaydirma_yazisi"));
  EXPECT_FALSE(p.world().exists("o_kaydir_yazisi"));
}

TEST(ListChrome, TheEmptyTileReadsAsEntryNumberZero) {
  PanelWorld p;
  p.openList();
  p.world().create("b_ses_bos", 776, 385);
  p.frames(1);
  struct Label {
    std::string text, font;
    double x, y;
    int colour = gfx::kWhite;
  };
  std::vector<Label> got;
  for (const auto& c : p.world().drawList().overlay())
    if (const auto* t = std::get_if<gfx::TextCommand>(&c))
      if (t->text == "EMPTY" || t->text == "Bos / Empty " || t->text == "NO:00")
        got.push_back({t->text, t->font, t->x, t->y, t->colour});
  ASSERT_EQ(got.size(), 3u);
  const Label want[] = {{"EMPTY", "kalin_font", 785, 375},
                        {"Bos / Empty ", "enince_font", 785, 393},
                        {"NO:00", "enince_font", 861, 360}};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(got[k].text, want[k].text);
    EXPECT_EQ(got[k].colour, gfx::kWhite) << want[k].text;
    EXPECT_EQ(got[k].font, want[k].font) << want[k].text;
    EXPECT_EQ(got[k].x, want[k].x) << want[k].text;
    EXPECT_EQ(got[k].y, want[k].y) << want[k].text;
  }
}

TEST(ListChrome, PopInsSelectionFrameAndBlinkMarker) {
  PanelWorld p;
  p.openList();
  core::Instance* close = p.world().first("o_b_kapat");
  core::Instance* title = p.world().first("o_b_sesler");
  p.frames(10);
  EXPECT_LT(close->yscale, 1);
  EXPECT_EQ(title->yscale, 0.8);
  EXPECT_EQ(title->xscale, 0.8);
  p.frames(1);
  EXPECT_EQ(close->xscale, 1);
  EXPECT_EQ(close->yscale, 1);
  p.globals().dil = 2;
  p.frames(1);
  EXPECT_EQ(p.pictureOf(*close), "b_kapat_ar");
  EXPECT_EQ(p.pictureOf(*title), "b_ekran_sesle_ar");
  p.globals().dil = 7;  // no picture for it: left as it was
  p.frames(1);
  EXPECT_EQ(p.pictureOf(*close), "b_kapat_ar");

  voices::frameSelectedEntry(p.world(), 100, 150);
  p.frames(3);
  voices::frameSelectedEntry(p.world(), 225, 150);
  ASSERT_EQ(p.world().count("b_ses_secildi"), 1);
  core::Instance* frame = p.world().first("b_ses_secildi");
  EXPECT_EQ(frame->x, 225);
  EXPECT_EQ(frame->xscale, 0);
  p.frames(6);
  EXPECT_EQ(frame->xscale, 1);

  // A press on the backdrop, also through what lies in front of it, puts one blink marker on the close
  // button; from then on the title asks the pink pad marker to go.
  p.globals().dpadsil_pembe = 0;
  p.run("tap 230 150\ntap 400 300\n");
  ASSERT_EQ(p.world().count("o_tamam_sutu"), 1);
  EXPECT_EQ(p.world().first("o_tamam_sutu")->x, 742);
  EXPECT_EQ(p.globals().dpadsil_pembe, 1);
  // The close button closes under the marker and takes it away.
  p.closeList();
  EXPECT_EQ(p.world().count("o_tamam_sutu"), 0);
  EXPECT_EQ(p.world().count("b_ses_secildi"), 0);
}

// A list layer as wide as the rhythm list's: an entry at the left, four EMPTY tiles far to the right.
struct WideList {
  PanelWorld p;
  core::Instance* entry = nullptr;
  core::Instance* last = nullptr;
  WideList() {
    p.frames(1);
    p.openList();
    p.world().create("b_ses_1", kEntryX, kEntryY);
    for (double x : {1276, 1401, 1526, 1651}) last = p.world().create("b_ses_bos", x, 385);
    entry = p.world().first("b_ses_1");
    p.frames(12);
  }
  core::Instance& scroller() { return *p.world().first("serit_kaydirma"); }
  // A drag from (from, 200) in steps of `step` to `to`, released there.
  void drag(double from, double to, double step) {
    std::string s = "touch 0 down " + std::to_string(from) + " 200\nframes 1\n";
    for (double x = from; step > 0 ? x < to : x > to;) {
      x = step > 0 ? std::min(x + step, to) : std::max(x + step, to);
      s += "touch 0 move " + std::to_string(x) + " 200\nframes 1\n";
    }
    p.run(s + "touch 0 up\n");
  }
};

struct CoastCase {
  double lastMove;
  std::vector<double> coasts;
};

class Coast : public ::testing::TestWithParam<CoastCase> {};

TEST_P(Coast, AFlickCoastsByAQuarterOfItsSpeedLosingThreeAFrame) {
  WideList l;
  l.drag(700, 700 - 4 * GetParam().lastMove, -GetParam().lastMove);
  std::vector<double> got;
  for (int f = 0; f < 12; ++f) {
    double before = l.last->x;
    l.p.frames(1);
    if (l.last->x != before) got.push_back(before - l.last->x);
  }
  EXPECT_EQ(got, GetParam().coasts);
}

INSTANTIATE_TEST_SUITE_P(Flicks, Coast,
                         ::testing::Values(CoastCase{30, {7.5, 6.75, 6, 5.25, 4.5, 3.75, 3, 2.25, 1.5}},
                                           CoastCase{4, {1}}, CoastCase{3, {}}));

TEST(Scroller, FollowsTheFingerWithinTheContentAndAHeldTouchStopsItsCoast) {
  WideList l;
  // Right from the start: the content's left end does not leave its place.
  l.drag(100, 400, 50);
  l.p.frames(20);
  EXPECT_EQ(l.last->x, 1651);
  EXPECT_EQ(l.entry->x, kEntryX);
  // Far to the left: the last tile comes in as far from the right edge as the entry stands from the left.
  l.drag(790, 10, -60);
  l.drag(790, 10, -60);
  l.p.frames(30);
  EXPECT_NEAR(l.last->x + 120, 800 - kEntryX, 1e-9);
  EXPECT_NEAR(l.entry->x - kEntryX, l.last->x - 1651, 1e-9);
  EXPECT_NEAR(l.scroller().x, l.entry->x - kEntryX, 1e-9);
  // Back by a drag: the layer follows the finger from where the drag began (4 px from the press).
  double at = l.last->x;
  l.drag(100, 300, 40);
  l.p.run("touch 0 down 500 100\nframes 1\n");  // a touch held: the coast stops at once
  double stopped = l.last->x;
  EXPECT_NEAR(stopped, at + 160 + 40.0 / 4, 1e-9);  // and its first coast, in the frame of the release
  l.p.frames(5);
  EXPECT_EQ(l.last->x, stopped);
  // The fixed chrome stays where it was.
  EXPECT_EQ(l.p.world().first("o_b_kapat")->x, 742);
  EXPECT_EQ(l.p.world().first("sesler_kaydirma")->x, 26);
}

TEST(Scroller, ASwipeSelectsNothingATapDoes) {
  WideList l;
  l.p.run("touch 0 down 60 150\nframes 1\ntouch 0 move 66 150\nframes 1\ntouch 0 up\nframes 1\n");
  EXPECT_EQ(l.p.globals().ritimsayi, 81);  // 6 px: still a tap, which selects NO:01
  l.p.globals().ritimsayi = 0;
  l.p.run(
      "touch 0 down 60 150\nframes 1\ntouch 0 move 50 150\nframes 1\ntouch 0 move 45 150\nframes 1\n"
      "touch 0 up\nframes 1\n");
  EXPECT_EQ(l.p.globals().ritimsayi, 0);
  EXPECT_NE(l.entry->x, kEntryX);
}

}  // namespace
}  // namespace velmo::testing

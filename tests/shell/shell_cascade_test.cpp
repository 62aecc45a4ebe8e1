// The opening splash on the logo screen: when each element wakes and folds, the flash pieces, the
// frame by which nothing of it shows, and its replay on a second visit.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <variant>

#include "support/shell_world.hpp"

namespace velmo::testing {
namespace {

// Steps the logo screen frame by frame and holds what wakes, folds, sounds and gets drawn against
// a fixed timetable. An element counts as awake once the world finds an instance of its kind, and
// as folding once its alpha is below 1. Picture checks go through drawnPictures, which reads the
// draw list of the latest frame, so they cover what is shown rather than what exists. The frame
// numbers build on one another: moving a timer in the splash shifts the table, the sound log and
// the flash-piece numbers.
struct Timing {
  const char* kind;
  int woken;       // first frame it is awake (active)
  int foldStarts;  // first frame its alpha has dropped
};

const Timing kTimeline[] = {
    {"xo_kare_1", 0, 135},
    {"xo_kare_2", 10, 145},
    {"xo_kare_3", 20, 155},
    {"xo_kare_4", 30, 165},
    {"o_velmo_acil_logo", 40, 180},
    {"o_2024", 45, 145},
    {"o_nota", 60, 120},
    {"o_10_yil", 60, 200},
    {"o_10_yil_yazi", 70, 210},
    {"o_qorvit_kucuk_logo", 0, 220},
};

// Collects picture names from the sprite commands of the world's draw list and passes over other
// kinds of command. A sprite whose picture can't be found goes in as "?", so it still leaves a
// trace in the set.
std::set<std::string> drawnPictures(ShellWorld& w) {
  std::set<std::string> out;
  for (const auto& command : w.world().drawList().world())
    if (const auto* s = std::get_if<gfx::SpriteCommand>(&command)) {
      const gfx::Picture* p = w.world().pictures().get(s->picture);
      out.insert(p ? p->name : "?");
    }
  return out;
}

TEST(OpeningCascade, WakesAndFoldsEachElementOnItsFrame) {
  ShellWorld w("ilk_sahne");
  std::map<std::string, int> woken, folding;
  auto look = [&] {
    auto frame = static_cast<int>(w.world().frameNumber());
    for (const Timing& t : kTimeline) {
      core::Instance* i = w.first(t.kind);
      if (!i) continue;
      // try_emplace keeps the first frame recorded, so later looks at the same element change
      // nothing.
      woken.try_emplace(t.kind, frame);
      if (i->alpha < 1) folding.try_emplace(t.kind, frame);
    }
    for (int piece = 1; piece <= 10; ++piece)
      if (w.first("o_ix" + std::to_string(piece))) woken.try_emplace("o_ix" + std::to_string(piece), frame);
  };
  // A look before the first step is needed to catch the elements that are awake at frame 0.
  look();
  for (int f = 1; f <= 230; ++f) {
    w.frames(1);
    look();
  }
  for (const Timing& t : kTimeline) {
    // Indexing gives 0 for an element that was not seen, which would pass for those due at 0. The
    // fold check below still catches it, since no fold is due at 0.
    EXPECT_EQ(woken[t.kind], t.woken) << t.kind;
    EXPECT_EQ(folding[t.kind], t.foldStarts) << t.kind;
  }
  // The flash pieces wake three frames apart: piece 1 at 70, piece 8 at 70 + 3 * 7 = 91 and piece
  // 10 at 97.
  for (int piece = 1; piece <= 10; ++piece)
    EXPECT_EQ(woken["o_ix" + std::to_string(piece)], 70 + 3 * (piece - 1)) << piece;
}

TEST(OpeningCascade, PlaysItsSoundsOnTheTimeline) {
  ShellWorld w("ilk_sahne");
  w.frames(200);
  EXPECT_EQ(w.logged("play"), (std::vector<std::string>{
                                  "F 0 play qorvitsesi prio=0 loop=0 handle=1",
                                  "F 0 play intro_1 prio=0 loop=0 handle=2",
                                  "F 70 play zillers prio=0 loop=0 handle=3",
                                  "F 135 play balon_ses prio=0 loop=0 handle=4",
                                  "F 145 play balon_ses prio=0 loop=0 handle=5",
                                  "F 155 play balon_ses prio=0 loop=0 handle=6",
                                  "F 165 play balon_ses prio=0 loop=0 handle=7",
                              }));
}

TEST(OpeningCascade, IsGoneFromFrame215ButTheBadgeCaptionStillShowsAt210) {
  const char* cascade[] = {"xo_kare_1", "xo_kare_2",   "xo_kare_3", "xo_kare_4",  "velmo_acil_logo",
                           "yil_2024",  "on_yil_yazi", "on_yil",    "nota_paneli"};
  ShellWorld w("ilk_sahne");
  w.frames(210);
  EXPECT_TRUE(drawnPictures(w).count("on_yil_yazi"));
  w.frames(5);
  auto drawn = drawnPictures(w);
  for (const char* picture : cascade) EXPECT_FALSE(drawn.count(picture)) << picture;
  EXPECT_TRUE(drawn.count("qorvit_kucuk_logo"));  // the maker's logo folds later, at 220
}

TEST(OpeningCascade, FlashPieceEightGrowsTenTimesFasterAndEachFadesOutInTenFrames) {
  ShellWorld w("ilk_sahne");
  w.frames(95);  // o_ix7 woke at 88, o_ix8 at 91
  // Seven frames after waking at 0.001 a frame give 1.007, while piece 8 has had four frames at
  // 0.01 and stands at 1.04.
  EXPECT_NEAR(w.first("o_ix7")->xscale, 1.007, 1e-9);
  EXPECT_NEAR(w.first("o_ix8")->xscale, 1.04, 1e-9);
  EXPECT_NEAR(w.first("o_ix8")->yscale, 1.04, 1e-9);
  core::Instance* first = w.first("o_ix1");  // woke at 70
  EXPECT_LT(first->alpha, 1e-9);             // faded from 76 to 85
  w.frames(1);
  EXPECT_NEAR(w.first("o_ix8")->alpha, 1, 1e-9);  // it fades from its sixth frame, 97
  w.frames(1);
  EXPECT_NEAR(w.first("o_ix8")->alpha, 0.9, 1e-9);
}

TEST(OpeningCascade, ReplaysFromItsStartOnASecondVisit) {
  ShellWorld w("ilk_sahne");
  w.frames(100);
  // The request is made between frames 100 and 101, so one more frame has to run before the old
  // instances are replaced. Look instances up again after that.
  w.world().gotoScreen("ilk_sahne");
  w.frames(1);  // the screen is built again at the end of frame 101
  EXPECT_EQ(w.first("xo_kare_2"), nullptr) << "asleep again";
  EXPECT_EQ(w.first("o_velmo_acil_logo"), nullptr);
  EXPECT_DOUBLE_EQ(w.first("xo_kare_1")->yscale, 0);
  w.frames(10);
  // Frame 111 is ten frames after the rebuild, so the timeline counts from the new visit and not
  // from the start of the world.
  EXPECT_NE(w.first("xo_kare_2"), nullptr);
  EXPECT_EQ(w.logged("play qorvitsesi").size(), 2u);
  // rfind with position 0 tests for a prefix: the second jingle must be logged in frame 101, the
  // frame of the rebuild.
  EXPECT_EQ(w.logged("play qorvitsesi").back().rfind("F 101 ", 0), 0u);
}

}  // namespace
}  // namespace velmo::testing

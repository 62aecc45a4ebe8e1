// The achievement triggers of the result rooms: first completion once, the hard-points and combo
// ranges, the rank counter's cards, the legend count at the legend numbers with its 500-frame card,
// and the combo saver writing only on change.

#include <gtest/gtest.h>

#include "songgame/result_table.hpp"
#include "support/shell_world.hpp"
#include "support/song_world.hpp"

namespace velmo::testing {
namespace {

// Reads the file back through the settings service rather than the globals, so the tests check
// what a room really saved. The section and key are fixed, which fits since every file seeded and
// read here uses Score / Score2.
double stored(ShellWorld& w, const char* file) {
  return w.world().services().settings->readReal(file, "Score", "Score2");
}

TEST(Achievements, AFirstCompletionCardComesOnceAndItsUseItButtonLeadsToTheNameChange) {
  ShellWorld w("puanlama_dom");
  ASSERT_NE(w.first("rank_cikar2"), nullptr);
  w.frames(2);
  EXPECT_EQ(stored(w, "basarim1.ini"), 1);
  EXPECT_EQ(w.pictureOf(*w.first("rank_goster")), "G");
  w.frames(50);
  ASSERT_NE(w.first("rank_al"), nullptr);
  w.world().restartScreen();
  w.frames(2);
  EXPECT_EQ(w.first("rank_cikar2"), nullptr);
  EXPECT_EQ(stored(w, "basarim1.ini"), 2);
  // The second world is given no saved files, so the first-completion card is due again; in the
  // first world the count already stands at 2 and the card is gone.
  ShellWorld again("puanlama_dom");
  again.frames(60);
  tapOn(again, "rank_al");
  EXPECT_EQ(again.world().screen(), "yuklenme_ekrani");
}

// One start of a result room: before is the count seeded in file, card_ says whether the object
// named by card exists right after the start, and after is what the file holds two frames later.
struct Range {
  const char* room;
  const char* file;
  const char* card;
  double before;
  bool card_;
  double after;
};

// Hard points 150 to 191 bring the card and move the count up by 1000000, so 150 becomes 1000150.
// Below the range the file ends at 0; above it the value stays, as 192 does. Any combo count from
// 40 to 48 ends at the same 1000048.
TEST(Achievements, HardPointsAndComboCountBySavedRange) {
  const Range cases[] = {
      {"puanlama_cokertme", "hards.ini", "rank_cikar_COKZOR", 149, false, 0},
      {"puanlama_cokertme", "hards.ini", "rank_cikar_COKZOR", 150, true, 1000150},
      {"puanlama_cokertme", "hards.ini", "rank_cikar_COKZOR", 191, true, 1000191},
      {"puanlama_cokertme", "hards.ini", "rank_cikar_COKZOR", 192, false, 192},
      {"puanlama_fidayda", "kombokayit.ini", "rank_cikar_kombo", 39, false, 0},
      {"puanlama_fidayda", "kombokayit.ini", "rank_cikar_kombo", 40, true, 1000048},
      {"puanlama_fidayda", "kombokayit.ini", "rank_cikar_kombo", 48, true, 1000048},
      {"puanlama_fidayda", "kombokayit.ini", "rank_cikar_kombo", 49, false, 49},
  };
  for (const Range& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.before));
    ShellWorld w(c.room, {}, {{c.file, "Score", "Score2", c.before}});
    // Checked before any frame runs, because the card is made with the room, while the file is
    // only compared after two frames.
    EXPECT_EQ(w.first(c.card) != nullptr, c.card_);
    w.frames(2);
    EXPECT_EQ(stored(w, c.file), c.after);
  }
}

TEST(Achievements, TheRankCardComesAtTheFifthStartNotTheSixth) {
  for (double before : {4.0, 5.0}) {
    ShellWorld w("puanlama_misket", {}, {{"ranklar.ini", "Score", "Score2", before}});
    EXPECT_EQ(w.first("rank_cikar_RANK") != nullptr, before == 4);
    // No frame has run yet, so the count is raised while the room is being built: 4 is saved as 5,
    // and 5 as 6.
    EXPECT_EQ(stored(w, "ranklar.ini"), before + 1);
    if (before == 4) {
      // Under the first-completion card that starts with it.
      w.frames(60);
      EXPECT_GE(w.first("rank_cikar_RANK")->y, w.first("rank_cikar2")->y + 100);
      EXPECT_EQ(w.pictureOf(*w.first("rank_goster_RANKLAR")), "K");
    }
  }
}

TEST(Achievements, TenSongsAtTheirLegendNumbersCountTenAndHoldTheCard500Frames) {
  std::vector<ShellWorld::File> files;
  for (const songgame::ResultRow& r : songgame::resultRows())
    if (r.oda <= 10) files.push_back({r.bestFile, "Score", "Score2", r.legend});
  // Through the list, whose rows load every best.
  ShellWorld w("derslik_liste", {}, files);
  w.frames(1);
  w.world().gotoScreen("puanlama_kasap");
  w.frames(1);
  EXPECT_EQ(stored(w, "benef.ini"), 10);
  EXPECT_EQ(stored(w, "orgfan.ini"), 10);
  ASSERT_NE(w.first("rank_cikar_efsaneyim"), nullptr);
  // One frame has already run, so this reaches frame 498 with the card still up; three more reach
  // 501, where it must be gone.
  w.frames(497);
  EXPECT_NE(w.first("rank_cikar_efsaneyim"), nullptr);
  w.frames(3);
  EXPECT_EQ(w.first("rank_cikar_efsaneyim"), nullptr);
  EXPECT_EQ(stored(w, "benefk.ini"), 1);
  EXPECT_EQ(stored(w, "benef.ini"), 100);
  // Closed: made again at the next start but never shown, and the count goes back to 10.
  w.world().gotoScreen("puanlama_kasap");
  w.frames(2);
  EXPECT_EQ(w.first("rank_cikar_efsaneyim"), nullptr);
  EXPECT_EQ(stored(w, "benef.ini"), 10);
}

// Three values are set but two writes are expected: 40 and 41 each stand for 30 frames, while 60
// stands for five, too short to reach the file, which still holds 41.
TEST(Achievements, TheComboSaverWritesOnlyWhenTheCountChanges) {
  ShellWorld w("ders3_fidayda");
  w.run(
      "set global fidaykombo 40\nframes 30\nset global fidaykombo 41\nframes 30\nset global fidaykombo "
      "60\nframes 5\n");
  EXPECT_EQ(w.logged("ini kombokayit.ini").size(), 2u);
  EXPECT_EQ(stored(w, "kombokayit.ini"), 41);
}

}  // namespace
}  // namespace velmo::testing

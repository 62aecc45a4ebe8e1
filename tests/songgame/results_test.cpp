// The rating rule at every song's thresholds, and a result room from a saved run: what it plays and
// stores in which order, ties and zero, the best it shows and play again.

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "songgame/result_table.hpp"
#include "songgame/song_table.hpp"
#include "support/shell_world.hpp"
#include "support/song_world.hpp"

namespace velmo::testing {
namespace {

using songgame::Tier;

// Collects the texts of the draw list's world layer in drawing order; the overlay layer is not
// searched.
std::vector<std::string> worldTexts(ShellWorld& w) {
  std::vector<std::string> out;
  for (const auto& c : w.world().drawList().world())
    if (const auto* t = std::get_if<gfx::TextCommand>(&c)) out.push_back(t->text);
  return out;
}

bool has(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(ResultRoom, NamesItsSongAndSaysWhatItsNumbersAreInTheLanguage) {
  for (const songgame::SongRow& song : songgame::songRows()) {
    SCOPED_TRACE(song.resultRoom);
    ShellWorld w(song.resultRoom);
    w.frames(1);
    // A song whose title is an empty string shows log_fidayda, so the first character of the title
    // decides which picture is expected.
    EXPECT_EQ(w.pictureOf(*w.first("o_sonuc_basligi")), *song.title ? song.title : "log_fidayda");
  }
  struct {
    double dil;
    const char *score, *best;
  } languages[] = {{0, "etiket_puan_tr", "etiket_en_iyi_tr"},
                   {1, "etiket_puan_ing", "etiket_en_iyi_ing"},
                   {2, "etiket_puan_ar", "etiket_en_iyi_ar"}};
  ShellWorld w("puanlama_dom");
  // The same room is kept while the language changes, so the labels must follow the global within
  // one frame and not only when the room starts.
  for (const auto& l : languages) {
    w.run("set global dil " + std::to_string(l.dil) + "\nframes 1\n");
    EXPECT_EQ(w.pictureOf(*w.first("o_etiket_puan")), l.score);
    EXPECT_EQ(w.pictureOf(*w.first("o_etiket_en_iyi")), l.best);
  }
}

// Every threshold is exclusive. For song 1 a score of 250 is still average and 251 is good, so a
// player has to beat the number shown, not reach it.
TEST(RatingRule, EachThresholdStaysInTheLowerTierAndOneAboveRises) {
  for (const songgame::ResultRow& r : songgame::resultRows()) {
    SCOPED_TRACE(r.oda);
    const struct {
      double at;
      Tier lower, upper;
    } steps[] = {{r.good, Tier::Average, Tier::Good},
                 {r.great, Tier::Good, Tier::Great},
                 {r.legend, Tier::Great, Tier::Legend}};
    for (const auto& s : steps) {
      EXPECT_EQ(songgame::rate(r, s.at), s.lower) << s.at;
      EXPECT_EQ(songgame::rate(r, s.at + 1), s.upper) << s.at + 1;
    }
    EXPECT_EQ(songgame::rate(r, 0), Tier::Average);
  }
  // The numbers the list's legend badges carry.
  const double legend[] = {350, 436, 346, 496, 276, 246, 256, 346, 476, 246, 296, 296};
  for (const songgame::ResultRow& r : songgame::resultRows()) EXPECT_EQ(r.legend, legend[r.oda - 1]);
  EXPECT_EQ(songgame::rate(songgame::resultRow(1), 250), Tier::Average);
  EXPECT_EQ(songgame::rate(songgame::resultRow(1), 251), Tier::Good);
  EXPECT_EQ(songgame::rate(songgame::resultRow(11), 257), Tier::Great);
  EXPECT_EQ(songgame::rate(songgame::resultRow(11), 297), Tier::Legend);
}

// One visit to a result room: run is the score of the song just played and stored the best so far,
// with 0 meaning that no best file exists. newBest says whether the room must save the run and
// announce it.
struct RoomCase {
  const char* name;
  const char* room;
  double run, stored;
  const char* picture;  // after the first frame
  bool newBest;
};

// Needs no members, as each case builds its own world. The plain tests named ResultRoom do not use
// this class; googletest runs the parameterised ones under the prefix Cases.
class ResultRoom : public ::testing::TestWithParam<RoomCase> {};

TEST_P(ResultRoom, FromASavedRun) {
  const RoomCase& c = GetParam();
  // The cases name a room but the thresholds are kept by song number, so the song row is looked up
  // first to link the two.
  const songgame::SongRow* song = nullptr;
  for (const songgame::SongRow& s : songgame::songRows())
    if (std::string(s.resultRoom) == c.room) song = &s;
  ASSERT_NE(song, nullptr);
  const songgame::ResultRow& r = songgame::resultRow(song->oda);
  std::vector<ShellWorld::File> files = {{"Settings3.ini", "Score", "Score2", c.run}};
  // A stored best of 0 is left out of the files, so FirstRun and Zero start without a best file
  // instead of one that holds 0.
  if (c.stored > 0) files.push_back({r.bestFile, "Score", "Score2", c.stored});
  ShellWorld w(c.room, {}, files);
  // The best global holds the larger of the stored best and the run from the room's start.
  EXPECT_EQ(w.globals().*r.best, std::max(c.run, c.stored));
  w.frames(1);
  EXPECT_EQ(w.pictureOf(*w.first("puan_resim")), c.picture);
  std::vector<std::string> lines;
  // Keeps sounds and best-score writes in one list, since their order is what is tested. A log
  // line starts with F and the frame number; searching for a space from position 2 skips the one
  // after the F, so the cut removes the frame and leaves the event.
  for (const std::string& l : w.log())
    if (l.find("stopall") != std::string::npos || l.find("play ") != std::string::npos ||
        l.find("ini yuksek") != std::string::npos)
      lines.push_back(l.substr(l.find(' ', 2) + 1));
  // Cast to int first, because to_string on a double would give 120.000000 where the log has 120.
  std::string run = std::to_string(static_cast<int>(c.run));
  // The stop has to come before the first sound, or it would silence that sound too. Handles
  // number the sounds in the order they start, so a new best makes duh the second.
  std::vector<std::string> expected = {"stopall", "play hisi prio=1 loop=0 handle=1"};
  if (c.newBest) {
    // The best is saved before its sound plays. A tie or a zero run gives neither the write nor
    // the sound.
    expected.push_back(std::string("ini ") + r.bestFile + " Score Score2 " + run);
    expected.push_back("play duh prio=1 loop=0 handle=2");
  }
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(w.first("o_yeni_rekorrr") != nullptr, c.newBest);
  EXPECT_EQ(w.first("o_facede_paylas"), nullptr);  // asleep until frame 50
  EXPECT_TRUE(has(worldTexts(w), std::to_string(static_cast<int>(std::max(c.run, c.stored)))));
  // One frame ran above, so this ends at frame 54 with no zillers yet; the next frame must bring
  // exactly one, logged at frame 55.
  w.frames(53);
  EXPECT_TRUE(w.logged("play zillers").empty());
  w.frames(1);
  ASSERT_EQ(w.logged("play zillers").size(), 1u);
  EXPECT_EQ(w.logged("play zillers")[0].rfind("F 55 ", 0), 0u) << w.logged("play zillers")[0];
  ASSERT_NE(w.first("o_facede_paylas"), nullptr);
  tapOn(w, "tek_puan");
  EXPECT_EQ(w.world().screen(), song->room);
}

// The picture rates the run and not the best: a run of 100 stays vasat although 437 is stored. 350
// is the legend number of puanlama_dom and still gives harika, while 297 on the last song is one
// above its 296 and gives efsane.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultRoom,
    ::testing::Values(RoomCase{"FirstRun", "puanlama_dom", 120, 0, "vasat", true},
                      RoomCase{"Tie", "puanlama_dom", 120, 120, "vasat", false},
                      RoomCase{"Zero", "puanlama_kasap", 0, 0, "vasat", false},
                      RoomCase{"WeakRunKeepsTheStoredBest", "puanlama_fidayda", 100, 437, "vasat", false},
                      RoomCase{"LegendOnTheLastSong", "puanlama_yuksek", 297, 200, "efsane", true},
                      RoomCase{"GreatAtTheLegendNumber", "puanlama_dom", 350, 0, "harika", true}),
    [](const auto& i) { return std::string(i.param.name); });

// No run is saved, so the score reads 0. The word is missing after 49 frames and there after 51.
TEST(ResultRoom, AZeroRunLeavesNoBestFileAndTheRatingWordComesAtFifty) {
  ShellWorld w("puanlama_dom");
  w.frames(49);
  EXPECT_EQ(w.first("puan_yazi"), nullptr);
  w.frames(2);
  ASSERT_NE(w.first("puan_yazi"), nullptr);
  EXPECT_EQ(w.pictureOf(*w.first("puan_yazi")), "vasato");
  EXPECT_TRUE(w.logged("ini yuksek1.ini").empty());
  tapOn(w, "tek_liste_don");
  EXPECT_EQ(w.world().screen(), "derslik_liste");
}

}  // namespace
}  // namespace velmo::testing

namespace velmo::testing {
namespace {

// Scores and counts far past any real run (a damaged or hand-edited file) read as a billion, are
// drawn as such, and what the rooms save back is that, not the huge value.
TEST(ResultRoom, HugeScoresAndCountsAreClampedWhereTheyAreRead) {
  for (const songgame::SongRow& song : songgame::songRows()) {
    const songgame::ResultRow& r = songgame::resultRow(song.oda);
    std::vector<ShellWorld::File> files = {{"Settings3.ini", "Score", "Score2", 1e19},
                                           {r.bestFile, "Score", "Score2", 1e308}};
    // The counters are damaged together with the scores, because the rooms read and raise them at
    // their start and would save a huge value back.
    for (const char* counter :
         {"ranklar.ini", "benefk.ini", "orgfank.ini", "basarim1.ini", "basarim2.ini", "basarim3.ini",
          "basarim4.ini", "basarim5.ini", "basarim6.ini", "basarim7.ini"})
      files.push_back({counter, "Score", "Score2", 1e308});
    ShellWorld w(song.resultRoom, {}, files);
    w.frames(3);
    EXPECT_EQ(w.globals().skor, 1e9) << song.resultRoom;
    EXPECT_EQ(w.globals().*r.best, 1e9) << song.resultRoom;
    for (const std::string& line : w.logged("ini ")) {
      const double saved = std::stod(line.substr(line.rfind(' ') + 1));
      // The extra one allows for a counter that is cut to a billion when read and then raised by
      // one for this visit.
      EXPECT_LE(saved, 1e9 + 1) << song.resultRoom << ": " << line;
    }
  }
}

}  // namespace
}  // namespace velmo::testing

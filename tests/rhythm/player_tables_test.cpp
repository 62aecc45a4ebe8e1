// The rhythm players as data: which player each favourite id starts, the tempo table, and that every
// sound the players start is one the catalogues can play.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/asset_paths.hpp"
#include "platform/audio/sound_catalogue.hpp"
#include "rhythm/players/rhythm_forms.hpp"
#include "rhythm/players/tempo_table.hpp"

namespace velmo::rhythm {
namespace {

TEST(FavouriteIdTest, StartsThePlayerOfTheListEntry) {
  const struct {
    // Ids 71 and 72 cross over: 71 starts the player of style 2 in bank H and 72 that of style 1.
    // The list-only players then run on over a gap in the ids: 79 and 80 give numbers 2 and 3, and
    // 181 picks up at 4, so from there the number is the id less 177, up to 198 and 21. Ids inside
    // the gap, past either end or between whole numbers give an empty name.
    double id;
    const char* player;
  } cases[] = {{1, "aa_1"},   {10, "aa_10"},   {11, "aa_1b"},   {40, "aa_10d"},   {50, "aa_10e"},
               {51, "aa_1f"}, {70, "aa_10g"},  {71, "aa_2h"},   {72, "aa_1h"},    {73, "aa_3h"},
               {78, "aa_8h"}, {79, "aa_8h_2"}, {80, "aa_8h_3"}, {181, "aa_8h_4"}, {198, "aa_8h_21"},
               {0, ""},       {81, ""},        {180, ""},       {199, ""},        {1.5, ""}};
  for (const auto& c : cases) EXPECT_EQ(playerForFavouriteId(c.id), c.player) << c.id;
}

TEST(FavouriteIdTest, EveryRhythmIdHasExactlyOnePlayerAndNoButtonOnlyFormHasOne) {
  std::set<std::string> players;
  for (double id = 1; id <= 198; ++id) {
    std::string_view p = playerForFavouriteId(id);
    const bool rhythmId = id <= 80 || id >= 181;
    EXPECT_EQ(!p.empty(), rhythmId) << id;
    if (!p.empty()) {
      // The insert fails if an earlier id already gave this player, so two favourites can't share
      // one.
      EXPECT_TRUE(players.insert(std::string(p)).second) << id;
    }
  }
  // Ids 1 to 80 give 80 players and 181 to 198 give 18 more.
  EXPECT_EQ(players.size(), 98u);
  EXPECT_EQ(players.count("aa_9h") + players.count("aa_10h"), 0u);
}

TEST(StyleTableTest, NamesTheFormOfEachStyleInEachBank) {
  EXPECT_EQ(styleFormOf(1, 1), "aa_1");
  EXPECT_EQ(styleFormOf(7, 3), "aa_7c");
  EXPECT_EQ(styleFormOf(10, 6), "aa_10f");
  EXPECT_EQ(styleFormOf(9, 8), "aa_9h");
  EXPECT_EQ(styleFormOf(10, 8), "aa_10h");
  // The bank is passed as a double, so a value between two banks must miss just as one outside 1
  // to 8 does.
  for (double bank : {0.0, 9.0, 2.5}) EXPECT_EQ(styleFormOf(1, bank), "") << bank;
  // Every cell of the table is a registered form of that style.
  for (int style = 1; style <= kStyleCount; ++style)
    for (int bank = 1; bank <= kBankCount; ++bank) {
      const Form* f = findForm(styleFormOf(style, bank));
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->style, style);
      EXPECT_EQ(f->bank, bank);
    }
}

TEST(StyleTableTest, ListOnlyPlayersGoBackToTheButtonOfTheirNumber) {
  const struct {
    // The number after the last underscore wraps in tens: 10 stays 10, 11 goes back to 1, 20 to 10
    // and 21 to 1.
    const char* player;
    int style;
  } cases[] = {{"aa_8h_2", 2}, {"aa_8h_10", 10}, {"aa_8h_11", 1}, {"aa_8h_20", 10}, {"aa_8h_21", 1}};
  for (const auto& c : cases) EXPECT_EQ(findForm(c.player)->style, c.style) << c.player;
}

TEST(TempoTableTest, NineStepsHaveARateAndEveryOtherValueKeepsTheRate) {
  const struct {
    double step;
    double rate;  // 0: no rate
  } cases[] = {{-3, 0.6}, {-2, 0.8}, {-1, 0.9}, {0, 1.0}, {1, 1.1}, {2, 1.2}, {3, 1.3},
               {4, 1.4},  {5, 1.5},  {-4, 0},   {0.5, 0}, {6, 0},   {8, 0},   {-5, 0}};
  for (const auto& c : cases) {
    // No step has the rate 7, so finding it again after the call shows that a step without a rate
    // left the caller's value alone.
    double rate = 7;
    EXPECT_EQ(tempoRate(c.step, rate), c.rate != 0) << c.step;
    EXPECT_DOUBLE_EQ(rate, c.rate != 0 ? c.rate : 7) << c.step;
  }
}

TEST(PlayerSoundsTest, EveryLoopAndOneShotIsCatalogued) {
  audio::SoundCatalogue catalogue;
  std::string error;
  ASSERT_TRUE(catalogue.loadDirectory(app::assetDirectory() + "/sounds", &error)) << error;
  for (const Form& f : rhythmForms()) {
    // A form without a player has no sounds to look up.
    if (!f.player) continue;
    const audio::CatalogueEntry* loop = catalogue.find(f.player->loop);
    ASSERT_NE(loop, nullptr) << f.player->loop;
    EXPECT_EQ(loop->kind, audio::SampleKind::Loop) << f.player->loop;
    // The volume and bass knobs act on the Rhythm group, so a loop filed under Notes would ignore
    // both.
    EXPECT_EQ(loop->group, audio::GainGroup::Rhythm) << f.player->loop;
    // A one-shot with a null sound is an empty slot and is passed over.
    for (const OneShot& s : {f.player->first[0], f.player->first[1], f.player->then}) {
      if (s.sound) {
        EXPECT_NE(catalogue.find(s.sound), nullptr) << s.sound;
      }
    }
  }
}

}  // namespace
}  // namespace velmo::rhythm

// The rhythm sound bank: every loop the rhythm players and the variation buttons play, and every sound the
// accent, effect and favourite pads start, is catalogued in the rhythm group; each loop is in the meter its
// rhythm's title gives; the three classic variations of a rhythm are one groove made sparser and busier.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "rhythm_bank_rows.hpp"

namespace velmo::bake {
namespace {

struct MeterCase {
  const char* meter;
  int beatsPerBar;
  int beatUnit;
  std::vector<std::string> loops;
};

const std::vector<MeterCase> kMeters = {
    {"2/4",
     2,
     4,
     {"snd_CarEngine", "sound1",       "ritim3",   "ritim4",       "ritim5",         "ritim6c",
      "ritim7c",       "ritim8c",      "ritim4e",  "ritim5e",      "yeni4a",         "yeni4b",
      "yeni4c",        "oy1",          "oy3",      "oy2",          "poppo",          "pop24",
      "zpop",          "turtur",       "bayon",    "davul_halayi", "grani_ritim",    "yeni2_4",
      "pop2",          "ritim_2_4_80", "arkara_1", "super_halay",  "ritim_2_4_kisa", "ritim_2_4_tr_kisa",
      "ritim_halay_2", "ritim_grani_2"}},
    {"4/4",
     4,
     4,
     {"ritim6",
      "ritim7",
      "ritim8",
      "ritim9",
      "ritim10",
      "snd_CarEngineb",
      "sound1b",
      "ritim3b",
      "ritim4b",
      "ritim5b",
      "ritim6b",
      "ritim7b",
      "ritim8b",
      "ritim9b",
      "ritim10b",
      "ritim9c",
      "ritim10c",
      "snd_CarEngined",
      "sound1d",
      "ritim3d",
      "ritim4d",
      "ritim5d",
      "ritim6d",
      "ritim7d",
      "ritim8d",
      "ritim9d",
      "ritim10d",
      "snd_CarEnginee",
      "sound1e",
      "ritim3e",
      "ritim6e",
      "yk1",
      "yk2",
      "yk3",
      "wah1",
      "wah2",
      "wah3",
      "buk1",
      "buk2",
      "buk3",
      "sira1",
      "sira2",
      "sira3",
      "we1",
      "we2",
      "we3",
      "or1",
      "or2",
      "or3",
      "cak1",
      "cak2",
      "cak3",
      "agir",
      "vatte",
      "arabic44",
      "turku58",
      "kasiko1",
      "oryantal_rit",
      "uzun",
      "rock_90_kisa",
      "ritim_4_4_kisa",
      "slow_90_kisa",
      "ritim_4_4_arabesk_kisa",
      "ritim_4_4_duble_kisa",
      "ritim_slow_2",
      "ciftetelli_kisa",
      "ritim_oryantal",
      "ritim_cifte_2",
      "elektro_pop"}},
    {"9/8 (2+2+2+3)",
     9,
     8,
     {"snd_CarEnginec", "sound1c", "ritim3c", "ritim4c", "ritim5c", "ritim7e", "ritim8e", "ankaram",
      "topal"}},
    {"3/8", 3, 8, {"ritim9e"}},
    {"5/8", 5, 8, {"ritim_5_8_kisa"}},
    {"6/8", 6, 8, {"az1", "az2", "az3", "azeri68"}},
    {"7/8", 7, 8, {"ritim10e"}},
};

using RhythmBankTest = RhythmBankRows;

TEST_F(RhythmBankTest, EveryLoopIsCataloguedAsARhythmLoopInItsTitlesMeter) {
  for (const auto& meter : kMeters) {
    for (const auto& name : meter.loops) {
      SCOPED_TRACE(name + " in " + meter.meter);
      ASSERT_TRUE(rows_.count(name));
      const SoundRow& row = rows_.at(name);
      EXPECT_EQ(row.kind, SoundKind::loop);
      EXPECT_EQ(row.group, "rhythm");
      RhythmPattern read = pattern(name);
      EXPECT_EQ(read.beatsPerBar, meter.beatsPerBar);
      EXPECT_EQ(read.beatUnit, meter.beatUnit);
    }
  }
}

TEST_F(RhythmBankTest, EveryPadSoundIsCataloguedInTheRhythmGroup) {
  for (const char* name :
       {"bass1",  "bass2",  "bass3",    "dar1",    "dar2",      "dar3",    "dar4",
        "crash1", "clap",   "dav_i_fa", "zillers", "isliko1",   "isliko2", "zilgit1",
        "Alla",   "teytey", "ohhh",     "hahah",   "heyheyhey", "viy",     "grani_giris"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(rows_.count(name));
    EXPECT_NE(rows_.at(name).kind, SoundKind::loop) << "a pad sound plays once";
  }
  for (const char* name : {"Alla", "teytey", "ohhh", "hahah", "heyheyhey", "viy", "zilgit1"})
    EXPECT_EQ(rows_.at(name).kind, SoundKind::shout) << name;
}

// Hits of every track, counted: a sparser variation strikes less, a busier one more.
std::size_t hitCount(const RhythmPattern& pattern) {
  std::size_t hits = 0;
  for (const auto& track : pattern.tracks) hits += track.hits.size();
  return hits;
}

TEST_F(RhythmBankTest, ClassicVariationsAreOneGrooveSparserAndBusier) {
  // Button 1, 2 and 3 of each classic rhythm; the fifth row runs crosswise.
  const std::vector<std::vector<std::string>> rows = {
      {"yk1", "yk2", "yk3"},    {"yeni4a", "yeni4b", "yeni4c"}, {"wah1", "wah2", "wah3"},
      {"buk1", "buk2", "buk3"}, {"oy1", "oy3", "oy2"},          {"sira1", "sira2", "sira3"},
      {"we1", "we2", "we3"},    {"az1", "az2", "az3"},          {"or1", "or2", "or3"},
      {"cak1", "cak2", "cak3"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row[1]);
    RhythmPattern sparse = pattern(row[0]), main = pattern(row[1]), busy = pattern(row[2]);
    EXPECT_EQ(sparse.loopFrames(), main.loopFrames());
    EXPECT_EQ(busy.loopFrames(), main.loopFrames());
    EXPECT_EQ(sparse.beatsPerBar, main.beatsPerBar);
    EXPECT_EQ(busy.beatsPerBar, main.beatsPerBar);
    EXPECT_LT(hitCount(sparse), hitCount(main));
    EXPECT_LT(hitCount(main), hitCount(busy));
  }
}

}  // namespace
}  // namespace velmo::bake

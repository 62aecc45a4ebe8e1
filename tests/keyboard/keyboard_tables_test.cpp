// The note tables against what the voice tables say of themselves: their block counts, which layers are
// monophonic and how large their stop sets are, the la' of every voice, and the keys that break the
// prefix rule. The expectations are written from the voice tables, not read back from ours.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "keyboard/key_codes.hpp"
#include "keyboard/voice_tables.hpp"

namespace velmo::keyboard {
namespace {

const NoteTable* tableFor(int voice) {
  for (const NoteTable* t : {&whiteVoiceTable(), &mixedVoiceTable(), &newVoiceTable()})
    if (t->covers(voice)) return t;
  return nullptr;
}

const NoteBlock* blockOf(int voice, int layer, int code) {
  for (const NoteBlock& b : tableFor(voice)->blocksOf(voice))
    if (b.layer == layer && b.code == code) return &b;
  return nullptr;
}

bool stops(const NoteBlock& b, const std::string& sample) {
  return b.stopSet && std::find(b.stopSet->begin(), b.stopSet->end(), sample) != b.stopSet->end();
}

const std::set<int> kLayered = {26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};

TEST(NoteTables, HoldTheBlockCountsOfTheirVoiceTables) {
  struct Row {
    const NoteTable& table;
    int first, last;
    std::size_t blocks;
  };
  for (const Row& r : {Row{whiteVoiceTable(), 1, 31, 481}, Row{mixedVoiceTable(), 32, 40, 208},
                       Row{newVoiceTable(), 41, 50, 130}}) {
    EXPECT_EQ(r.table.firstVoice(), r.first);
    EXPECT_EQ(r.table.lastVoice(), r.last);
    EXPECT_EQ(r.table.blocks().size(), r.blocks) << "voices " << r.first << ".." << r.last;
  }
  EXPECT_FALSE(whiteVoiceTable().covers(0));
  EXPECT_FALSE(newVoiceTable().covers(51));
}

// Every pair of code and voice has one block per layer, and a voice's blocks run layer by layer in key
// order (which decides the surviving note and `yanki`).
TEST(NoteTables, EveryCodeOfEveryVoiceHasItsBlocksInRunOrder) {
  for (int voice = 1; voice <= 50; ++voice) {
    int layers = kLayered.count(voice) ? 2 : 1;
    auto blocks = tableFor(voice)->blocksOf(voice);
    ASSERT_EQ(blocks.size(), static_cast<std::size_t>(13 * layers)) << "voice " << voice;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      EXPECT_EQ(blocks[i].voice, voice);
      EXPECT_EQ(blocks[i].layer, static_cast<int>(i / 13)) << "voice " << voice;
      EXPECT_EQ(blocks[i].code, kKeyOrder[i % 13]) << "voice " << voice;
      EXPECT_FALSE(blocks[i].sample.empty());
    }
  }
  EXPECT_EQ((std::vector<int>(kKeyOrder.begin(), kKeyOrder.end())),
            (std::vector<int>{96, 37, 38, 40, 101, 39, 97, 98, 99, 100, 102, 103, 104}));
}

// The stop-set size of each layer (0: polyphonic), as the voice tables give it; every voice not listed
// is polyphonic in all its layers.
TEST(NoteTables, MonophonicLayersAreExactlyThoseListed) {
  const std::map<int, std::vector<std::size_t>> monophonic = {
      {1, {13}},      {2, {13}},     {3, {13}},     {4, {13}},      {11, {13}},     {13, {12}},
      {15, {13}},     {17, {12}},    {18, {12}},    {19, {12}},     {20, {12}},     {22, {12}},
      {24, {12}},     {26, {0, 13}}, {27, {0, 13}}, {28, {12, 0}},  {29, {12, 13}}, {30, {13, 13}},
      {31, {13, 13}}, {33, {0, 13}}, {34, {13, 0}}, {35, {13, 13}}, {37, {13, 0}},  {38, {13, 13}},
      {42, {8}},      {43, {8}},     {48, {12}},    {50, {12}},
  };
  for (int voice = 1; voice <= 50; ++voice) {
    int layers = kLayered.count(voice) ? 2 : 1;
    for (int layer = 0; layer < layers; ++layer) {
      auto it = monophonic.find(voice);
      std::size_t expected = it == monophonic.end() ? 0 : it->second[static_cast<std::size_t>(layer)];
      for (int code : kKeyOrder) {
        const NoteBlock* b = blockOf(voice, layer, code);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->stopSet ? b->stopSet->size() : 0, expected)
            << "voice " << voice << " layer " << layer << " code " << code;
      }
    }
  }
}

// A stop set of 13 or 12 is every sample the set's own keys play; the la' that a set borrows from
// another is never in it.
TEST(NoteTables, StopSetsHoldTheSetsOwnNotesAndNoBorrowedLa) {
  // The la' of every voice (of both layers for the layered ones, taken from their plain sets), and
  // whether it is borrowed from another set.
  struct La2 {
    std::string sample;
    bool borrowed;
  };
  std::map<int, La2> la2 = {
      {1, {"kavaki_la", false}}, {2, {"meyi_la", false}},   {3, {"zi_la", false}},
      {4, {"neyi_la", false}},   {5, {"e_la", false}},      {6, {"sazi_la", false}},
      {7, {"kanuni_la", false}}, {8, {"kemi_la", false}},   {9, {"kanuni_la", true}},
      {10, {"udi_la", false}},   {11, {"akei_la", false}},  {12, {"maci_la", false}},
      {13, {"e_la", true}},      {14, {"e_la", true}},      {15, {"kemanincela", false}},
      {16, {"kemi_la", true}},   {17, {"kanuni_la", true}}, {18, {"ei_la", true}},
      {19, {"neyi_la", true}},   {20, {"maci_la", true}},   {21, {"mac_la", true}},
      {22, {"ei_la", true}},     {23, {"kemi_la", true}},   {24, {"e_la", true}},
      {25, {"e_la", true}},      {39, {"maci_la", true}},   {40, {"maci_la", true}},
      {50, {"amana", false}},
  };
  for (int v = 41; v <= 49; ++v) la2[v] = {"e_la", true};
  const std::map<int, std::pair<int, int>> layers = {
      {26, {5, 15}}, {27, {23, 1}},  {28, {22, 14}}, {29, {18, 4}}, {30, {2, 15}},
      {31, {15, 1}}, {32, {10, 12}}, {33, {5, 3}},   {34, {15, 7}}, {35, {4, 15}},
      {36, {5, 23}}, {37, {1, 5}},   {38, {3, 4}}};

  for (int voice = 1; voice <= 50; ++voice) {
    auto layered = layers.find(voice);
    for (int layer = 0; layer < (layered == layers.end() ? 1 : 2); ++layer) {
      int setOf =
          layered == layers.end() ? voice : (layer == 0 ? layered->second.first : layered->second.second);
      const La2& expected = la2.at(setOf);
      const NoteBlock* la = blockOf(voice, layer, kLa2);
      EXPECT_EQ(la->sample, expected.sample) << "voice " << voice << " layer " << layer;
      if (!la->stopSet || voice == 42 || voice == 43 || voice == 50) continue;  // listed stop sets
      std::set<std::string> played;
      for (int code : kKeyOrder)
        if (code != kLa2 || !expected.borrowed) played.insert(blockOf(voice, layer, code)->sample);
      EXPECT_EQ(std::set<std::string>(la->stopSet->begin(), la->stopSet->end()), played)
          << "voice " << voice << " layer " << layer;
    }
    if (!la2.count(voice) || !la2.at(voice).borrowed) continue;
    for (const NoteBlock& b : tableFor(voice)->blocksOf(voice)) {
      EXPECT_FALSE(stops(b, la2.at(voice).sample)) << "voice " << voice << " code " << b.code;
    }
  }
}

// The keys that break the prefix rule, and a neighbour of each that keeps it.
TEST(NoteTables, PlayEveryExceptionOfTheVoiceTables) {
  struct Row {
    int voice, layer, code;
    const char* sample;
  };
  const Row rows[] = {
      // Voice 5: only do' has an upper recording; the upper keys and la' replay the low notes.
      {5, 0, kDo2, "ei_do"},
      {5, 0, kRe2, "e_re"},
      {5, 0, kMi2, "e_mi"},
      {5, 0, kFa2, "e_fa"},
      {5, 0, kSol2, "e_sol"},
      {5, 0, kLa, "e_la"},
      {9, 0, kDo2, "pi_ince_do"},
      {10, 0, kMi, "ud_mi"},
      {10, 0, kRe, "udk_re"},
      {10, 0, kMi2, "udi_mi"},
      // Voice 15, named note by note.
      {15, 0, kDo, "kelmankalindo"},
      {15, 0, kRe, "kelmankalinre"},
      {15, 0, kMi, "kemankalinmi"},
      {15, 0, kFa, "kemankalinfa"},
      {15, 0, kSol, "kelamkalinsol"},
      {15, 0, kLa, "kemankalinla"},
      {15, 0, kSi, "kemankalinsi"},
      {15, 0, kDo2, "kemanincedo"},
      {15, 0, kRe2, "kemanincere"},
      {15, 0, kMi2, "kemanincemi"},
      {15, 0, kFa2, "kemanincefa"},
      {15, 0, kSol2, "kemanincesol"},
      {16, 0, kDo2, "q_do"},
      {16, 0, kSol2, "q_sol"},
      {21, 0, kLa2, "mac_la"},
      {25, 0, kDo2, "es_ince_do"},
      // Voice 26's first layer plays the low do on do'; the layered voices 33, 36, 37 keep ei_do.
      {26, 0, kDo2, "e_do"},
      {26, 0, kRe2, "e_re"},
      {26, 1, kDo2, "kemanincedo"},
      {33, 0, kDo2, "ei_do"},
      {36, 0, kDo2, "ei_do"},
      {37, 1, kDo2, "ei_do"},
      {32, 0, kSol2, "udi_sol"},
      {32, 1, kSol2, "maci_sol"},
      {32, 0, kMi, "ud_mi"},
      {39, 0, kDo, "aa_do"},
      {40, 0, kDo2, "ezl_ince_do"},
      {42, 0, kDo2, "zur_do"},
      {42, 0, kRe2, "zur_re"},
      {42, 0, kSol2, "zur_sol"},
      {43, 0, kDo2, "doki_do"},
      {43, 0, kRe2, "dok_re"},
      {45, 0, kDo2, "di_do"},
      {45, 0, kFa2, "d_fa"},
      {46, 0, kDo2, "ssi_do"},
      {46, 0, kSol2, "ss_sol"},
      {44, 0, kSol2, "kani_sol"},
      {48, 0, kSol2, "uhi_sol"},
  };
  for (const Row& r : rows) {
    const NoteBlock* b = blockOf(r.voice, r.layer, r.code);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->sample, r.sample) << "voice " << r.voice << " layer " << r.layer << " code " << r.code;
  }
  // The stop sets that are not made of the keys' own samples.
  EXPECT_TRUE(stops(*blockOf(42, 0, kDo), "zuri_do"));
  EXPECT_TRUE(stops(*blockOf(43, 0, kDo), "doki_do"));
  EXPECT_FALSE(stops(*blockOf(42, 0, kLa2), "e_la"));
}

TEST(NoteTables, TheDrumKitSpreadsItsHitsAndCutsTheGSet) {
  const std::map<int, const char*> hits = {{kDo, "tekno1"}, {kRe, "tekno2"}, {kMi, "bass1"},  {kFa, "bass2"},
                                           {kMi2, "amana"}, {kSol, "bass3"}, {kLa, "crash1"}, {kSi, "dav_do"},
                                           {kDo2, "dar1"},  {kRe2, "dar2"},  {kFa2, "dar3"},  {kSol2, "dar4"},
                                           {kLa2, "amana"}};
  const std::vector<std::string> gSet = {"g_do", "g_re",  "g_mi",  "g_fa",  "g_sol", "g_la",
                                         "g_si", "gi_do", "gi_re", "gi_mi", "gi_fa", "gi_sol"};
  for (const auto& [code, sample] : hits) {
    const NoteBlock* b = blockOf(50, 0, code);
    EXPECT_EQ(b->sample, sample);
    std::vector<std::string> expected = gSet;
    if (code == kRe2) expected[0] = "dar2";
    ASSERT_TRUE(b->stopSet);
    EXPECT_EQ(std::set<std::string>(b->stopSet->begin(), b->stopSet->end()),
              std::set<std::string>(expected.begin(), expected.end()))
        << "code " << code;
  }
}

TEST(NoteTables, OnlyVoice25KeepsYanki) {
  for (int voice = 1; voice <= 50; ++voice)
    for (const NoteBlock& b : tableFor(voice)->blocksOf(voice))
      EXPECT_EQ(b.writesYanki, voice != 25) << "voice " << voice;
}

}  // namespace
}  // namespace velmo::keyboard

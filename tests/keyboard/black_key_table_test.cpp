// The black-key table against the rules it was written by: where the 1.04 raise falls, how many blocks
// each voice has and in which order they run, and that every cell replays the white note below it in
// the same voice and layer, with the same stop set, wherever no exception is listed.

#include "keyboard/black_key_table.hpp"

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

constexpr int kDoSharp = 112, kSolSharp = 115, kUpperDoSharp = 117;

bool in(int voice, std::initializer_list<int> voices) {
  return std::find(voices.begin(), voices.end(), voice) != voices.end();
}

// The raise each block should carry, by the rule of each voice range.
double expectedRaise(const NoteBlock& b) {
  bool low = false;
  if (b.voice <= 25) {
    low = (b.code == kSolSharp && !in(b.voice, {7, 16, 25})) ||
          (b.code == kDoSharp && in(b.voice, {2, 11, 13, 25})) ||
          (b.code == kUpperDoSharp && in(b.voice, {17, 22, 24, 25}));
  } else if (b.voice <= 38) {
    low = (b.code == kSolSharp && !(b.voice == 34 && b.layer == 0)) ||
          (b.code == kDoSharp && b.voice == 30 && b.layer == 0) ||
          (b.code == kUpperDoSharp && b.voice == 28 && b.layer == 0);
  } else {
    low = b.code == kSolSharp;
  }
  return low ? kBlackLowRaise : kBlackRaise;
}

TEST(BlackKeyTable, EveryBlockCarriesTheRaiseOfItsVoicesRule) {
  int lowInPlainVoices = 0;
  for (const NoteBlock& b : blackKeyTable().blocks()) {
    EXPECT_EQ(b.rate, expectedRaise(b)) << "voice " << b.voice << " layer " << b.layer << " code " << b.code;
    if (b.voice <= 25 && b.rate == kBlackLowRaise) ++lowInPlainVoices;
  }
  EXPECT_EQ(lowInPlainVoices, 30);
}

TEST(BlackKeyTable, EveryVoiceHasNineBlocksPerLayerInKeyOrderAndEveryBlockWritesYanki) {
  std::map<std::string, int> blocksPerRange;
  for (int voice = 1; voice <= 50; ++voice) {
    auto blocks = blackKeyTable().blocksOf(voice);
    const int layers = voice >= 26 && voice <= 38 ? 2 : 1;
    ASSERT_EQ(blocks.size(), 9u * static_cast<std::size_t>(layers)) << voice;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      EXPECT_EQ(blocks[i].code, kBlackKeys[i % 9]) << voice;
      EXPECT_EQ(blocks[i].layer, static_cast<int>(i / 9)) << voice;
      EXPECT_TRUE(blocks[i].writesYanki) << voice;
      EXPECT_FALSE(blocks[i].sample.empty()) << voice;
    }
    blocksPerRange[voice <= 25 ? "1-25" : voice <= 38 ? "26-38" : "39-50"] += static_cast<int>(blocks.size());
  }
  EXPECT_EQ(blocksPerRange, (std::map<std::string, int>{{"1-25", 225}, {"26-38", 234}, {"39-50", 108}}));
}

// The white key each black key stands above.
int whiteBelow(int blackCode) {
  constexpr int below[] = {kDo, kRe, kFa, kSol, kLa, kDo2, kRe2, kFa2, kSol2};
  return below[blackCode - kDoSharp];
}

const NoteTable& whiteTableOf(int voice) {
  return voice <= 31 ? whiteVoiceTable() : voice <= 40 ? mixedVoiceTable() : newVoiceTable();
}

std::set<std::string> names(const StopSet& set) {
  return set ? std::set<std::string>(set->begin(), set->end()) : std::set<std::string>{};
}

struct Exception {
  int voice;
  int layer;               // -1 for every layer
  std::vector<int> codes;  // empty for every key
};

// The cells that do not replay the white note below them.
const std::vector<Exception> kNotTheWhiteNote = {
    {7, -1, {}},               // the kanun's other recordings
    {34, 0, {}},               // the same, in voice 34's kanun layer
    {10, -1, {120}},           // sol'# plays saz's upper sol
    {26, 1, {117}},            // do'# plays the upper do, the white do' the low one
    {33, 0, {118, 119, 120}},  // upper recordings no white key of voice 33 plays
    {43, -1, {117}},
    {45, -1, {117}},
    {46, -1, {117}},  // do'# replays the low do
    {50, -1, {}},     // drum hits of its own
};

bool listed(const NoteBlock& b) {
  return std::any_of(kNotTheWhiteNote.begin(), kNotTheWhiteNote.end(), [&](const Exception& e) {
    return e.voice == b.voice && (e.layer < 0 || e.layer == b.layer) &&
           (e.codes.empty() || std::find(e.codes.begin(), e.codes.end(), b.code) != e.codes.end());
  });
}

// Where the white keys' stop set holds more than the black keys': voice 11's white keys also cut their
// own upper la, which no black key plays; voice 20's black keys leave do ringing, the white keys do not.
const std::map<int, std::set<std::string>> kOnlyTheWhiteKeysStop = {{11, {"akei_la"}}, {20, {"aa_do"}}};

TEST(BlackKeyTable, CellsReplayTheWhiteNoteBelowWithItsLayersStopSet) {
  for (const NoteBlock& b : blackKeyTable().blocks()) {
    if (listed(b)) continue;
    auto whites = whiteTableOf(b.voice).blocksOf(b.voice);
    // The white layer that plays this sample on the key below (layers are matched by their samples:
    // the two tables need not put a voice's layers in the same order).
    auto white = std::find_if(whites.begin(), whites.end(), [&](const NoteBlock& w) {
      return w.code == whiteBelow(b.code) && w.sample == b.sample;
    });
    ASSERT_NE(white, whites.end()) << "voice " << b.voice << " code " << b.code << " plays " << b.sample;
    std::set<std::string> stops = names(b.stopSet);
    if (auto more = kOnlyTheWhiteKeysStop.find(b.voice); more != kOnlyTheWhiteKeysStop.end())
      stops.insert(more->second.begin(), more->second.end());
    EXPECT_EQ(stops, names(white->stopSet)) << "voice " << b.voice << " code " << b.code;
  }
}

TEST(BlackKeyTable, ListedExceptionsReallyDifferFromTheWhiteNote) {
  // Guards the exception list itself: a listed cell that does replay the white note is a stale entry.
  for (const NoteBlock& b : blackKeyTable().blocks()) {
    if (!listed(b)) continue;
    for (const NoteBlock& w : whiteTableOf(b.voice).blocksOf(b.voice)) {
      if (w.code == whiteBelow(b.code) && w.layer == b.layer) {
        EXPECT_NE(w.sample, b.sample) << "voice " << b.voice << " code " << b.code;
      }
    }
  }
}

}  // namespace
}  // namespace velmo::keyboard

// The rhythm loops play the usul their titles name: the dums and teks of its cycle where the usul puts them,
// in the pattern and in the baked sound, ornaments and fills only added around them; and every bar of every
// loop opens on a dum.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rhythm_bank_rows.hpp"
#include "support/wav_file.hpp"

namespace velmo::bake {
namespace {

// The drum tracks that strike a dum (the low stroke: darbuka dum, davul tokmak, the kit's kicks, the frame
// drum's low stroke) and those that strike a tek (the high dry ones).
const std::set<std::string> kDumTracks = {"dum", "davul", "kick", "bkick", "ekick", "def"};
const std::set<std::string> kTekTracks = {"tek", "cubuk", "snare", "clap", "eclap",
                                          "ka",  "slap",  "kasik", "snap", "brush"};
// A stroke this strong or more belongs to the usul's skeleton; softer ones are ghost strokes, ornaments.
constexpr int kSkeletonVelocity = (127 * 5 + 4) / 9;

// A cycle in units (eighths of 4/4, sixteenths of 2/4, eighths of the aksak meters): where its dums must
// fall, where else they may (nowhere, for a named usul), and where its teks must fall.
struct Usul {
  const char* name;
  int units;  // over the whole cycle
  int bars;   // the cycle spans
  std::set<int> dums, teks, otherDums;
  std::vector<std::string> loops;
};

const std::vector<Usul> kUsuls = {
    {"maqsum D T . T D . T .",
     8,
     1,
     {0, 4},
     {1, 3, 6},
     {},
     {"ritim6", "ritim8", "ritim9d", "snd_CarEnginee", "ritim6e", "buk1", "buk2", "buk3", "arabic44",
      "kasiko1", "ritim_oryantal"}},
    {"baladi D D . T D . T .", 8, 1, {0, 1, 4}, {3, 6}, {}, {"ritim7", "sound1e"}},
    {"saidi D T . D D . T .", 8, 1, {0, 3, 4}, {1, 6}, {}, {"ritim3e", "or1", "or2", "or3"}},
    {"malfuf D . . T . . T .", 8, 1, {0}, {3, 6}, {}, {"ritim3", "ritim5e"}},
    {"ayyub D . . k D . T .", 8, 1, {0, 4}, {6}, {}, {"ritim4", "ritim4e"}},
    {"ciftetelli D . . T . . T . | D . D . T . . .",
     16,
     2,
     {0, 8, 10},
     {3, 6, 12},
     {},
     {"snd_CarEngined", "sound1d", "ritim3d", "ritim4d", "ritim5d", "agir", "ciftetelli_kisa",
      "ritim_cifte_2"}},
    {"vahde D . . . T . . .",
     8,
     1,
     {0},
     {4},
     {},
     {"snd_CarEngineb", "sound1b", "ritim3b", "ritim4b", "ritim5b", "ritim6b", "ritim7b", "ritim8b",
      "ritim9b", "ritim10b", "wah1", "wah2", "wah3", "vatte"}},
    {"9/8 2+2+2+3, dums on the groups' starts",
     9,
     1,
     {0},
     {},
     {2, 4, 6},
     {"snd_CarEnginec", "sound1c", "ritim3c", "ritim4c", "ritim5c", "ritim7e", "ritim8e", "ankaram",
      "topal"}},
    {"7/8 2+2+3", 7, 1, {0}, {}, {2, 4}, {"ritim10e"}},
    {"6/8 3+3", 6, 1, {0}, {}, {3}, {"az1", "az2", "az3", "azeri68"}},
    {"5/8 3+2", 5, 1, {0}, {}, {3}, {"ritim_5_8_kisa"}},
};

std::string trackKind(const std::string& name) {
  return name.substr(0, name.find('_'));
}

// The skeleton's stroke cells of a loop, from its pattern.
struct Strokes {
  std::set<std::size_t> dums, teks;
};

Strokes strokesOf(const RhythmPattern& pattern) {
  Strokes strokes;
  for (const auto& track : pattern.tracks) {
    if (!track.notes.empty()) continue;  // a bass or chord track
    bool dum = kDumTracks.count(trackKind(track.name)) > 0, tek = kTekTracks.count(trackKind(track.name)) > 0;
    for (const auto& hit : track.hits) {
      if (hit.velocity < kSkeletonVelocity) continue;
      if (dum) strokes.dums.insert(hit.cell);
      if (tek) strokes.teks.insert(hit.cell);
    }
  }
  return strokes;
}

// How strongly each cell's start rises in one band: the RMS of the 15 ms after it less that of the 15 ms
// before, over a band made of two one-pole filters run twice round the loop (its filters start as they are at
// the seam), scaled to the loop's strongest rise.
std::vector<double> onsets(const std::vector<float>& mono, const RhythmPattern& pattern, double hz,
                           bool high) {
  std::vector<double> band(mono.begin(), mono.end());
  for (int pole = 0; pole < 2; ++pole) {
    double a = std::exp(-2 * 3.141592653589793 * hz / kSampleRate), y = 0;
    std::vector<double> out(band.size());
    for (int lap = 0; lap < 2; ++lap)
      for (std::size_t i = 0; i < band.size(); ++i) {
        y = (1 - a) * band[i] + a * y;
        out[i] = high ? band[i] - y : y;
      }
    band = out;
  }
  std::size_t n = band.size(), span = kSampleRate * 15 / 1000;
  std::vector<double> rise(pattern.cells());
  for (std::size_t cell = 0; cell < rise.size(); ++cell) {
    double before = 0, after = 0;
    std::size_t at = cell * pattern.cellFrames();
    for (std::size_t i = 0; i < span; ++i) {
      after += band[(at + i) % n] * band[(at + i) % n];
      before += band[(at + n - 1 - i) % n] * band[(at + n - 1 - i) % n];
    }
    rise[cell] = std::sqrt(after / static_cast<double>(span)) - std::sqrt(before / static_cast<double>(span));
  }
  double top = *std::max_element(rise.begin(), rise.end());
  for (auto& r : rise) r = top > 0 ? r / top : 0;
  return rise;
}

class UsulTest : public RhythmBankRows {
 protected:
  std::vector<float> baked(const std::string& loop) {
    AudioBuffer audio;
    int rate = 0;
    std::string error;
    EXPECT_TRUE(readWav(app::bakedDirectory() + "/sounds/" + loop + ".wav", audio, &rate, &error)) << error;
    return mixToMono(audio);
  }
};

TEST_F(UsulTest, NamedUsulsHaveTheirDumsAndTeksInPlaceInEveryCycle) {
  for (const auto& usul : kUsuls) {
    for (const auto& name : usul.loops) {
      SCOPED_TRACE(name + " plays " + usul.name);
      ASSERT_TRUE(rows_.count(name));
      RhythmPattern read = pattern(name);
      std::size_t cycle =
          read.cells() / static_cast<std::size_t>(read.bars) * static_cast<std::size_t>(usul.bars);
      ASSERT_EQ(cycle % static_cast<std::size_t>(usul.units), 0u) << "the cycle's units fall between cells";
      ASSERT_EQ(read.cells() % cycle, 0u) << "the loop ends inside a cycle";
      std::size_t perUnit = cycle / static_cast<std::size_t>(usul.units);
      Strokes strokes = strokesOf(read);
      for (std::size_t start = 0; start < read.cells(); start += cycle) {
        for (int unit : usul.dums)
          EXPECT_TRUE(strokes.dums.count(start + static_cast<std::size_t>(unit) * perUnit))
              << "no dum on unit " << unit + 1 << " of the cycle at cell " << start;
        for (int unit : usul.teks)
          EXPECT_TRUE(strokes.teks.count(start + static_cast<std::size_t>(unit) * perUnit))
              << "no tek on unit " << unit + 1 << " of the cycle at cell " << start;
      }
      for (std::size_t cell : strokes.dums) {
        std::size_t at = cell % cycle;
        bool onUnit = at % perUnit == 0;
        int unit = static_cast<int>(at / perUnit);
        EXPECT_TRUE(onUnit && (usul.dums.count(unit) || usul.otherDums.count(unit)))
            << "a dum at cell " << cell << " where the usul has none";
      }
    }
  }
}

TEST_F(UsulTest, TheBakedLoopStrikesTheUsulsDumsLowAndItsTeksHigh) {
  // A dum rises in the bass (under 180 Hz), a tek in the highs (over 1.2 kHz), each to a good share of the
  // loop's strongest rise in its band; the shares are those an ear still hears as the stroke.
  constexpr double kDumShare = 0.3, kTekShare = 0.15;
  for (const auto& usul : kUsuls) {
    for (const auto& name : usul.loops) {
      SCOPED_TRACE(name);
      RhythmPattern read = pattern(name);
      std::vector<float> mono = baked(name);
      ASSERT_EQ(mono.size(), read.loopFrames());
      auto low = onsets(mono, read, 180, false), high = onsets(mono, read, 1200, true);
      std::size_t cycle =
          read.cells() / static_cast<std::size_t>(read.bars) * static_cast<std::size_t>(usul.bars);
      std::size_t perUnit = cycle / static_cast<std::size_t>(usul.units);
      for (std::size_t start = 0; start < read.cells(); start += cycle) {
        for (int unit : usul.dums) {
          std::size_t cell = start + static_cast<std::size_t>(unit) * perUnit;
          EXPECT_GE(low[cell], kDumShare) << "the dum at cell " << cell << " is not heard";
        }
        for (int unit : usul.teks) {
          std::size_t cell = start + static_cast<std::size_t>(unit) * perUnit;
          EXPECT_GE(high[cell], kTekShare) << "the tek at cell " << cell << " is not heard";
        }
      }
    }
  }
}

TEST_F(UsulTest, EveryBarOfEveryLoopOpensOnADum) {
  for (const auto& [name, row] : rows_) {
    if (row.kind != SoundKind::loop) continue;
    SCOPED_TRACE(name);
    RhythmPattern read = pattern(name);
    Strokes strokes = strokesOf(read);
    std::size_t bar = read.cells() / static_cast<std::size_t>(read.bars);
    for (std::size_t start = 0; start < read.cells(); start += bar)
      EXPECT_TRUE(strokes.dums.count(start)) << "bar " << start / bar + 1 << " has no dum on its downbeat";
  }
}

}  // namespace
}  // namespace velmo::bake

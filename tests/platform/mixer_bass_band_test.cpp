// The bass gain group: the low band of the rhythm bus. At gain 1 the rhythm passes sample for sample;
// lowered, it takes the bass out of the rhythm and leaves the band above it and every note alone; the
// rhythm's own gain covers the bass band too.

#include <gtest/gtest.h>

#include <cmath>

#include "mixer_fixture.hpp"

namespace velmo::audio::testing {
namespace {

constexpr std::size_t kLength = 48000;  // a second: a whole number of periods of every tone below

double rms(const std::vector<float>& mono, std::size_t from) {
  double sum = 0;
  for (std::size_t i = from; i < mono.size(); ++i) sum += static_cast<double>(mono[i]) * mono[i];
  return std::sqrt(sum / static_cast<double>(mono.size() - from));
}

// The settled level of a looping tone in `group`, with the bass and rhythm gains given.
double level(double hz, GainGroup group, double bass, double rhythm) {
  SampleBank bank;
  add(bank, "tone", sine(hz, 0.25, kLength), group);
  Mixer mixer(bank);
  mixer.setGain(GainGroup::Bass, bass, 0);
  mixer.setGain(GainGroup::Rhythm, rhythm, 0);
  mixer.play("tone", 10, true);
  return rms(left(render(mixer, 24000)), 4800);
}

TEST(MixerBassBandTest, TheBassGainLowersTheRhythmsLowBandOnly) {
  struct Case {
    double hz, bass, rhythm;
    GainGroup group;
    double lowest, highest;  // the level relative to the tone at all gains 1
  };
  const Case kCases[] = {
      {50, 0, 1, GainGroup::Rhythm, 0, 0.16},       // the dum of a davul: down by 16 dB and more
      {80, 0, 1, GainGroup::Rhythm, 0, 0.2},        // a bass line
      {50, 0.4, 1, GainGroup::Rhythm, 0.3, 0.48},   // about the gain, at a level between
      {2000, 0, 1, GainGroup::Rhythm, 0.99, 1.01},  // the darbuka's tek and the zil pass
      {50, 0, 1, GainGroup::Notes, 0.999, 1.001},   // a low note is never the rhythm's bass
      {2000, 1, 0.5, GainGroup::Rhythm, 0.499, 0.501},
      {50, 1, 0, GainGroup::Rhythm, 0, 0.001},  // the volume covers the bass band
  };
  for (const Case& c : kCases) {
    const double full = level(c.hz, c.group, 1, 1);
    const double ratio = level(c.hz, c.group, c.bass, c.rhythm) / full;
    EXPECT_GE(ratio, c.lowest) << c.hz << " Hz at bass " << c.bass << ", rhythm " << c.rhythm;
    EXPECT_LE(ratio, c.highest) << c.hz << " Hz at bass " << c.bass << ", rhythm " << c.rhythm;
  }
}

TEST(MixerBassBandTest, AtBassGainOneTheRhythmPassesUnchanged) {
  SampleBank bank;
  std::vector<float> tone = sine(60, 0.25, kLength);
  add(bank, "tone", tone, GainGroup::Rhythm);
  Mixer mixer(bank);
  mixer.setGain(GainGroup::Bass, 0.2, 0);
  mixer.play("tone", 10, true);
  render(mixer, 4800);
  mixer.setGain(GainGroup::Bass, 1, 0.001);
  std::vector<float> out = left(render(mixer, 9600));
  for (std::size_t i = 4800; i < 9600; ++i) ASSERT_NEAR(out[i], tone[(i + 4800) % kLength], kPcmStep) << i;
}

TEST(MixerBassBandTest, AChangeOfBassGainRampsWithoutAClick) {
  SampleBank bank;
  add(bank, "tone", sine(60, 0.25, kLength), GainGroup::Rhythm);
  Mixer mixer(bank);
  mixer.play("tone", 10, true);
  std::vector<float> before = left(render(mixer, 4800 + 100));
  mixer.setGain(GainGroup::Bass, 0, 0.001);
  std::vector<float> after = left(render(mixer, 4800));
  std::vector<float> joined = before;
  joined.insert(joined.end(), after.begin(), after.end());
  // A 60 Hz tone of 0.25 moves by at most 0.002 a sample, and the 1 ms (48 samples) passage from the
  // whole tone to its high band adds at most 0.3 / 48; a jump would move by up to 0.3 at once.
  EXPECT_LT(maxStep(joined), 0.002f + 0.3f / 48);
}

}  // namespace
}  // namespace velmo::audio::testing

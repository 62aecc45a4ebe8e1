// The gain knobs heard offline: a keyboard screen is driven, the gains its knobs set frame by frame are
// played into the real mixer with the knobs' own 1 ms transition, and the mix shows the rhythm's level
// following the volume knob with a ramp, its bass following the bass knob, and the notes untouched.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "platform/audio/mixer.hpp"
#include "platform/audio/sample_bank.hpp"
#include "support/rhythm_world.hpp"

namespace velmo::testing {
namespace {

constexpr double kRate = 48000;
constexpr std::size_t kFrameSamples = 800;  // one frame at 60 frames a second
constexpr std::size_t kLength = 48000;
constexpr double kKnobRampSeconds = 0.001;
constexpr double kTone = 1200;  // above the bass, and a whole number of periods in a frame

std::vector<float> sine(double hz) {
  std::vector<float> out(kLength);
  for (std::size_t i = 0; i < kLength; ++i)
    out[i] = static_cast<float>(0.25 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / kRate));
  return out;
}

// Per frame of the run, the gains its knobs set: {frame: [(group, gain)]}.
std::map<std::int64_t, std::vector<std::pair<audio::GainGroup, double>>> gainsByFrame(const RhythmWorld& w) {
  std::map<std::int64_t, std::vector<std::pair<audio::GainGroup, double>>> out;
  for (const std::string& line : w.logged("gain ")) {
    std::istringstream in(line);
    std::string f, word, group;
    std::int64_t frame;
    double gain;
    in >> f >> frame >> word >> group >> gain;
    const audio::GainGroup g = group == "notes"    ? audio::GainGroup::Notes
                               : group == "rhythm" ? audio::GainGroup::Rhythm
                                                   : audio::GainGroup::Bass;
    out[frame].emplace_back(g, gain);
  }
  return out;
}

// Plays one looping tone in `group` through `frames` frames of the run; the left channel.
std::vector<float> mix(const RhythmWorld& w, double hz, audio::GainGroup group, std::int64_t frames) {
  audio::SampleBank bank;
  bank.install(*bank.declare("tone", group), sine(hz), 1, kRate);
  audio::Mixer mixer(bank);
  mixer.play("tone", 10, true);
  auto gains = gainsByFrame(w);
  std::vector<float> out;
  std::vector<float> block(kFrameSamples * 2);
  for (std::int64_t f = 0; f <= frames; ++f) {
    for (const auto& [g, gain] : gains[f]) mixer.setGain(g, gain, kKnobRampSeconds);
    mixer.endFrame();
    mixer.mix(block.data(), kFrameSamples);
    for (std::size_t i = 0; i < kFrameSamples; ++i) out.push_back(block[2 * i]);
  }
  return out;
}

double rmsOfFrame(const std::vector<float>& mono, std::int64_t frame) {
  double sum = 0;
  const std::size_t from = static_cast<std::size_t>(frame) * kFrameSamples;
  for (std::size_t i = from; i < from + kFrameSamples; ++i) sum += static_cast<double>(mono[i]) * mono[i];
  return std::sqrt(sum / kFrameSamples);
}

// The volume knob turned left (40) at frame 60, the bass knob past 300 degrees (0) at frame 90.
RhythmWorld& turnedKnobs(RhythmWorld& w) {
  w.frames(59);
  w.first("o_ritim_volume_tus")->angle = 180;
  w.frames(30);
  w.first("o_ritim_bass_tus")->angle = 330;
  w.frames(30);
  return w;
}

TEST(GainMixTest, TheRhythmFollowsTheVolumeKnobWithARampAndTheNotesStayPut) {
  RhythmWorld w;
  turnedKnobs(w);
  std::vector<float> rhythm = mix(w, kTone, audio::GainGroup::Rhythm, 119);
  const double full = rmsOfFrame(rhythm, 50);
  EXPECT_NEAR(rmsOfFrame(rhythm, 70) / full, 0.4, 0.01);
  EXPECT_NEAR(rmsOfFrame(rhythm, 110) / full, 0.4, 0.01);  // a tone above the bass keeps its level
  // Frame 60 starts at its old level and is at the new one 48 samples (1 ms) later, in even steps.
  const std::size_t start = 60 * kFrameSamples;
  float worst = 0;
  for (std::size_t i = start; i < start + 200; ++i)
    worst = std::max(worst, std::fabs(rhythm[i] - rhythm[i - 1]));
  EXPECT_LT(worst, 0.25 * 2 * std::numbers::pi * kTone / kRate * 1.1);
  double peakAfter = 0;
  for (std::size_t i = start + 48; i < start + kFrameSamples; ++i)
    peakAfter = std::max(peakAfter, std::fabs(double(rhythm[i])));
  EXPECT_NEAR(peakAfter, 0.25 * 0.4, 0.002);

  std::vector<float> notes = mix(w, kTone, audio::GainGroup::Notes, 119);
  for (std::int64_t f : {50, 60, 70, 90, 110}) EXPECT_NEAR(rmsOfFrame(notes, f), full, 1e-4) << f;
  std::vector<float> lowNote = mix(w, 50, audio::GainGroup::Notes, 119);
  EXPECT_NEAR(rmsOfFrame(lowNote, 110), rmsOfFrame(lowNote, 50), 1e-3);
}

TEST(GainMixTest, TheBassKnobTakesTheBassOutOfTheRhythm) {
  RhythmWorld w;
  turnedKnobs(w);
  std::vector<float> dum = mix(w, 50, audio::GainGroup::Rhythm, 119);
  // 50 Hz repeats every 1.2 frames: frames 80 and 110 stand at the same point of it.
  const double before = rmsOfFrame(dum, 80);  // at volume 40, bass 100
  EXPECT_LT(rmsOfFrame(dum, 110) / before, 0.16);
}

}  // namespace
}  // namespace velmo::testing

/*
 * Checks the pitch estimator on synthetic signals: harmonic tones must be found within a cent,
 * while silence and noise must give no result, and the note and cent helpers are held to known
 * values.
 */
#include "support/pitch_estimate.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace velmo::bake {
namespace {

constexpr double kRate = 48000;

// A tone with a strong second harmonic and decaying upper ones, like a plucked or blown note.
std::vector<float> tone(double hz, double seconds) {
  std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double v = 0;
    // The second harmonic, at 0.9, is louder than the fundamental at 0.6, so taking the strongest
    // partial would land an octave too high.
    for (int h = 1; h <= 6; ++h) v += (h == 2 ? 0.9 : 0.6 / h) * std::sin(2 * std::numbers::pi * hz * h * t);
    out[i] = static_cast<float>(0.3 * v);
  }
  return out;
}

TEST(PitchEstimateTest, FindsTheFundamentalWithinACentAcrossTheRange) {
  for (double note : {40.0, 48.0, 57.0, 60.5, 69.0, 76.0, 84.0, 93.0}) {
    double hz = midiNoteHz(note);
    auto found = estimatePitch(tone(hz, 0.4), kRate);
    ASSERT_TRUE(found) << note;
    EXPECT_NEAR(centsBetween(hz, *found), 0.0, 1.0) << note;
  }
}

TEST(PitchEstimateTest, SilenceAndNoiseHaveNoPitch) {
  std::vector<float> silence(20000, 0.0f);
  EXPECT_FALSE(estimatePitch(silence, kRate));
  std::vector<float> noise(20000);
  unsigned state = 12345;
  for (auto& v : noise) {
    // A fixed seed and unsigned wrap-around give the same noise on every run.
    state = state * 1103515245u + 12345u;
    v = static_cast<float>((state >> 8) & 0xFFFF) / 65536.0f - 0.5f;
  }
  EXPECT_FALSE(estimatePitch(noise, kRate));
}

TEST(PitchEstimateTest, CentsAndNotes) {
  EXPECT_DOUBLE_EQ(midiNoteHz(69), 440.0);
  // 1200 * log2(1.05) is about 84.467, positive because the second frequency is higher.
  EXPECT_NEAR(centsBetween(440.0, 440.0 * 1.05), 84.467, 0.001);
}

}  // namespace
}  // namespace velmo::bake

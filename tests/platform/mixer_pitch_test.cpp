// The mixer's interpolation keeps notes in tune: a synthetic harmonic note rendered offline lands on
// its target pitch, and a rate moves it by exactly the interval the rate stands for.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "mixer_fixture.hpp"
#include "platform/audio/mixer.hpp"
#include "support/pitch_estimate.hpp"

namespace velmo::audio {
namespace {

using namespace velmo::audio::testing;

// A3 with a few decaying harmonics, like a plucked string held steady.
std::vector<float> harmonicNote(double hz, double sampleRate, std::size_t frames) {
  std::vector<float> out(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / sampleRate;
    double v = 0;
    for (int h = 1; h <= 6; ++h) v += std::sin(2 * std::numbers::pi * hz * h * t) / (h * h);
    out[i] = static_cast<float>(0.4 * v);
  }
  return out;
}

struct PitchCase {
  double sampleHz;  // the PCM's own rate
  double outputHz;  // the device's
  double rate;
  bool bySample;  // set through setSampleRate rather than the handle
  double cents;   // expected offset from the note's own pitch
};

TEST(MixerPitch, InTuneAndRatesMoveByTheirInterval) {
  const double target = bake::midiNoteHz(57);  // A3
  const double up = 1200 * std::log2(1.05);    // about 84.5 cents
  for (const PitchCase& c :
       {PitchCase{48000, 48000, 1.0, false, 0.0}, PitchCase{48000, 48000, 1.05, false, up},
        PitchCase{48000, 48000, 1.05, true, up}, PitchCase{44100, 48000, 1.0, false, 0.0},
        PitchCase{48000, 44100, 1.05, false, up}}) {
    SCOPED_TRACE(::testing::Message()
                 << c.sampleHz << " Hz PCM, " << c.outputHz << " Hz out, rate " << c.rate);
    SampleBank bank;
    add(bank, "note", harmonicNote(target, c.sampleHz, static_cast<std::size_t>(c.sampleHz)),
        GainGroup::Notes, c.sampleHz);
    Mixer mixer(bank, {.outputRate = c.outputHz});
    SoundHandle h = mixer.play("note", 1, false);
    if (c.bySample)
      mixer.setSampleRate("note", c.rate);
    else
      mixer.setRate(h, c.rate);
    std::vector<float> out = left(render(mixer, static_cast<std::size_t>(c.outputHz * 0.6)));
    auto steady = std::span<const float>(out).subspan(out.size() / 6);
    auto hz = bake::estimatePitch(steady, c.outputHz);
    ASSERT_TRUE(hz.has_value());
    const double cents = bake::centsBetween(target, *hz);
    if (c.cents == 0)
      EXPECT_NEAR(cents, 0, 3);
    else
      EXPECT_NEAR(cents, c.cents, 1);
  }
}

}  // namespace
}  // namespace velmo::audio

// Cost of the audio callback: a pool full of looping voices mixed in 256-frame blocks (the device's
// default buffer), mono and stereo samples, at rate 1 and at an awkward rate that keeps the
// interpolation busy. Reports microseconds per voice per block and the share of one core that
// real-time playback at 48 kHz would take.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/mixer.hpp"
#include "platform/audio/sample_bank.hpp"

namespace {

using namespace velmo::audio;

constexpr std::size_t kBlock = 256;

std::vector<float> tone(std::size_t frames, int channels) {
  std::vector<float> out(frames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<float>(0.2 * std::sin(2 * std::numbers::pi * 220 * static_cast<double>(i) / 48000));
  return out;
}

void MixVoices(benchmark::State& state) {
  const auto voices = static_cast<std::size_t>(state.range(0));
  const double rate = static_cast<double>(state.range(1)) / 100;
  const int channels = static_cast<int>(state.range(2));
  SampleBank bank;
  SampleId id = *bank.declare("tone", GainGroup::Notes);
  bank.install(id, tone(96000, channels), channels, 48000);
  SampleId beat = *bank.declare("beat", GainGroup::Rhythm);
  bank.install(beat, tone(96000, channels), channels, 48000);
  Mixer mixer(bank, {.voices = voices});
  for (std::size_t v = 0; v < voices; ++v) {
    SoundHandle h = mixer.play(v % 4 == 0 ? "beat" : "tone", 1, true);
    mixer.setRate(h, rate);
  }
  mixer.endFrame();
  std::vector<float> out(kBlock * 2);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    mixer.mix(out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  const auto blocks = static_cast<double>(state.iterations());
  state.counters["us_per_voice_block"] = spent.count() * 1e6 / (blocks * static_cast<double>(voices));
  // A block lasts 256 / 48000 s; the share of that spent mixing is the share of one core it needs.
  state.counters["core_pct"] = 100 * spent.count() / (blocks * kBlock / 48000.0);
  // What the bank holds for one second of one channel: the price of the installed note and loop library.
  const SampleData& held = *bank.data(id);
  state.counters["pcm_bytes_per_channel_second"] =
      static_cast<double>(held.pcm.capacity() * sizeof(held.pcm[0])) /
      (static_cast<double>(held.frames * static_cast<std::size_t>(held.channels)) / held.sampleRate);
  mixer.stopAll();
}

BENCHMARK(MixVoices)
    ->ArgNames({"voices", "rate_pct", "channels"})
    ->ArgsProduct({{64, 256}, {100, 137}, {1, 2}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// What a packed sample costs to start: unpacking a baked note and a baked rhythm loop from their
// packed form on the frame thread, as the play() that starts a note or rhythm not unpacked yet does,
// and packing them (done once, while the app loads).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/asset_paths.hpp"
#include "platform/audio/packed_pcm.hpp"
#include "platform/audio/wav_file.hpp"

namespace {

using namespace velmo::audio;

WavSound baked(const std::string& name) {
  WavSound sound;
  std::string why;
  readWav(velmo::app::bakedDirectory() + "/sounds/" + name + ".wav", sound, why);
  foldIdenticalChannels(sound);
  return sound;
}

void unpack(benchmark::State& state, const char* name) {
  const WavSound sound = baked(name);
  PackedPcm packed;
  if (!packPcm(sound.pcm, sound.channels, sound.sampleRate, packed)) {
    state.SkipWithError("cannot pack");
    return;
  }
  std::vector<std::int16_t> pcm;
  for (auto _ : state) {
    unpackPcm(packed, pcm);
    benchmark::DoNotOptimize(pcm.data());
  }
  state.counters["seconds"] = static_cast<double>(packed.frames) / packed.sampleRate;
  state.counters["packed"] =
      static_cast<double>(packed.bytes.size()) / static_cast<double>(packed.unpackedBytes());
}

void pack(benchmark::State& state, const char* name) {
  const WavSound sound = baked(name);
  PackedPcm packed;
  for (auto _ : state) {
    packPcm(sound.pcm, sound.channels, sound.sampleRate, packed);
    benchmark::DoNotOptimize(packed.bytes.data());
  }
}

BENCHMARK_CAPTURE(unpack, note, "kavakk_do")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(unpack, loop, "ritim6c")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pack, note, "kavakk_do")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pack, loop, "ritim6c")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

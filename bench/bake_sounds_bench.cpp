// How long the sound bake takes on the project's catalogues: from nothing, and when nothing changed (the
// build's rerun after an unrelated edit). The baker runs as the build runs it, as its own process.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string outputDirectory() {
  static const std::string directory = [] {
    auto path = std::filesystem::temp_directory_path() / ("velmo_bake_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path.string();
  }();
  return directory;
}

void bake(benchmark::State& state, const char* extra) {
  std::string command = std::string("'") + VELMO_BAKE_SOUNDS + "' --catalogues '" + VELMO_SOUND_CATALOGUES +
                        "' --out '" + outputDirectory() + "' " + extra + " > /dev/null";
  if (std::system(command.c_str()) != 0) state.SkipWithError("the bake failed");
}

void BM_BakeAllSounds(benchmark::State& state) {
  for (auto _ : state) bake(state, "--force");
}
BENCHMARK(BM_BakeAllSounds)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_BakeNothingChanged(benchmark::State& state) {
  bake(state, "");
  for (auto _ : state) bake(state, "");
}
BENCHMARK(BM_BakeNothingChanged)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::filesystem::remove_all(outputDirectory());
  return 0;
}

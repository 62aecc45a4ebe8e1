// Time to bake the whole picture catalogue, and to draw it without writing files (the rest is PNG
// compression and the disk).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "pictures/bake.hpp"

namespace {

using namespace velmo::bake::pictures;

void BM_BakeAllPictures(benchmark::State& state) {
  // The process id in the name keeps benchmark processes running at the same time out of each
  // other's output.
  std::string out =
      (std::filesystem::temp_directory_path() / ("velmo_bench_pictures_" + std::to_string(::getpid())))
          .string();
  BakeOptions options{VELMO_PICTURE_CATALOGUES, VELMO_PICTURE_PALETTES, out};
  int pictures = 0;
  for (auto _ : state) {
    BakeResult result;
    std::string error;
    if (!bakePictures(options, &result, &error)) state.SkipWithError(error.c_str());
    // Overwritten on each pass, so the counter reports one bake's pictures, not a sum over the
    // iterations.
    pictures = result.pictures;
  }
  state.counters["pictures"] = pictures;
  std::filesystem::remove_all(out);
}
BENCHMARK(BM_BakeAllPictures)->Unit(benchmark::kMillisecond);

// Catalogues and palettes are read once before the timed loop, so the figure covers drawing and
// freeing the surfaces, not parsing.
void BM_DrawAllPictures(benchmark::State& state) {
  std::vector<PictureRow> rows;
  PaletteBook palettes;
  std::string error;
  // The palettes are read only if the catalogues were; an error set here, before the loop, makes
  // it run no iterations.
  if (!readCatalogueDir(VELMO_PICTURE_CATALOGUES, rows, &error) ||
      !palettes.readDir(VELMO_PICTURE_PALETTES, &error))
    state.SkipWithError(error.c_str());
  for (auto _ : state) {
    for (const auto& row : rows) {
      cairo_surface_t* surface = drawRow(row, palettes, &error);
      benchmark::DoNotOptimize(surface);
      if (surface) cairo_surface_destroy(surface);
    }
  }
}
BENCHMARK(BM_DrawAllPictures)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

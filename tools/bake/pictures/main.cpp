// velmo_bake_pictures: renders the picture catalogues into PNG files.
//   velmo_bake_pictures --catalogues DIR --palettes DIR --out DIR
#include <cstdio>
#include <string>
#include <string_view>

#include "pictures/bake.hpp"

// Turns pairs of flag and value into bake options, runs bakePictures once and reports the outcome.
// The exit code is 0 on success, 1 when the bake fails and 2 when the command line is wrong.
int main(int argc, char** argv) {
  velmo::bake::pictures::BakeOptions options;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string_view flag = argv[i];
    if (flag == "--catalogues") {
      options.catalogueDir = argv[i + 1];
    } else if (flag == "--palettes") {
      options.paletteDir = argv[i + 1];
    } else if (flag == "--out") {
      options.outputDir = argv[i + 1];
    } else {
      std::fprintf(stderr, "velmo_bake_pictures: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  // The program name counts in argc, so complete pairs make it odd. The loop skips a last flag
  // without a value, and the even count catches it here.
  if (argc % 2 == 0 || options.catalogueDir.empty() || options.outputDir.empty()) {
    std::fprintf(stderr, "usage: velmo_bake_pictures --catalogues DIR [--palettes DIR] --out DIR\n");
    return 2;
  }
  velmo::bake::pictures::BakeResult result;
  std::string error;
  bool baked = velmo::bake::pictures::bakePictures(options, &result, &error);
  if (!baked) {
    std::fprintf(stderr, "bake pictures: %s\n", error.c_str());
    return 1;
  }
  std::printf("bake pictures: %d pictures, %.2f s\n", result.pictures, result.seconds);
  return 0;
}

#pragma once
// Baking picture catalogues into PNG files: each row drawn by its style at twice its logical size,
// a row of N frames as one horizontal strip of N cells, RGBA with straight alpha.

#include <cairo.h>

#include <string>
#include <vector>

#include "pictures/palette.hpp"
#include "pictures/picture_row.hpp"

namespace velmo::bake::pictures {

inline constexpr int kBakeScale = 2;

struct BakeOptions {
  std::string catalogueDir;  // every *.tsv in it
  std::string paletteDir;    // theme palettes; may be missing when no row uses "$slot" colours
  std::string outputDir;     // <name>.png for every row; created if missing
};

struct BakeResult {
  int pictures = 0;
  double seconds = 0;
  // Texts too long for their boxes even at the smallest letter, one line each naming the row; any
  // fails the bake.
  std::vector<std::string> unfitTexts;
};

// Draws one row into a new image surface (the caller destroys it). Null with `error` naming the
// row's file and line when the style is unknown or a parameter is wrong.
cairo_surface_t* drawRow(const PictureRow& row, const PaletteBook& palettes, std::string* error);

// Writes `surface` as PNG to `path` (through a temporary file, so a reader never sees half of one).
bool writePng(cairo_surface_t* surface, const std::string& path, std::string* error);

// Bakes every row of every catalogue. Stops at the first bad row; fails, naming them all in `error`,
// when some text fits its picture no way.
bool bakePictures(const BakeOptions& options, BakeResult* result, std::string* error);

}  // namespace velmo::bake::pictures

#pragma once
// Puts baked pictures together on an 800 x 480 screen (at the baked scale), as the app would draw
// them: each at its point, placed by its origin, later ones over earlier ones. For looking at a layout
// and for testing that pictures fit together.

#include <cairo.h>

#include <string>
#include <vector>

#include "pictures/picture_row.hpp"

namespace velmo::bake::pictures {

struct Placement {
  std::string name;
  double x = 0;
  double y = 0;
};

// A new 1600 x 960 surface (the caller destroys it), or null with `error` set when a picture is not
// in `rows` or its PNG cannot be read from `pngDir`.
cairo_surface_t* compose(const std::vector<PictureRow>& rows, const std::string& pngDir,
                         const std::vector<Placement>& placements, std::string* error);

}  // namespace velmo::bake::pictures

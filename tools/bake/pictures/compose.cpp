/*
 * Builds one screen image from baked PNGs. For each placement in order it finds the row by name,
 * loads the picture once into a map, and paints its first frame over what is already there. Errors
 * leave the loop by break, so the shared cleanup below still frees everything loaded.
 */
#include "pictures/compose.hpp"

#include <map>

#include "pictures/bake.hpp"

namespace velmo::bake::pictures {

cairo_surface_t* compose(const std::vector<PictureRow>& rows, const std::string& pngDir,
                         const std::vector<Placement>& placements, std::string* error) {
  cairo_surface_t* screen =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800 * kBakeScale, 480 * kBakeScale);
  cairo_t* cr = cairo_create(screen);
  std::map<std::string, cairo_surface_t*> loaded;
  bool ok = true;
  for (const auto& placement : placements) {
    const PictureRow* row = nullptr;
    for (const auto& candidate : rows)
      if (candidate.name == placement.name) row = &candidate;
    if (!row) {
      if (error) *error = "no picture " + placement.name;
      ok = false;
      break;
    }
    // A reference into the map: null on first use, then filled for later placements. A surface
    // that failed to load is stored too, so the cleanup destroys it.
    cairo_surface_t*& picture = loaded[row->name];
    if (!picture) {
      picture = cairo_image_surface_create_from_png((pngDir + "/" + row->name + ".png").c_str());
      if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
        if (error) *error = "cannot read " + pngDir + "/" + row->name + ".png";
        ok = false;
        break;
      }
    }
    // Frame 0 only: the cell at the left of the strip.
    double x = (placement.x - row->originX) * kBakeScale, y = (placement.y - row->originY) * kBakeScale;
    cairo_save(cr);
    // The PNG holds the whole strip, so without this one-cell clip frames 1 and up would show to
    // the right.
    cairo_rectangle(cr, x, y, row->width * kBakeScale, row->height * kBakeScale);
    cairo_clip(cr);
    cairo_set_source_surface(cr, picture, x, y);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  for (auto& [name, picture] : loaded)
    if (picture) cairo_surface_destroy(picture);
  cairo_destroy(cr);
  if (!ok) {
    cairo_surface_destroy(screen);
    return nullptr;
  }
  cairo_surface_flush(screen);
  return screen;
}

}  // namespace velmo::bake::pictures

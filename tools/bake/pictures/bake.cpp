#include "pictures/bake.hpp"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "pictures/params.hpp"
#include "pictures/styles.hpp"

namespace velmo::bake::pictures {
namespace {

std::string styleNames() {
  std::string out;
  for (const auto& style : styles()) {
    if (!out.empty()) out += ", ";
    out += style.name;
  }
  return out;
}

}  // namespace

cairo_surface_t* drawRow(const PictureRow& row, const PaletteBook& palettes, std::string* error) {
  const Style* style = findStyle(row.style);
  if (!style) {
    if (error) *error = row.where() + ": unknown style '" + row.style + "' (known: " + styleNames() + ")";
    return nullptr;
  }
  auto paletteName = row.params.find("palette");
  const Palette* palette = palettes.find(paletteName == row.params.end() ? "default" : paletteName->second);
  if (!palette && paletteName != row.params.end()) {
    if (error) *error = row.where() + ": unknown palette '" + paletteName->second + "'";
    return nullptr;
  }

  int cellW = row.width * kBakeScale, cellH = row.height * kBakeScale;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cellW * row.frames, cellH);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    if (error)
      *error = row.where() + ": cannot make a " + std::to_string(cellW * row.frames) + " x " +
               std::to_string(cellH) + " image";
    cairo_surface_destroy(surface);
    return nullptr;
  }
  Params params(row, palette);
  cairo_t* cr = cairo_create(surface);
  for (int frame = 0; frame < row.frames; ++frame) {
    cairo_save(cr);
    cairo_rectangle(cr, frame * cellW, 0, cellW, cellH);
    cairo_clip(cr);
    cairo_translate(cr, frame * cellW, 0);
    cairo_scale(cr, kBakeScale, kBakeScale);
    Canvas canvas{cr,    static_cast<double>(row.width), static_cast<double>(row.height), frame, row.frames,
                  params};
    style->draw(canvas);
    cairo_restore(cr);
  }
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);

  std::string problem = params.problem();
  if (problem.empty() && status != CAIRO_STATUS_SUCCESS) problem = cairo_status_to_string(status);
  if (problem.empty() && !params.unreadKeys().empty())
    problem = "style " + row.style + " has no parameter " + params.unreadKeys();
  if (!problem.empty()) {
    if (error) *error = row.where() + ": " + row.name + ": " + problem;
    cairo_surface_destroy(surface);
    return nullptr;
  }
  return surface;
}

bool writePng(cairo_surface_t* surface, const std::string& path, std::string* error) {
  // cairo's PNG writer stores straight alpha and no time stamp, so equal pixels give equal files.
  std::string temporary = path + ".part";
  cairo_status_t status = cairo_surface_write_to_png(surface, temporary.c_str());
  std::error_code ec;
  if (status == CAIRO_STATUS_SUCCESS) std::filesystem::rename(temporary, path, ec);
  if (status != CAIRO_STATUS_SUCCESS || ec) {
    std::filesystem::remove(temporary, ec);
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}

bool bakePictures(const BakeOptions& options, BakeResult* result, std::string* error) {
  auto start = std::chrono::steady_clock::now();
  std::vector<PictureRow> rows;
  if (!readCatalogueDir(options.catalogueDir, rows, error)) return false;
  PaletteBook palettes;
  if (!palettes.readDir(options.paletteDir, error)) return false;
  std::error_code ec;
  std::filesystem::create_directories(options.outputDir, ec);
  if (ec) {
    if (error) *error = "cannot make " + options.outputDir;
    return false;
  }
  for (const auto& row : rows) {
    cairo_surface_t* surface = drawRow(row, palettes, error);
    if (!surface) return false;
    bool written = writePng(surface, options.outputDir + "/" + row.name + ".png", error);
    cairo_surface_destroy(surface);
    if (!written) return false;
  }
  if (result) {
    result->pictures = static_cast<int>(rows.size());
    result->seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  return true;
}

}  // namespace velmo::bake::pictures

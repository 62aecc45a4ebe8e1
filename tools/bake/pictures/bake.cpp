/*
 * Turns catalogue rows into PNG files. bakePictures reads the catalogues, then the palettes, makes
 * the output directory, and takes each row through drawRow and writePng before starting the next.
 * drawRow paints a row's frames side by side on one cairo surface; writePng converts that surface
 * to straight alpha, encodes it in memory and moves the finished file into place. A row that
 * cannot be drawn or written ends the run, and pictures written before it stay on disk.
 */
#include "pictures/bake.hpp"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <png.h>

#include <chrono>
#include <csetjmp>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "pictures/paint.hpp"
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

// libpng's write callback: the io pointer is the vector encodePng passed to png_set_write_fn, so
// the PNG grows in memory and no file is touched until encoding has succeeded.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Straight RGBA rows to PNG bytes. libpng reports errors by longjmp, so nothing here outlives one.
bool encodePng(const std::vector<unsigned char>& rgba, int width, int height,
               std::vector<unsigned char>& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // setjmp gives 0 when first reached; an error in a later libpng call jumps back here with a
  // non-zero value, so this one branch frees the structs in both cases.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, appendBytes, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y)
    png_write_row(png, rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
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
  // Only a palette the row names itself must exist. A missing "default" goes on to Params as null.
  if (!palette && paletteName != row.params.end()) {
    if (error) *error = row.where() + ": unknown palette '" + paletteName->second + "'";
    return nullptr;
  }

  int cellW = row.width * kBakeScale, cellH = row.height * kBakeScale;
  // One cell per frame: a row 40 wide with 3 frames gets 80-pixel cells in a 240-pixel strip, and
  // frame 2 starts at x = 160.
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
    // The clip is set while units are still pixels, and keeps a style from painting into the next
    // frame's cell. After the move and scale the style draws in logical units from its own origin.
    cairo_rectangle(cr, frame * cellW, 0, cellW, cellH);
    cairo_clip(cr);
    cairo_translate(cr, frame * cellW, 0);
    cairo_scale(cr, kBakeScale, kBakeScale);
    Canvas canvas{cr,    static_cast<double>(row.width), static_cast<double>(row.height), frame, row.frames,
                  params};
    style->draw(canvas);
    cairo_restore(cr);
  }
  // A cairo context keeps its first error, so one check after the loop covers all the frames. It
  // must be read before the context is destroyed.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);

  std::string problem = params.problem();
  if (problem.empty() && status != CAIRO_STATUS_SUCCESS) problem = cairo_status_to_string(status);
  // Asked only after every frame is drawn, since a key counts as known once the style has read it.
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
  // Written with libpng rather than cairo: cairo drops the alpha channel of an opaque picture, and
  // the contract is RGBA throughout. Straight alpha, no time stamp, so equal pixels give equal files.
  int width = cairo_image_surface_get_width(surface);
  int height = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    // Rows are stepped by stride, which may be wider than the pixels. Reading whole 32-bit values
    // lets the shifts below work in either byte order.
    const auto* in = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    unsigned char* out = rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
    for (int x = 0; x < width; ++x, out += 4) {
      std::uint32_t v = in[x];
      std::uint32_t a = v >> 24;
      auto straight = [a](std::uint32_t c) {
        // Cairo stores colour multiplied by alpha; this divides it out, rounding to nearest. With
        // a = 128 and c = 64 it gives (16320 + 64) / 128 = 128. Alpha 0 has no colour to recover
        // and would divide by zero.
        return static_cast<unsigned char>(a == 0 ? 0 : (c * 255 + a / 2) / a);
      };
      out[0] = straight(v >> 16 & 255);
      out[1] = straight(v >> 8 & 255);
      out[2] = straight(v & 255);
      out[3] = static_cast<unsigned char>(a);
    }
  }

  std::vector<unsigned char> bytes;
  bool ok = encodePng(rgba, width, height, bytes);
  std::string temporary = path + ".part";
  if (ok) {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out a failed open or a full disk before the rename can replace a good
    // older file.
    ok = static_cast<bool>(out.flush());
  }
  std::error_code ec;
  if (ok) std::filesystem::rename(temporary, path, ec);
  if (!ok || ec) {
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
  std::string unfit;
  for (const auto& row : rows) {
    cairo_surface_t* surface = drawRow(row, palettes, error);
    if (!surface) return false;
    // Collected straight after this row's drawing, so each text can be reported under the row it
    // belongs to.
    for (const std::string& text : takeUnfitTexts()) {
      std::string named = row.where() + ": " + row.name + ": " + text;
      if (result) result->unfitTexts.push_back(named);
      unfit += (unfit.empty() ? "" : "\n") + named;
    }
    // A row with unfit text is still written, so its picture can be looked at although the bake
    // returns false in the end.
    bool written = writePng(surface, options.outputDir + "/" + row.name + ".png", error);
    cairo_surface_destroy(surface);
    if (!written) return false;
  }
  if (result) {
    result->pictures = static_cast<int>(rows.size());
    result->seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // A word drawn below the smallest readable letter fails the bake: it is said shorter or given room.
  if (!unfit.empty() && error) *error = "too long at the smallest letter: " + unfit;
  return unfit.empty();
}

}  // namespace velmo::bake::pictures

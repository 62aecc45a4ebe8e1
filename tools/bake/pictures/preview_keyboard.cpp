// velmo_preview_keyboard OUT_DIR: draws the four keyboard layouts from the baked pictures, straight from
// the layouts' own tables and in their draw order, resting and in the frame in which do and fa# are
// pressed (with the flashes those presses make), into OUT_DIR/<layout>[_pressed].png, to look at.
#include <cstdio>
#include <string>
#include <vector>

#include "keyboard/layout_tables.hpp"
#include "pictures/compose.hpp"

namespace {

using velmo::bake::pictures::Placement;
using velmo::keyboard::KeySpot;
using velmo::keyboard::LayoutRow;
using velmo::keyboard::Point;

constexpr int kDo = 96, kFaSharp = 114;

// The picture each flash kind shows.
std::string_view flashPicture(std::string_view kind) {
  return kind == velmo::keyboard::kWhiteFlash ? "isik_le_kara" : "isik_le_siyah";
}

std::vector<Placement> layout(const LayoutRow& row, bool pressed) {
  auto isPressed = [pressed](int code) { return pressed && (code == kDo || code == kFaSharp); };
  std::vector<Placement> out;
  out.push_back({"arka_plan_0", 0, 0});
  velmo::keyboard::forEachDrawn(row, isPressed, [&](std::string_view name, Point at) {
    if (!name.empty()) out.push_back({std::string(name), at.x, at.y});
  });
  auto flashes = [&](const std::vector<KeySpot>& keys, std::string_view kind) {
    if (kind.empty()) return;
    for (const KeySpot& k : keys)
      if (isPressed(k.code)) out.push_back({std::string(flashPicture(kind)), k.flash.x, k.flash.y});
  };
  flashes(row.white, row.whiteFlash);
  flashes(row.black, row.blackFlash);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmo_preview_keyboard OUT_DIR\n");
    return 2;
  }
  std::vector<velmo::bake::pictures::PictureRow> rows;
  std::string error;
  if (!velmo::bake::pictures::readCatalogueDir(VELMO_PICTURE_CATALOGUES, rows, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  for (const LayoutRow& row : velmo::keyboard::layoutRows()) {
    for (bool pressed : {false, true}) {
      cairo_surface_t* screen =
          velmo::bake::pictures::compose(rows, VELMO_PICTURE_OUTPUT, layout(row, pressed), &error);
      if (!screen) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
      }
      std::string path =
          std::string(argv[1]) + "/" + std::string(row.kind) + (pressed ? "_pressed" : "") + ".png";
      cairo_surface_write_to_png(screen, path.c_str());
      cairo_surface_destroy(screen);
    }
  }
  return 0;
}

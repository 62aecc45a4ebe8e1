// velmo_preview_keyboard OUT_DIR: draws the four keyboard layouts from the baked pictures, each in its
// drawing order, resting and with do, mi and fa# pressed, into OUT_DIR/<layout>.png, to look at.
#include <cstdio>
#include <string>
#include <vector>

#include "pictures/compose.hpp"

namespace {

using velmo::bake::pictures::Placement;

constexpr double kBlackPoints[] = {113, 173, 293, 353, 413, 533, 593, 713, 803};
constexpr double kLowBlackCorners[] = {50, 110, 230, 290, 350, 470, 530, 650, 710};

void add(std::vector<Placement>& out, const char* name, double x, double y) {
  out.push_back({name, x, y});
}

// The frame of a press: the key with `white` pressed (index from do) and black key `black`.
std::vector<Placement> layout(const std::string& which, int white, int black) {
  std::vector<Placement> out;
  add(out, "arka_plan_0", 0, 0);
  if (which == "o_ses_kontrol" || which == "o_ses_kontrol_syh_acik") {
    bool blackMode = which == "o_ses_kontrol_syh_acik";
    for (int i = 0; i < 9; ++i)
      add(out, blackMode || i == 8 ? "siyah_tus" : "siyah_tus2", kBlackPoints[i], 322);
    for (int i = 0; i < 12; ++i) add(out, "aaabb12", 65 + 60 * i, 323);
    add(out, "ritim_atak_dogme", 32, 250);
    add(out, "ritim_atak_dogme2", 94, 250);
    for (double y : {300, 325, 350, 410, 435, 460}) add(out, "ss", 5, y);
    if (white >= 0) add(out, "basik_tus", 65 + 60 * white, 323);
    if (blackMode && black >= 0) {
      add(out, "siyah_tus_bas", kBlackPoints[black], 322);
      add(out, "isik_le_siyah", kBlackPoints[black], 322);
    }
  } else if (which == "o_ses_kontrol1") {
    for (double x : kLowBlackCorners) add(out, "siyah_tus", x, 333);
    if (black >= 0) add(out, "bolsuk", kLowBlackCorners[black], 333);
    for (int i = 0; i < 12; ++i) add(out, "bolsuk", 10 + 60 * i, 343);
    for (int i = 0; i < 12; ++i) add(out, "lee", 10 + 60 * i, 343);
    if (white >= 0) {
      add(out, "le_kara", 10 + 60 * white, 343);
      add(out, "isik_le_kara", 10 + 60 * white, 343);
    }
    if (black >= 0) add(out, "isik_le_siyah", kLowBlackCorners[black] + 3, 343);
  } else {
    for (int i = 0; i < 12; ++i) add(out, "aaabb12", 35 + 60 * i, 323);
    if (white >= 0) add(out, "basik_3", 35 + 60 * white, 323);
  }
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
  for (const char* which : {"o_ses_kontrol", "o_ses_kontrol_syh_acik", "o_ses_kontrol1", "o_ses_kontrol_2"}) {
    for (bool pressed : {false, true}) {
      auto placements = layout(which, pressed ? 0 : -1, pressed ? 2 : -1);
      cairo_surface_t* screen =
          velmo::bake::pictures::compose(rows, VELMO_PICTURE_OUTPUT, placements, &error);
      if (!screen) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
      }
      std::string path = std::string(argv[1]) + "/" + which + (pressed ? "_pressed" : "") + ".png";
      cairo_surface_write_to_png(screen, path.c_str());
      cairo_surface_destroy(screen);
    }
  }
  return 0;
}

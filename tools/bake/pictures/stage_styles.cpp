// Large surfaces: screen backgrounds and panels.
#include <cstdint>

#include "pictures/paint.hpp"
#include "pictures/styles.hpp"

namespace velmo::bake::pictures {

void drawBackground(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba top = p.colour("top", "$stage_top");
  Rgba bottom = p.colour("bottom", "$stage_bottom");
  Rgba band = p.colour("band", "$band");
  double bandY = p.number("band_y", -1);
  double bandH = p.number("band_height", 0);
  double w = c.width, h = c.height;

  verticalGradient(cr, 0, h, top, bottom);
  cairo_paint(cr);

  // Brushed finish: faint horizontal streaks from a fixed sequence, so every bake is the same.
  std::uint32_t seed = 0x9e3779b9u;
  for (double y = 0; y < h; y += 1.5) {
    seed = seed * 1664525u + 1013904223u;
    double a = static_cast<double>(seed >> 24) / 255.0 * 0.035;
    setColour(cr, (seed & 0x100u) ? Rgba{1, 1, 1, a} : Rgba{0, 0, 0, a});
    cairo_rectangle(cr, 0, y, w, 0.75);
    cairo_fill(cr);
  }

  if (bandY >= 0 && bandH > 0) {
    // The darker strip the controls sit on, with a lit top edge like a folded metal sheet.
    setColour(cr, band);
    cairo_rectangle(cr, 0, bandY, w, bandH);
    cairo_fill(cr);
    setColour(cr, {1, 1, 1, 0.16});
    cairo_rectangle(cr, 0, bandY, w, 0.75);
    cairo_fill(cr);
    verticalGradient(cr, bandY + bandH, bandY + bandH + 6, {0, 0, 0, 0.3}, {0, 0, 0, 0});
    cairo_rectangle(cr, 0, bandY + bandH, w, 6);
    cairo_fill(cr);
  }

  paintVignette(cr, w, h, 0.35);
}

void drawPanel(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba face = p.colour("face", "$panel_face");
  double radius = p.number("radius", 10);
  double w = c.width, h = c.height;
  for (int i = 4; i >= 1; --i) {
    roundedRect(cr, 4 - i, 4 - i + 2, w - 8 + 2 * i, h - 8 + 2 * i - 2, radius + i);
    setColour(cr, {0, 0, 0, 0.08});
    cairo_fill(cr);
  }
  roundedRect(cr, 4, 4, w - 8, h - 10, radius);
  verticalGradient(cr, 4, h - 6, mix(face, {1, 1, 1, 1}, 0.06), shade(face, 0.85));
  cairo_fill_preserve(cr);
  setColour(cr, {1, 1, 1, 0.1});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace velmo::bake::pictures

// The black-key mode's pictures: a switch with a lamp that tells at a glance whether the black keys
// play, and the chooser's title plate.
#include <algorithm>
#include <numbers>

#include "pictures/paint.hpp"
#include "pictures/styles.hpp"

namespace velmo::bake::pictures {
namespace {

LabelStyle labelStyle(Params& p, double size) {
  LabelStyle style;
  style.colour = p.colour("text", "$text");
  style.size = p.number("label_size", size);
  style.language = p.text("lang", "tr");
  return style;
}

// A round lamp: lit, it glows in `colour`; unlit, a dark glass bead.
void drawLamp(cairo_t* cr, double cx, double cy, double r, Rgba colour, bool lit) {
  cairo_arc(cr, cx, cy, r + 1, 0, 2 * std::numbers::pi);
  setColour(cr, {0, 0, 0, 0.6});
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
  if (lit) {
    glowPath(cr, colour, r * 0.9);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    Rgba core = mix(colour, {1, 1, 1, 1}, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0, core.r, core.g, core.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  } else {
    verticalGradient(cr, cy - r, cy + r, {0.16, 0.17, 0.19, 1}, {0.07, 0.075, 0.085, 1});
    cairo_fill(cr);
  }
  // The glass's highlight.
  cairo_arc(cr, cx - r * 0.3, cy - r * 0.35, r * 0.3, 0, 2 * std::numbers::pi);
  setColour(cr, {1, 1, 1, lit ? 0.45 : 0.12});
  cairo_fill(cr);
}

}  // namespace

void drawModeSwitch(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba face = p.colour("face", "$button_face");
  Rgba lamp = p.colour("lamp", "$glow");
  bool lit = p.flag("on");
  std::string label = p.text("label");
  double w = c.width, h = c.height;
  double radius = p.number("radius", 6);

  roundedRect(cr, 0.5, 1.5, w - 1, h - 1.5, radius);
  setColour(cr, {0, 0, 0, 0.5});
  cairo_fill(cr);
  roundedRect(cr, 0.5, 0.5, w - 1, h - 2, radius);
  verticalGradient(cr, 0.5, h - 1.5, mix(face, {1, 1, 1, 1}, 0.12), shade(face, 0.78));
  cairo_fill_preserve(cr);
  setColour(cr, lit ? withAlpha(lamp, 0.8) : Rgba{0.05, 0.055, 0.065, 1});
  cairo_set_line_width(cr, lit ? 1.5 : 1);
  cairo_stroke(cr);
  setColour(cr, {1, 1, 1, 0.22});
  cairo_rectangle(cr, radius, 1.5, w - 2 * radius, 0.8);
  cairo_fill(cr);

  // The lamp sits at the left, the label fills the rest.
  double r = std::min(h * 0.16, 9.0);
  double lampX = 4 + r * 2;
  drawLamp(cr, lampX, h / 2 - 1, r, lamp, lit);
  if (!label.empty()) {
    double left = lampX + r * 2;
    drawLabel(cr, label, labelStyle(p, h * 0.34), left, 0, w - left - 5, h - 2);
  }
}

void drawTitlePlate(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba face = p.colour("face", "$panel_face");
  Rgba accent = p.colour("accent", "$glow");
  std::string label = p.text("label");
  double w = c.width, h = c.height;

  roundedRect(cr, 2, 3, w - 4, h - 5, 8);
  setColour(cr, {0, 0, 0, 0.4});
  cairo_fill(cr);
  roundedRect(cr, 2, 2, w - 4, h - 6, 8);
  verticalGradient(cr, 2, h - 4, mix(face, {1, 1, 1, 1}, 0.06), shade(face, 0.85));
  cairo_fill(cr);
  // A thin lit rule under the title, in the theme's glow.
  setColour(cr, withAlpha(accent, 0.85));
  cairo_rectangle(cr, w * 0.2, h - 9, w * 0.6, 1.5);
  cairo_fill(cr);
  if (!label.empty()) drawLabel(cr, label, labelStyle(p, h * 0.4), 8, 2, w - 16, h - 12);
}

}  // namespace velmo::bake::pictures

// The keyboard's small helpers: switches with a lamp, the bend indicator and the note-name strip.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "pictures/paint.hpp"
#include "pictures/styles.hpp"

namespace velmo::bake::pictures {
namespace {

LabelStyle labelOf(Params& p, Rgba fallback, double size) {
  LabelStyle style;
  style.colour = p.text("label_colour").empty() ? fallback : p.colour("label_colour", "");
  style.size = p.number("label_size", size);
  return style;
}

// A chevron pointing up (dir > 0) or down, centred on (cx, cy).
void chevron(cairo_t* cr, double cx, double cy, double half, double rise, int dir) {
  cairo_move_to(cr, cx - half, cy + dir * rise / 2);
  cairo_line_to(cr, cx, cy - dir * rise / 2);
  cairo_line_to(cr, cx + half, cy + dir * rise / 2);
}

}  // namespace

// A switch: a bevelled button with a lamp strip along its top. `lit` (0..1) sets the lamp; a strip of
// several frames lights up frame by frame, from dark to `lit`.
void drawLampSwitch(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba face = p.colour("face", "$button_face");
  Rgba lamp = p.colour("lamp", "$glow");
  double lit = p.number("lit", 1) * (c.frames > 1 ? static_cast<double>(c.frame + 1) / c.frames : 1);
  std::string label = p.text("label");
  double w = c.width, h = c.height;

  roundedRect(cr, 0.5, 1.5, w - 1, h - 2, 5);
  setColour(cr, {0, 0, 0, 0.5});
  cairo_fill(cr);
  roundedRect(cr, 0.5, 0.5, w - 1, h - 2.5, 5);
  verticalGradient(cr, 0.5, h - 2, mix(face, {1, 1, 1, 1}, 0.12), shade(face, 0.75));
  cairo_fill_preserve(cr);
  setColour(cr, {0.05, 0.055, 0.065, 1});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  // The lamp: dark glass when off, the theme's glow when lit, with its light spilling onto the face.
  Rgba dark{0.09, 0.1, 0.12, 1};
  Rgba on = mix(dark, lamp, lit);
  roundedRect(cr, 8, 5, w - 16, 5, 2.5);
  setColour(cr, on);
  cairo_fill_preserve(cr);
  if (lit > 0.05) glowPath(cr, withAlpha(lamp, 0.5 * lit), 4);
  cairo_new_path(cr);

  if (!label.empty())
    drawLabel(cr, label, labelOf(p, mix(p.colour("text", "$text"), lamp, 0.35 * lit), (h - 14) * 0.5), 3, 12,
              w - 6, h - 16);
}

// The bend indicator: a small dark display with `steps` chevrons up or down (dir=up|down), or a
// resting dot (dir=rest).
void drawBendLamp(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  std::string dir = p.text("dir", "rest");
  int steps = static_cast<int>(p.number("steps", 1));
  Rgba light = p.colour("light", "$glow");
  double w = c.width, h = c.height;

  roundedRect(cr, 1, 1, w - 2, h - 2, 4);
  verticalGradient(cr, 1, h - 1, {0.05, 0.06, 0.07, 1}, {0.1, 0.11, 0.13, 1});
  cairo_fill_preserve(cr);
  setColour(cr, {0, 0, 0, 0.8});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (dir == "rest") {
    cairo_arc(cr, w / 2, h / 2, 2.5, 0, 2 * M_PI);
    setColour(cr, withAlpha(light, 0.45));
    cairo_fill(cr);
    return;
  }
  if (dir != "up" && dir != "down") {
    p.reject("unknown dir '" + dir + "'");
    return;
  }
  int sign = dir == "up" ? 1 : -1;
  double gap = 5.5;
  for (int i = 0; i < steps; ++i) {
    double cy = h / 2 + sign * (gap * (steps - 1) / 2 - gap * i);
    chevron(cr, w / 2, cy, 8, 4, sign);
    glowPath(cr, withAlpha(light, 0.5), 2.5);
    setColour(cr, light);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  }
}

// The note names over the keys: `names` (space-separated) centred in `keys` equal cells across.
void drawNoteNames(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  std::istringstream in(p.text("names"));
  std::vector<std::string> names;
  for (std::string name; in >> name;) names.push_back(name);
  Rgba ink = p.colour("ink", "#3a3d44");
  Rgba plate = p.colour("plate", "$glow");
  if (names.empty()) {
    p.reject("no names");
    return;
  }
  double cell = c.width / static_cast<double>(names.size());
  LabelStyle style = labelOf(p, ink, c.height * 0.55);
  for (std::size_t i = 0; i < names.size(); ++i) {
    double x = cell * static_cast<double>(i);
    // A soft coloured chip under each name, so it reads over a pressed key as over a resting one.
    roundedRect(cr, x + cell * 0.2, 2, cell * 0.6, c.height - 4, (c.height - 4) / 2);
    setColour(cr, withAlpha(plate, 0.22));
    cairo_fill(cr);
    drawLabel(cr, names[i], style, x, 0, cell, c.height);
  }
}

}  // namespace velmo::bake::pictures

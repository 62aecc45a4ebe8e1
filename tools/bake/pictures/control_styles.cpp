// Pads, buttons and small pieces: the touchable controls around the keyboard.
#include <cmath>
#include <numbers>

#include "pictures/paint.hpp"
#include "pictures/styles.hpp"

namespace velmo::bake::pictures {
namespace {

LabelStyle readLabelStyle(Params& p, Rgba fallbackColour, double fallbackSize) {
  LabelStyle style;
  style.colour = p.text("label_colour").empty() ? fallbackColour : p.colour("label_colour", "");
  style.size = p.number("label_size", fallbackSize);
  style.language = p.text("lang", "tr");
  style.font = p.text("font", style.font);
  return style;
}

// Label colour defaults to a colour the style picks; read only when given, so "label_colour" is
// reported as unknown on rows without a label.
LabelStyle labelStyleFor(Params& p, const std::string& label, Rgba fallbackColour, double fallbackSize) {
  if (label.empty()) return {};
  return readLabelStyle(p, fallbackColour, fallbackSize);
}

}  // namespace

void drawPad(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba face = p.colour("face", "$pad_face");
  Rgba led = p.colour("led", "$accent");
  double radius = p.number("radius", 7);
  std::string label = p.text("label");
  LabelStyle labelStyle = labelStyleFor(p, label, led, c.height * 0.3);
  double w = c.width, h = c.height;

  // Drop shadow inside the picture: the size is the touch area, nothing may spill out of it.
  roundedRect(cr, 1.5, 2.5, w - 3, h - 3.5, radius);
  setColour(cr, {0, 0, 0, 0.45});
  cairo_fill(cr);

  roundedRect(cr, 1, 1, w - 3, h - 4, radius);
  verticalGradient(cr, 1, h - 3, mix(face, {1, 1, 1, 1}, 0.08), shade(face, 0.8));
  cairo_fill_preserve(cr);
  // The LED ring: a lit edge with its light spilling inwards over the rubber.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  glowPath(cr, led, 6);
  cairo_restore(cr);
  setColour(cr, led);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  // The pad's rubber face and its gloss.
  roundedRect(cr, 5, 5, w - 11, h - 12, radius - 3);
  verticalGradient(cr, 5, h - 7, shade(face, 1.05), shade(face, 0.92));
  cairo_fill(cr);
  roundedRect(cr, 3, 3, w - 7, (h - 4) * 0.32, radius - 2);
  verticalGradient(cr, 3, 3 + (h - 4) * 0.32, {1, 1, 1, 0.16}, {1, 1, 1, 0.02});
  cairo_fill(cr);

  if (!label.empty()) drawLabel(cr, label, labelStyle, 4, 2, w - 9, h - 6);
}

void drawButton(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba face = p.colour("face", "$button_face");
  double radius = p.number("radius", 5);
  double bodyHeight = p.number("body_height", c.height);
  std::string mark = p.text("mark");
  std::string label = p.text("label");
  LabelStyle labelStyle = labelStyleFor(p, label, p.colour("text", "$text"), bodyHeight * 0.42);
  double w = c.width, h = bodyHeight;

  roundedRect(cr, 0.5, 1.5, w - 1, h - 1.5, radius);
  setColour(cr, {0, 0, 0, 0.5});
  cairo_fill(cr);
  roundedRect(cr, 0.5, 0.5, w - 1, h - 2, radius);
  verticalGradient(cr, 0.5, h - 1.5, mix(face, {1, 1, 1, 1}, 0.12), shade(face, 0.78));
  cairo_fill_preserve(cr);
  setColour(cr, {0.05, 0.055, 0.065, 1});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Bevel: a light line along the top edge and a darker one along the bottom.
  setColour(cr, {1, 1, 1, 0.22});
  cairo_rectangle(cr, radius, 1.5, w - 2 * radius, 0.8);
  cairo_fill(cr);
  setColour(cr, {0, 0, 0, 0.3});
  cairo_rectangle(cr, radius, h - 3, w - 2 * radius, 0.8);
  cairo_fill(cr);

  if (mark == "grip") {
    // Three short ridges: a key made to be rubbed up and down, not read.
    for (int i = -1; i <= 1; ++i) {
      double y = h / 2 - 1 + i * 4.0;
      setColour(cr, {0, 0, 0, 0.45});
      roundedRect(cr, w / 2 - 9, y + 0.8, 18, 1.6, 0.8);
      cairo_fill(cr);
      setColour(cr, {1, 1, 1, 0.3});
      roundedRect(cr, w / 2 - 9, y, 18, 1.2, 0.6);
      cairo_fill(cr);
    }
  } else if (!mark.empty()) {
    p.reject("unknown mark '" + mark + "'");
  }
  if (!label.empty()) drawLabel(cr, label, labelStyle, 3, 0, w - 6, h - 2);
}

void drawBall(Canvas& c) {
  cairo_t* cr = c.cr;
  Rgba colour = c.p.colour("colour", "$accent");
  double r = std::min(c.width, c.height) / 2 - 0.5;
  double cx = c.width / 2, cy = c.height / 2;
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
  Rgba light = mix(colour, {1, 1, 1, 1}, 0.6), dark = shade(colour, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.55, colour.r, colour.g, colour.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, 1);
  cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void drawBlank(Canvas&) {}

}  // namespace velmo::bake::pictures

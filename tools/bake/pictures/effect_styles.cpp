// Lights, shades and small figures: the decorations' pictures. Most are soft and meant to be grown,
// faded and moved by their objects, so they are drawn to look right at any scale and alpha.
#include <cmath>
#include <numbers>
#include <string>

#include "pictures/paint.hpp"
#include "pictures/shell_styles.hpp"

namespace velmo::bake::pictures {
namespace {

constexpr double kPi = std::numbers::pi;

// A radial light, elliptical to fill the box, `colour` at `strength` in the middle.
void orb(cairo_t* cr, double w, double h, Rgba colour, double strength) {
  cairo_save(cr);
  // Scaling by half the box turns the unit circle into an ellipse touching all four sides.
  // Strength is down to 55% at 0.35 of the way out, where a straight ramp would still have 65%, so
  // the core looks hot and the rim soft.
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, w / 2, h / 2);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, strength);
  cairo_pattern_add_color_stop_rgba(g, 0.35, colour.r, colour.g, colour.b, strength * 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// Only sets the source; the caller adds a path and fills it. Cairo ties a pattern to the transform
// in force when it is set, so x0 and x1 are in the caller's units at the time of this call.
void horizontalFade(cairo_t* cr, double x0, double x1, Rgba colour, double strength) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.5, colour.r, colour.g, colour.b, strength);
  cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);
}

// Adds a four-pointed star to the path, beginning at the top point and going clockwise. Each curve
// runs from one point to the next, with both control points near the diagonal between them at
// distance `waist`, so a small waist pulls the sides in and makes the points thin.
void starPath(cairo_t* cr, double cx, double cy, double r, double waist) {
  for (int i = 0; i < 4; ++i) {
    double a = i * kPi / 2 - kPi / 2, b = a + kPi / 4;
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    cairo_curve_to(cr, cx + waist * std::cos(b - 0.3), cy + waist * std::sin(b - 0.3),
                   cx + waist * std::cos(b + 0.3), cy + waist * std::sin(b + 0.3),
                   cx + r * std::cos(a + kPi / 2), cy + r * std::sin(a + kPi / 2));
  }
  cairo_close_path(cr);
}

}  // namespace

void drawEffect(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  // These three are read for every shape, so a row may give them even where the shape makes no use
  // of them, as "rgb" does with colour and strength.
  std::string shape = p.text("shape", "orb");
  Rgba colour = p.colour("colour", "$glow");
  double strength = p.number("strength", 0.9);
  double w = c.width, h = c.height;
  // Sub-images of one effect pulse a little, so an animated strip shimmers.
  double pulse = c.frames > 1 ? 0.75 + 0.25 * std::cos(2 * kPi * c.frame / c.frames) : 1;
  // With 4 frames the pulse runs 1, 0.75, 0.5, 0.75 and meets frame 0 again without a jump. Only
  // "orb" and "edge" use it; the other shapes draw each frame alike.
  if (shape == "orb") {
    orb(cr, w, h, colour, strength * pulse);
  } else if (shape == "streak") {
    // A lens streak: a faint halo about a thin bright core.
    horizontalFade(cr, 0, w, colour, strength * 0.35);
    // The scale is needed only to make the arc an ellipse. The path keeps its shape after the
    // restore, and the fade set before the scale stays in box units.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
    horizontalFade(cr, 0, w, mix(colour, {1, 1, 1, 1}, 0.5), strength);
    cairo_rectangle(cr, 0, h / 2 - h * 0.12, w, h * 0.24);
    cairo_fill(cr);
    // The white core fades out at a quarter and three quarters of the width, so it is shorter than
    // the coloured band although its rectangle is as wide.
    horizontalFade(cr, w * 0.25, w * 0.75, {1, 1, 1, 1}, 0.9);
    cairo_rectangle(cr, 0, h / 2 - 0.6, w, 1.2);
    cairo_fill(cr);
  } else if (shape == "rain") {
    verticalGradient(cr, 0, h, withAlpha(colour, 0), withAlpha(mix(colour, {1, 1, 1, 1}, 0.5), strength));
    roundedRect(cr, w * 0.3, 0, w * 0.4, h, w * 0.2);
    cairo_fill(cr);
  } else if (shape == "sweep") {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, 0.35);
    horizontalFade(cr, -w / 2, w / 2, colour, strength * 0.35);
    // Twice the box height, because a band only as tall as the box would show its ends once
    // tilted. What sticks out is cut by the clip drawRow set for the cell.
    cairo_rectangle(cr, -w / 2, -h, w, 2 * h);
    cairo_fill(cr);
    cairo_restore(cr);
  } else if (shape == "veil") {
    // Painted solid whatever the strength; any fading is left to whoever shows the picture.
    setColour(cr, withAlpha(colour, 1));
    cairo_paint(cr);
  } else if (shape == "wash") {
    orb(cr, w * 1.2, h * 1.4, colour, strength);
  } else if (shape == "dot") {
    orb(cr, w, h, colour, strength);
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) * 0.18, 0, 2 * kPi);
    setColour(cr, {1, 1, 1, 0.9});
    cairo_fill(cr);
  } else if (shape == "beam") {
    // A cone of light, narrow at the top, widening and fading downwards.
    cairo_move_to(cr, w * 0.4, 0);
    cairo_line_to(cr, w * 0.6, 0);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    verticalGradient(cr, 0, h, withAlpha(mix(colour, {1, 1, 1, 1}, 0.4), strength * 0.8),
                     withAlpha(colour, 0));
    cairo_fill(cr);
  } else if (shape == "rgb") {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
    // The end stops repeat their neighbours' colours with alpha 0, so the ends fade out without a
    // change of hue.
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.15, 0.2, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.15, 1, 0.15, 0.2, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 0.2, 1, 0.35, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.85, 0.2, 0.45, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.45, 1, 0);
    cairo_set_source(cr, g);
    roundedRect(cr, 0, 0, w, h, h / 2);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  } else if (shape == "edge") {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, strength * pulse);
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
  } else if (shape == "glint") {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, 0.3);
    // The fade is exactly as wide as the rectangle below, so its long sides vanish softly. It is
    // set after the rotation so that it tilts with it.
    horizontalFade(cr, -w * 0.35, w * 0.35, colour, strength);
    cairo_rectangle(cr, -w * 0.35, -h * 0.45, w * 0.7, h * 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
  } else {
    p.reject("unknown shape '" + shape + "'");
  }
}

void drawSparkle(Canvas& c) {
  cairo_t* cr = c.cr;
  Rgba colour = c.p.colour("colour", "$glow");
  double w = c.width, h = c.height, cx = w / 2, cy = h / 2;
  // With 4 frames this gives about 0.88, 1, 0.88 and 0.6, dimming the halo and shrinking the star
  // together.
  double twinkle = c.frames > 1 ? 0.6 + 0.4 * std::sin(kPi * (c.frame + 1) / c.frames) : 1;
  orb(cr, w, h, colour, 0.55 * twinkle);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Each frame turns the star by 22.5 degrees. It looks the same after a quarter turn, so a strip
  // of 4 frames loops smoothly.
  cairo_rotate(cr, c.frames > 1 ? c.frame * kPi / 8 : 0);
  starPath(cr, 0, 0, std::min(w, h) * 0.48 * twinkle, std::min(w, h) * 0.06);
  cairo_restore(cr);
  // Filled after the restore: the path is not part of cairo's saved state, so the turned star is
  // still there.
  setColour(cr, mix(colour, {1, 1, 1, 1}, 0.6));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, std::min(w, h) * 0.07, 0, 2 * kPi);
  setColour(cr, {1, 1, 1, 1});
  cairo_fill(cr);
}

void drawCloud(Canvas& c) {
  cairo_t* cr = c.cr;
  Rgba colour = c.p.colour("colour", "#e6eefc");
  double w = c.width, h = c.height;
  struct Puff {
    double x, y, r;
  };
  const Puff puffs[] = {
      {0.2, 0.66, 0.3}, {0.4, 0.46, 0.42}, {0.63, 0.5, 0.36}, {0.82, 0.66, 0.26}, {0.5, 0.7, 0.3}};
  // The cloud is drawn opaque in a group and made 85% opaque as a whole at the end.
  cairo_push_group(cr);
  for (const Puff& puff : puffs) {
    // Without a new sub-path cairo would join each arc to the one before with a straight line. All
    // puffs go into one path and one fill, so overlaps merge and share a single gradient.
    cairo_new_sub_path(cr);
    cairo_arc(cr, puff.x * w, puff.y * h, puff.r * h, 0, 2 * kPi);
  }
  verticalGradient(cr, 0, h, {1, 1, 1, 1}, shade(colour, 0.82));
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.85);
}

void drawHead(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba face = p.colour("face", "#f2c9a0");
  std::string hat = p.text("hat", "none");
  double w = c.width, h = c.height, cx = w / 2, cy = h * 0.56, r = std::min(w, h) * 0.36;
  // The same disc two units lower, painted first, so only a crescent of shadow shows beneath the
  // face.
  cairo_arc(cr, cx, cy + 2, r, 0, 2 * kPi);
  setColour(cr, {0, 0, 0, 0.35});
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r);
  Rgba light = mix(face, {1, 1, 1, 1}, 0.35), dark = shade(face, 0.78);
  cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, 1);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (int side : {-1, 1}) {
    cairo_arc(cr, cx + side * r * 0.36, cy - r * 0.1, r * 0.11, 0, 2 * kPi);
    setColour(cr, {0.12, 0.09, 0.08, 1});
    cairo_fill(cr);
    cairo_arc(cr, cx + side * r * 0.55, cy + r * 0.22, r * 0.14, 0, 2 * kPi);
    setColour(cr, {1, 0.45, 0.45, 0.35});
    cairo_fill(cr);
  }
  // Angles grow downwards from the x axis, so 0.2 to 0.8 pi passes through the bottom of the
  // circle and makes a smile. The line width below never drops under 1.5, which keeps the mouth
  // visible on small heads.
  cairo_arc(cr, cx, cy + r * 0.1, r * 0.45, 0.2 * kPi, 0.8 * kPi);
  cairo_set_line_width(cr, std::max(1.5, r * 0.1));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColour(cr, {0.55, 0.2, 0.18, 1});
  cairo_stroke(cr);
  if (hat == "crown") {
    // The base lies inside the face circle, at 0.8 of its radius, so the crown overlaps the head
    // with no gap. The middle point rises a little above `top`.
    double top = cy - r * 1.55, base = cy - r * 0.8;
    cairo_move_to(cr, cx - r * 0.7, base);
    cairo_line_to(cr, cx - r * 0.8, top);
    cairo_line_to(cr, cx - r * 0.35, base - r * 0.35);
    cairo_line_to(cr, cx, top - r * 0.1);
    cairo_line_to(cr, cx + r * 0.35, base - r * 0.35);
    cairo_line_to(cr, cx + r * 0.8, top);
    cairo_line_to(cr, cx + r * 0.7, base);
    cairo_close_path(cr);
    verticalGradient(cr, top, base, {1, 0.9, 0.45, 1}, {0.85, 0.55, 0.1, 1});
    cairo_fill(cr);
  } else if (hat != "none") {
    // Rejecting does not stop the drawing; drawRow finds the problem after the frames and drops
    // the picture.
    p.reject("unknown hat '" + hat + "'");
  }
}

}  // namespace velmo::bake::pictures

// Keys of the on-screen keyboard and the lights over pressed keys.
//
// The keyboard draws its black keys first and its white keys over them. A white key therefore leaves
// its top corners open (notch_left, notch_right, notch_height) where black keys stand beside it, and a
// black key carries an ivory "shoulder" to its right that fills the open corners of the white keys
// where no black key stands (between mi and fa, si and do'), with the seam between those two keys.
// The later black key of a pair paints over its neighbour's shoulder, so only the gaps show it.
#include <algorithm>

#include "pictures/paint.hpp"
#include "pictures/styles.hpp"

namespace velmo::bake::pictures {
namespace {

const Rgba kSeam{0.36, 0.34, 0.30, 0.9};

struct Notches {
  double left, right, height;
};

Notches readNotches(Params& p) {
  return {p.number("notch_left", 0), p.number("notch_right", 0), p.number("notch_height", 0)};
}

// The white key's outline: a rectangle with rounded bottom corners and its top corners cut away.
void whiteKeyPath(cairo_t* cr, double w, double h, Notches n, double inset) {
  const double r = 4;
  double x0 = inset, x1 = w - inset;
  double nl = std::max(n.left, x0), nr = std::min(w - n.right, x1);
  cairo_new_path(cr);
  if (n.height > 0 && n.left > 0) {
    cairo_move_to(cr, nl, 0);
  } else {
    cairo_move_to(cr, x0, 0);
  }
  if (n.height > 0 && n.right > 0) {
    cairo_line_to(cr, nr, 0);
    cairo_line_to(cr, nr, n.height);
    cairo_line_to(cr, x1, n.height);
  } else {
    cairo_line_to(cr, x1, 0);
  }
  cairo_line_to(cr, x1, h - r);
  cairo_arc(cr, x1 - r, h - r, r, 0, 1.5707963267948966);
  cairo_line_to(cr, x0 + r, h);
  cairo_arc(cr, x0 + r, h - r, r, 1.5707963267948966, 3.141592653589793);
  if (n.height > 0 && n.left > 0) {
    cairo_line_to(cr, x0, n.height);
    cairo_line_to(cr, nl, n.height);
  }
  cairo_close_path(cr);
}

// The key's sides and front, without the top and the edges of the open corners.
void whiteKeySides(cairo_t* cr, double w, double h, Notches n, double inset) {
  const double r = 4;
  double x0 = inset, x1 = w - inset;
  cairo_new_path(cr);
  cairo_move_to(cr, x0, n.height > 0 && n.left > 0 ? n.height : 0);
  cairo_line_to(cr, x0, h - r);
  cairo_arc_negative(cr, x0 + r, h - r, r, 3.141592653589793, 1.5707963267948966);
  cairo_line_to(cr, x1 - r, h);
  cairo_arc_negative(cr, x1 - r, h - r, r, 1.5707963267948966, 0);
  cairo_line_to(cr, x1, n.height > 0 && n.right > 0 ? n.height : 0);
}

// The ivory surface of a white key whose top is at `top` and which is `height` tall, so that a
// black key's shoulder and the white key beside it share one gradient.
void setIvory(cairo_t* cr, Rgba ivory, double top, double height, bool pressed) {
  double dim = pressed ? 0.86 : 1.0;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, top + height);
  auto stop = [&](double at, Rgba c) { cairo_pattern_add_color_stop_rgba(g, at, c.r, c.g, c.b, c.a); };
  stop(0, shade(ivory, (pressed ? 0.78 : 0.9) * dim));  // the shadow where the key enters the body
  stop(pressed ? 0.09 : 0.04, shade(ivory, 1.04 * dim));
  stop(0.55, shade(ivory, 0.99 * dim));
  stop(1, shade(ivory, 0.9 * dim));
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);
}

}  // namespace

void drawWhiteKey(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Notches n = readNotches(p);
  bool pressed = p.flag("pressed");
  Rgba ivory = p.colour("ivory", "$ivory");
  Rgba glow = p.colour("glow", "$glow");
  double glowAt = p.number("glow_at", c.height - 17);
  double w = c.width, h = c.height;

  whiteKeyPath(cr, w, h, n, 0.5);
  setIvory(cr, ivory, 0, h, pressed);
  cairo_fill_preserve(cr);

  cairo_save(cr);
  cairo_clip(cr);
  // The front lip: a pressed key shows less of it, as it has sunk into the body.
  double lip = pressed ? 4 : 8;
  verticalGradient(cr, h - lip, h, shade(ivory, pressed ? 0.8 : 0.93), shade(ivory, pressed ? 0.66 : 0.78));
  cairo_rectangle(cr, 0, h - lip, w, lip);
  cairo_fill(cr);
  setColour(cr, withAlpha(shade(ivory, 1.08), 0.8));
  cairo_rectangle(cr, 0, h - lip, w, 0.7);
  cairo_fill(cr);
  // A thin shadow line down the right side gives the key its depth.
  verticalGradient(cr, 0, h, withAlpha(kSeam, 0.0), withAlpha(kSeam, 0.35));
  cairo_rectangle(cr, w - 2.5, n.right > 0 ? n.height : 0, 1.5, h);
  cairo_fill(cr);
  cairo_restore(cr);

  // The seam to the neighbours: sides and front only; the open corners meet black keys or shoulders.
  setColour(cr, kSeam);
  cairo_set_line_width(cr, 1);
  whiteKeySides(cr, w, h, n, 0.5);
  cairo_stroke(cr);

  if (pressed) {
    // The sunk key glows in the theme colour: a light bar near the front and a faint rim.
    cairo_save(cr);
    whiteKeyPath(cr, w, h, n, 0.5);
    cairo_clip(cr);
    whiteKeyPath(cr, w, h, n, 0.5);
    glowPath(cr, withAlpha(glow, 0.9), 5);
    cairo_new_path(cr);
    roundedRect(cr, 5, glowAt, w - 10, 5, 2.5);
    glowPath(cr, glow, 7);
    setColour(cr, glow);
    cairo_fill(cr);
    setColour(cr, withAlpha(shade(glow, 1.6), 0.9));
    roundedRect(cr, 8, glowAt + 1.5, w - 16, 1.5, 0.75);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void drawBlackKey(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  double kw = p.number("key_width", c.width);
  bool pressed = p.flag("pressed");
  double h = c.height;

  if (kw < c.width) {
    Rgba ivory = p.colour("ivory", "$ivory");
    double top = p.number("ivory_top", 1);
    double keyHeight = p.number("ivory_height", 160);
    double seam = p.number("seam", -1);
    setIvory(cr, ivory, top, keyHeight, false);
    cairo_rectangle(cr, kw, top, c.width - kw, h - top);
    cairo_fill(cr);
    if (seam >= 0) {
      setColour(cr, kSeam);
      cairo_rectangle(cr, seam - 0.5, top, 1, h - top);
      cairo_fill(cr);
    }
    // The black key's shadow falls on the ivory to its right.
    cairo_pattern_t* shadow = cairo_pattern_create_linear(kw, 0, kw + 5, 0);
    cairo_pattern_add_color_stop_rgba(shadow, 0, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(shadow, 1, 0, 0, 0, 0);
    cairo_set_source(cr, shadow);
    cairo_rectangle(cr, kw, top, 5, h - top);
    cairo_fill(cr);
    cairo_pattern_destroy(shadow);
  }

  Rgba body = p.colour("body", "#0d0e11");
  Rgba glow = p.colour("glow", "$glow");
  double sink = pressed ? 2 : 0;
  double lip = pressed ? 3 : 7;
  roundedRect(cr, 0.5, 0, kw - 1, h - 0.5, 0, 0, 3, 3);
  verticalGradient(cr, 0, h, mix(body, {1, 1, 1, 1}, pressed ? 0.1 : 0.15), body);
  cairo_fill_preserve(cr);
  setColour(cr, {0, 0, 0, 0.9});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  // Front face: the lower end, lighter, shorter on a pressed key.
  roundedRect(cr, 1.5, h - lip - 1, kw - 3, lip, 0, 0, 2.5, 2.5);
  verticalGradient(cr, h - lip - 1, h - 1, mix(body, {1, 1, 1, 1}, 0.22), mix(body, {1, 1, 1, 1}, 0.08));
  cairo_fill(cr);

  // Gloss: the highlight of a lacquered surface, top third, dimmer when pressed.
  roundedRect(cr, 4, 2 + sink, kw - 8, (h - lip) * 0.42, 2.5);
  verticalGradient(cr, 2 + sink, 2 + sink + (h - lip) * 0.42, {1, 1, 1, pressed ? 0.16 : 0.3}, {1, 1, 1, 0});
  cairo_fill(cr);
  setColour(cr, {1, 1, 1, 0.12});
  cairo_rectangle(cr, 1.5, 1, 1, h - lip - 3);
  cairo_fill(cr);

  if (pressed) {
    cairo_save(cr);
    roundedRect(cr, 0.5, 0, kw - 1, h - 0.5, 0, 0, 3, 3);
    cairo_clip_preserve(cr);
    glowPath(cr, glow, 6);
    cairo_new_path(cr);
    roundedRect(cr, 4, h - lip - 6, kw - 8, 3, 1.5);
    glowPath(cr, glow, 5);
    setColour(cr, glow);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void drawKeyFlash(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Notches n = readNotches(p);
  Rgba glow = p.colour("glow", "$glow");
  double strength = p.number("strength", 0.5);
  double w = c.width, h = c.height;

  cairo_save(cr);
  whiteKeyPath(cr, w, h, n, 1);
  cairo_clip_preserve(cr);
  verticalGradient(cr, 0, h, withAlpha(glow, 0.1 * strength), withAlpha(glow, 0.75 * strength));
  cairo_fill_preserve(cr);
  glowPath(cr, withAlpha(glow, 1), std::min(w, h) * 0.18);
  cairo_restore(cr);
}

}  // namespace velmo::bake::pictures

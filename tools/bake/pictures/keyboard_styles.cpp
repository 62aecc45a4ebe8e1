// Keys of the on-screen keyboard and the lights over pressed keys.
//
// A keyboard draws its key bed first, then its black keys, then its white keys over them. One white
// picture serves every key, so it leaves its top corners open (notch_left, notch_right, notch_height)
// wherever a black key may stand; the bed under everything is the ivory upper band of all the white keys,
// painted cell by cell exactly as the keys paint themselves, so an open corner with no black key in it
// shows the key's own ivory and seam. Black keys are then only black keys.
#include <algorithm>
#include <array>
#include <cmath>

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

struct IvoryStop {
  double at;
  Rgba colour;
};

// The ivory surface of a white key, top to bottom, resting or sunk.
std::array<IvoryStop, 4> ivoryStops(Rgba ivory, bool pressed) {
  if (pressed)
    return {{{0, shade(ivory, 0.76)},  // a sunk key sits deeper in the shadow of the body
             {0.07, shade(ivory, 0.92)},
             {0.5, shade(ivory, 0.88)},
             {1, shade(ivory, 0.84)}}};
  return {{{0, shade(ivory, 0.88)},  // the shadow where the key enters the body
           {0.025, mix(ivory, {1, 1, 1, 1}, 0.35)},
           {0.8, shade(ivory, 0.965)},
           {1, shade(ivory, 0.87)}}};
}

Rgba ivoryAt(const std::array<IvoryStop, 4>& stops, double t) {
  for (std::size_t i = 1; i < stops.size(); ++i)
    if (t <= stops[i].at)
      return mix(stops[i - 1].colour, stops[i].colour,
                 (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at));
  return stops.back().colour;
}

double luma(Rgba c) {
  return 0.3 * c.r + 0.6 * c.g + 0.1 * c.b;
}

// The ivory surface of a white key `height` tall from `top`: the key bed paints the same one, so the two
// meet without a seam.
void setIvory(cairo_t* cr, Rgba ivory, double top, double height, bool pressed) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, top + height);
  for (const IvoryStop& s : ivoryStops(ivory, pressed))
    cairo_pattern_add_color_stop_rgba(g, s.at, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);
}

// A sunk key's open corners: the picture cannot know whether a black key or the bed shows there, so it
// lays a thin black veil over them that turns the bed's resting ivory into the sunk shade, row by row,
// and leaves a black key as black as it was.
void veilOpenCorners(cairo_t* cr, Rgba ivory, double w, double h, Notches n) {
  if (n.height <= 0 || (n.left <= 0 && n.right <= 0)) return;
  auto resting = ivoryStops(ivory, false), sunk = ivoryStops(ivory, true);
  cairo_pattern_t* veil = cairo_pattern_create_linear(0, 0, 0, n.height);
  constexpr int kRows = 64;  // fine enough for the bright edge near the top
  for (int i = 0; i <= kRows; ++i) {
    double u = static_cast<double>(i) / kRows, t = u * n.height / h;
    double alpha = std::clamp(1 - luma(ivoryAt(sunk, t)) / luma(ivoryAt(resting, t)), 0.0, 1.0);
    cairo_pattern_add_color_stop_rgba(veil, u, 0, 0, 0, alpha);
  }
  cairo_set_source(cr, veil);
  cairo_pattern_destroy(veil);
  if (n.left > 0) cairo_rectangle(cr, 0, 0, n.left, n.height);
  if (n.right > 0) cairo_rectangle(cr, w - n.right, 0, n.right, n.height);
  cairo_fill(cr);
}

// One white key of width w and height h at the origin; the caller clips to what it shows.
void paintWhiteKey(cairo_t* cr, double w, double h, Notches n, bool pressed, Rgba ivory, Rgba glow,
                   double glowAt) {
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

  // The seam to the neighbours: sides and front only; the open corners meet black keys or the bed.
  setColour(cr, kSeam);
  cairo_set_line_width(cr, 1);
  whiteKeySides(cr, w, h, n, 0.5);
  cairo_stroke(cr);

  if (pressed) {
    veilOpenCorners(cr, ivory, w, h, n);
    // The sunk key glows in the theme colour: a light bar near the front and a faint rim up its sides
    // (not round the open corners, which may hold its true top or a black key).
    cairo_save(cr);
    whiteKeyPath(cr, w, h, n, 0.5);
    cairo_clip(cr);
    whiteKeySides(cr, w, h, n, 0.5);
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

}  // namespace

void drawWhiteKey(Canvas& c) {
  Params& p = c.p;
  Notches n = readNotches(p);
  bool pressed = p.flag("pressed");
  Rgba ivory = p.colour("ivory", "$ivory");
  Rgba glow = p.colour("glow", "$glow");
  // A key may be drawn narrower than its touch area (the wide keys overlap their neighbours by a strip
  // that presses both, yet they look as wide as their step).
  double kw = p.number("key_width", c.width);
  double glowAt = p.number("glow_at", c.height - 17);
  if (kw <= 0 || kw > c.width) p.reject("key_width must be within the picture");
  paintWhiteKey(c.cr, std::min(kw, c.width), c.height, n, pressed, ivory, glow, glowAt);
}

void drawKeyBed(Canvas& c) {
  Params& p = c.p;
  double keys = p.number("keys", 12);
  double kw = p.number("key_width", 60);
  double keyHeight = p.number("key_height", 160);
  Rgba ivory = p.colour("ivory", "$ivory");
  if (keys < 1 || kw <= 0 || std::abs(keys * kw - c.width) > 1e-9)
    p.reject("a key bed is keys * key_width wide");
  // Each cell is a whole resting key without open corners; the canvas clips it to the band, so the
  // band's gradient and seams are the keys' own.
  for (int i = 0; i < static_cast<int>(keys); ++i) {
    cairo_save(c.cr);
    cairo_translate(c.cr, kw * i, 0);
    paintWhiteKey(c.cr, kw, keyHeight, {0, 0, 0}, false, ivory, ivory, 0);
    cairo_restore(c.cr);
  }
}

void drawBlackKey(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  double kw = c.width;
  bool pressed = p.flag("pressed");
  double h = c.height;

  Rgba body = p.colour("body", "#0d0e11");
  Rgba glow = p.colour("glow", "$glow");
  double sink = pressed ? 2 : 0;
  double lip = pressed ? 3 : 7;
  roundedRect(cr, 0.5, 0, kw - 1, h - 0.5, 0, 0, 3, 3);
  cairo_pattern_t* ebony = cairo_pattern_create_linear(0, 0, 0, h);
  auto stop = [&](double at, Rgba k) { cairo_pattern_add_color_stop_rgba(ebony, at, k.r, k.g, k.b, k.a); };
  stop(0, mix(body, {1, 1, 1, 1}, pressed ? 0.12 : 0.17));
  stop(0.12, mix(body, {1, 1, 1, 1}, 0.04));
  stop(1, shade(body, 0.4));
  cairo_set_source(cr, ebony);
  cairo_pattern_destroy(ebony);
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
  verticalGradient(cr, 2 + sink, 2 + sink + (h - lip) * 0.42, {1, 1, 1, pressed ? 0.18 : 0.35}, {1, 1, 1, 0});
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
  // The open corners hold a black key or the key's own top, so the light reaches into them only
  // faintly: a lit key keeps its true shape and a black key beside it stays black.
  cairo_rectangle(cr, 1, 1, w - 2, h - 2);
  cairo_clip(cr);
  verticalGradient(cr, 0, h, withAlpha(glow, 0.02 * strength), withAlpha(glow, 0.12 * strength));
  cairo_paint(cr);
  cairo_restore(cr);

  cairo_save(cr);
  whiteKeyPath(cr, w, h, n, 1);
  cairo_clip_preserve(cr);
  verticalGradient(cr, 0, h, withAlpha(glow, 0.08 * strength), withAlpha(glow, 0.65 * strength));
  cairo_fill(cr);
  whiteKeySides(cr, w, h, n, 1);
  glowPath(cr, withAlpha(glow, 1), std::min(w, h) * 0.18);
  cairo_restore(cr);
}

}  // namespace velmo::bake::pictures

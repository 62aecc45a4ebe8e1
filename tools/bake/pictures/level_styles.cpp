// Knobs and faders: brushed metal, dark grooves and small lamps in the theme's glow.
#include "pictures/level_styles.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "pictures/paint.hpp"

namespace velmo::bake::pictures {
namespace {

// Paints the parts of a level control and offers them by name through a constant table of style
// names and drawing functions. A drawing function takes its colours, and for the track its
// positions too, from the canvas's parameters, and sizes the rest from the canvas. It then works
// from back to front, so shadows, plates and grooves go down before what lies on them. The
// functions share no state of their own, so they can run in any order.
constexpr double kPi = std::numbers::pi;

// The entry count is written out, so adding a style means raising it as well.
constexpr std::array<Style, 4> kLevelStyles{{
    {"knob", drawKnob},
    {"fader_track", drawFaderTrack},
    {"fader_cap", drawFaderCap},
    {"needle", drawNeedle},
}};

}  // namespace

std::span<const Style> levelStyles() {
  // The span views a constant with static lifetime, so it stays valid for the whole run.
  return kLevelStyles;
}

void drawKnob(Canvas& c) {
  cairo_t* cr = c.cr;
  Rgba metal = c.p.colour("metal", "#b9bec6");
  Rgba pointer = c.p.colour("pointer", "$glow");
  // The radius follows the smaller side: a 60 by 80 picture gives 20.4, a cap about 41 across with
  // free space around it.
  const double cx = c.width / 2, cy = c.height / 2, r = std::min(c.width, c.height) * 0.34;
  // Shadow, then the cap: a radial sheen over brushed rings.
  cairo_arc(cr, cx + 1, cy + 1.5, r + 1, 0, 2 * kPi);
  setColour(cr, {0, 0, 0, 0.5});
  cairo_fill(cr);
  // The small inner circle is shifted up and to the left, which moves the highlight there. Its far
  // edge is about 0.57r + 0.1r from the centre, so it stays inside the outer circle and the
  // gradient covers the cap without gaps.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, r * 0.1, cx, cy, r);
  Rgba light = mix(metal, {1, 1, 1, 1}, 0.45), dark = shade(metal, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, 1);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this gives back just the one from the
  // create call.
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, 0.6);
  // For r = 20.4 the rings start at 6.12 and step by 2.2, which gives seven of them before the
  // rim.
  for (double ring = r * 0.3; ring < r; ring += 2.2) {
    cairo_arc(cr, cx, cy, ring, 0, 2 * kPi);
    setColour(cr, {1, 1, 1, 0.06});
    cairo_stroke(cr);
  }
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  setColour(cr, shade(metal, 0.35));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The pointer: a lit groove from the centre to the rim, pointing right.
  cairo_move_to(cr, cx + r * 0.25, cy);
  cairo_line_to(cr, cx + r * 0.92, cy);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 4);
  setColour(cr, withAlpha(pointer, 0.35));
  cairo_stroke(cr);
  // Stroking clears the path, so the same line is built again for the narrow bright core over the
  // wide faint halo.
  cairo_move_to(cr, cx + r * 0.25, cy);
  cairo_line_to(cr, cx + r * 0.92, cy);
  cairo_set_line_width(cr, 2);
  setColour(cr, mix(pointer, {1, 1, 1, 1}, 0.3));
  cairo_stroke(cr);
}

void drawFaderTrack(Canvas& c) {
  cairo_t* cr = c.cr;
  Rgba lamp = c.p.colour("socket", "#0d0f12");
  const double grooveX = c.p.number("groove_x", 13);
  const double lampX = c.p.number("lamp_x", 33);
  // The fraction is dropped, and a count of zero or less simply draws no sockets.
  const int lamps = static_cast<int>(c.p.number("lamps", 7));
  const double lampTop = c.p.number("lamp_top", 8), lampStep = c.p.number("lamp_step", 16);
  const double w = c.width, h = c.height;
  roundedRect(cr, 0.5, 0.5, w - 1, h - 1, 5);
  verticalGradient(cr, 0, h, {0.16, 0.17, 0.2, 1}, {0.09, 0.1, 0.12, 1});
  cairo_fill_preserve(cr);
  setColour(cr, {1, 1, 1, 0.08});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The groove the cap runs in, with tick marks beside it.
  roundedRect(cr, grooveX - 2, 4, 4, h - 8, 2);
  setColour(cr, {0, 0, 0, 0.85});
  cairo_fill(cr);
  for (int k = 0; k < 7; ++k) {
    // Seven ticks span six intervals, so the first and last lie 6 from the ends: for h = 120 they
    // fall at 6, 24, 42 and on to 114.
    const double y = 6 + (h - 12) * k / 6.0;
    cairo_move_to(cr, grooveX - 10, y);
    cairo_line_to(cr, grooveX - 5, y);
    cairo_move_to(cr, grooveX + 5, y);
    cairo_line_to(cr, grooveX + 10, y);
  }
  setColour(cr, {1, 1, 1, 0.22});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Dark sockets under the lamps, and the indicator's well at the foot.
  for (int k = 0; k < lamps; ++k) {
    cairo_arc(cr, lampX, lampTop + lampStep * k, 4.5, 0, 2 * kPi);
    setColour(cr, lamp);
    cairo_fill(cr);
  }
  // The well's lower edge touches the foot of the picture. With the default lamp values the last
  // socket reaches down to 108.5, so the track must be at least 120.5 high to keep the two apart.
  cairo_arc(cr, lampX, h - 6, 6, 0, 2 * kPi);
  setColour(cr, lamp);
  cairo_fill(cr);
}

void drawFaderCap(Canvas& c) {
  cairo_t* cr = c.cr;
  Rgba line = c.p.colour("line", "$glow");
  const double w = c.width, h = c.height;
  roundedRect(cr, 0.5, 0.5, w - 1, h - 1, 3);
  verticalGradient(cr, 0, h, {0.86, 0.88, 0.9, 1}, {0.42, 0.44, 0.48, 1});
  cairo_fill_preserve(cr);
  setColour(cr, {0, 0, 0, 0.6});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Both ridges go into one path and are stroked together. For h = 24 they lie at 6 and 18, with
  // the lit line from 11 to 13 between them.
  for (double y : {h * 0.25, h * 0.75}) {
    cairo_move_to(cr, 3, y);
    cairo_line_to(cr, w - 3, y);
  }
  setColour(cr, {0, 0, 0, 0.25});
  cairo_stroke(cr);
  cairo_rectangle(cr, 2, h / 2 - 1, w - 4, 2);
  setColour(cr, line);
  cairo_fill(cr);
}

void drawNeedle(Canvas& c) {
  cairo_t* cr = c.cr;
  Rgba colour = c.p.colour("colour", "$glow");
  // The half unit taken off makes room for the outer half of the 1 wide rim: a 40 wide picture has
  // r = 19.5 and a rim that ends at 20.
  const double cx = c.width / 2, cy = c.height / 2, r = std::min(c.width, c.height) / 2 - 0.5;
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  setColour(cr, {0.05, 0.06, 0.07, 1});
  cairo_fill_preserve(cr);
  setColour(cr, withAlpha(colour, 0.5));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.85, cy);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 1.6);
  setColour(cr, mix(colour, {1, 1, 1, 1}, 0.4));
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, 1.5, 0, 2 * kPi);
  // The hub sets no colour of its own and takes the one left from the needle.
  cairo_fill(cr);
}

}  // namespace velmo::bake::pictures

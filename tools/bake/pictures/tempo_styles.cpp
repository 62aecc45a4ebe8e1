// The rhythm section's knobs, wheel, displays and pad lights.
#include "pictures/tempo_styles.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "pictures/paint.hpp"

namespace velmo::bake::pictures {
namespace {

constexpr double kPi = std::numbers::pi;

// findStyle compares these names exactly, after seven other tables, so a name already used in one
// of those would hide the entry here. Static storage keeps the returned Style pointers valid for
// the whole run.
constexpr std::array kTempoStyles = {
    Style{"tempo_knob", drawTempoKnob},
    Style{"tempo_scale", drawTempoScale},
    Style{"jog_wheel", drawJogWheel},
    Style{"lcd", drawLcd},
    Style{"glare", drawGlare},
    Style{"bezel", drawBezel},
    Style{"pad_light", drawPadLight},
    Style{"ring", drawRing},
    Style{"hand", drawHand},
};

// A point at `degrees` (counterclockwise, screen y down) and `r` from (cx, cy).
void polar(double cx, double cy, double r, double degrees, double& x, double& y) {
  // With centre (50, 50) and r 10, 0 degrees gives (60, 50) and 90 degrees gives (50, 40),
  // straight up.
  x = cx + r * std::cos(degrees * kPi / 180);
  // Subtracting the sine makes angles grow counterclockwise although y grows downwards.
  y = cy - r * std::sin(degrees * kPi / 180);
}

// Paints a shaded disc in three layers: a shadow 1.5 lower, the metal, then the rings. The
// gradient's inner circle sits up and to the left of the centre, which puts the highlight there.
// The shadow reaches 1.5 below r, so callers need that much room under the disc.
void metalDisc(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy + 1.5, r, 0, 2 * kPi);
  setColour(cr, {0, 0, 0, 0.55});
  cairo_fill(cr);
  cairo_pattern_t* metal = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(metal, 0, 0.95, 0.96, 0.97, 1);
  cairo_pattern_add_color_stop_rgba(metal, 0.7, 0.62, 0.64, 0.67, 1);
  cairo_pattern_add_color_stop_rgba(metal, 1, 0.36, 0.37, 0.4, 1);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source(cr, metal);
  cairo_fill(cr);
  cairo_pattern_destroy(metal);
  // Brushed rings.
  cairo_set_line_width(cr, 0.4);
  // Gives six rings, from 0.3 to 0.9 of the radius; the limit of 0.95 keeps them off the dark
  // edge.
  for (double k = 0.3; k < 0.95; k += 0.12) {
    cairo_arc(cr, cx, cy, r * k, 0, 2 * kPi);
    setColour(cr, {1, 1, 1, 0.12});
    cairo_stroke(cr);
  }
}

}  // namespace

std::span<const Style> tempoStyles() {
  return kTempoStyles;
}

// The layers go from the outside in, each covering part of the one before: teeth, disc, pointer,
// hub. The default radius leaves 2 units to the cell edge, enough for the teeth, which stick out
// 1.3 beyond r.
void drawTempoKnob(Canvas& c) {
  cairo_t* cr = c.cr;
  Rgba glow = c.p.colour("glow", "$glow");
  double cx = c.p.number("cx", c.width / 2), cy = c.p.number("cy", c.height / 2);
  double r = c.p.number("r", std::min(c.width, c.height) / 2 - 2);
  // Knurled edge: small teeth all round, so it reads as a knob to be turned.
  for (int k = 0; k < 36; ++k) {
    double x, y;
    polar(cx, cy, r, k * 10, x, y);
    cairo_arc(cr, x, y, 1.3, 0, 2 * kPi);
    setColour(cr, {0.2, 0.21, 0.24, 1});
    cairo_fill(cr);
  }
  // The disc hides the inner part of each tooth, leaving only a scalloped edge, so it has to come
  // after them.
  metalDisc(cr, cx, cy, r - 1);
  // The pointer, from near the middle out to the edge towards angle 0 (the runtime turns it).
  roundedRect(cr, cx + r * 0.25, cy - 1.6, r * 0.72, 3.2, 1.6);
  glowPath(cr, glow, 3);
  setColour(cr, mix(glow, {1, 1, 1, 1}, 0.35));
  cairo_fill(cr);
  // Drawn last so that the hub covers any pointer glow that spills towards the middle; the pointer
  // itself starts at 0.25 r, outside the hub's 0.18 r.
  cairo_arc(cr, cx, cy, r * 0.18, 0, 2 * kPi);
  setColour(cr, {0.15, 0.16, 0.18, 1});
  cairo_fill(cr);
}

void drawTempoScale(Canvas& c) {
  cairo_t* cr = c.cr;
  Rgba ink = c.p.colour("ink", "$text");
  Rgba hot = c.p.colour("hot", "$accent");
  double from = c.p.number("from", 180), to = c.p.number("to", -60);
  int ticks = static_cast<int>(c.p.number("ticks", 9));
  double cx = c.width / 2, cy = c.height / 2, r = std::min(c.width, c.height) / 2;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = 0; k < ticks; ++k) {
    // Dividing by ticks - 1 puts the first tick on `from` and the last on `to`. The defaults give
    // steps of -30 degrees: 180, 150, 120 and so on to -60, clockwise over the top.
    double a = from + (to - from) * k / (ticks - 1);
    double x1, y1, x2, y2;
    // The round cap adds 0.8 to the tick's end, so stopping 1.5 short of the edge keeps it inside
    // the cell.
    polar(cx, cy, r - 1.5, a, x1, y1);
    polar(cx, cy, r - 5, a, x2, y2);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    // Cooler to the slow side, warmer to the fast one.
    setColour(cr, mix(ink, hot, static_cast<double>(k) / (ticks - 1)));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
}

void drawJogWheel(Canvas& c) {
  cairo_t* cr = c.cr;
  Rgba rim = c.p.colour("rim", "$glow");
  Rgba body = c.p.colour("body", "#2c2f36");
  // The 1.5 margin holds the shadow, which is shifted down by the same amount, and the outer 1.1
  // of the rim stroke.
  double cx = c.width / 2, cy = c.height / 2, r = std::min(c.width, c.height) / 2 - 1.5;
  cairo_arc(cr, cx, cy + 1.5, r, 0, 2 * kPi);
  setColour(cr, {0, 0, 0, 0.55});
  cairo_fill(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, 0, cx, cy, r);
  Rgba light = mix(body, {1, 1, 1, 1}, 0.3), dark = shade(body, 0.5);
  // Both stops force alpha to 1, so transparency in the body colour has no effect.
  cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, 1);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  // Cairo holds its own reference to the current source, so the pattern can be released here; the
  // path kept by the fill is then stroked as the rim.
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, 2.2);
  setColour(cr, rim);
  cairo_stroke(cr);
  // Grip ridges round the rim and one finger dimple that shows the wheel's angle.
  cairo_set_line_width(cr, 1);
  for (int k = 0; k < 24; ++k) {
    double x1, y1, x2, y2;
    polar(cx, cy, r - 2, k * 15, x1, y1);
    polar(cx, cy, r - 6, k * 15, x2, y2);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    setColour(cr, {0, 0, 0, 0.35});
    cairo_stroke(cr);
  }
  metalDisc(cr, cx, cy, r * 0.42);
  double dx, dy;
  // The dimple spans 0.55 r to 0.81 r, clear of the hub's 0.42 r. It sits at angle 0, to the
  // right, like the tempo knob's pointer.
  polar(cx, cy, r * 0.68, 0, dx, dy);
  cairo_arc(cr, dx, dy, r * 0.13, 0, 2 * kPi);
  cairo_pattern_t* d = cairo_pattern_create_radial(dx + 1, dy + 1, 0, dx, dy, r * 0.13);
  cairo_pattern_add_color_stop_rgba(d, 0, 0.05, 0.05, 0.06, 1);
  cairo_pattern_add_color_stop_rgba(d, 1, rim.r, rim.g, rim.b, 0.8);
  cairo_set_source(cr, d);
  cairo_fill(cr);
  cairo_pattern_destroy(d);
}

void drawLcd(Canvas& c) {
  cairo_t* cr = c.cr;
  Rgba ink = c.p.colour("ink", "$glow");
  std::string label = c.p.text("label");
  std::string small = c.p.text("small");
  double w = c.width, h = c.height;
  // The half-unit inset makes the 1-wide border fill exactly the outermost unit of the cell.
  roundedRect(cr, 0.5, 0.5, w - 1, h - 1, 3);
  verticalGradient(cr, 0, h, {0.04, 0.07, 0.08, 1}, {0.02, 0.03, 0.04, 1});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1);
  setColour(cr, {0, 0, 0, 0.8});
  cairo_stroke(cr);
  // The faint grid of unlit segments an LCD shows.
  setColour(cr, withAlpha(ink, 0.05));
  for (double y = 3; y < h - 2; y += 3) {
    cairo_rectangle(cr, 2, y, w - 4, 0.6);
    cairo_fill(cr);
  }
  LabelStyle style;
  style.colour = ink;
  style.size = c.p.number("label_size", h * 0.5);
  style.language = c.p.text("lang", "tr");
  // The small line takes the lower part only when it has text. At h = 50 the label box is then 34
  // high and the small box runs from 32 to 48; without small text the label gets all 50.
  double labelH = small.empty() ? h : h * 0.68;
  if (!label.empty()) {
    // The save and restore keep state changes made while drawing the label from reaching the small
    // line.
    cairo_save(cr);
    drawLabel(cr, label, style, 4, 0, w - 8, labelH);
    cairo_restore(cr);
  }
  if (!small.empty()) {
    style.size = h * 0.2;
    style.colour = withAlpha(ink, 0.7);
    drawLabel(cr, small, style, 4, labelH - 2, w - 8, h - labelH);
  }
}

void drawGlare(Canvas& c) {
  cairo_t* cr = c.cr;
  double w = c.width, h = c.height;
  // The gradient runs diagonally and is fully clear from its midpoint on, as the last stop extends
  // beyond 0.5. Only the top half of the cell is painted, so the glare can lie over a display
  // without hiding it.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w * 0.6, h);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.14);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 0.04);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  roundedRect(cr, 2, 2, w - 4, h * 0.5, 4);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void drawBezel(Canvas& c) {
  cairo_t* cr = c.cr;
  Rgba edge = c.p.colour("edge", "$glow");
  double w = c.width, h = c.height;
  // Points in the opening lie inside both rectangles, an even count, so they stay unpainted and
  // whatever is beneath shows through. The frame is 4 wide at the sides and 3 at top and bottom.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  roundedRect(cr, 0, 0, w, h, 6);
  roundedRect(cr, 4, 3, w - 8, h - 6, 4);
  verticalGradient(cr, 0, h, {0.32, 0.34, 0.38, 1}, {0.1, 0.11, 0.13, 1});
  cairo_fill(cr);
  // The fill rule persists in the context, so it is put back before anything else is drawn.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  roundedRect(cr, 4, 3, w - 8, h - 6, 4);
  cairo_set_line_width(cr, 0.8);
  setColour(cr, withAlpha(edge, 0.55));
  cairo_stroke(cr);
}

void drawPadLight(Canvas& c) {
  cairo_t* cr = c.cr;
  Rgba led = c.p.colour("led", "$glow");
  bool lit = c.p.flag("lit");
  double w = c.width, h = c.height;
  // One cosine cycle over the strip, so the last frame leads back into the first. With 4 frames
  // the pulse is 1, 0.55, 0.1, 0.55; strength then runs between 1 and 0.775 when lit, and between
  // 0.45 and 0.27 when not. The max avoids dividing by zero.
  double pulse = 0.55 + 0.45 * std::cos(2 * kPi * c.frame / std::max(1, c.frames));
  double strength = lit ? 0.75 + 0.25 * pulse : 0.25 + 0.2 * pulse;
  roundedRect(cr, 1, 1, w - 3, h - 4, 7);
  cairo_save(cr);
  // The clip keeps the glow inside the pad. Restoring lifts it before the stroke, which would
  // otherwise lose its outer half; the path is not part of cairo's saved state, so the outline
  // survives the restore.
  cairo_clip_preserve(cr);
  glowPath(cr, withAlpha(led, strength), lit ? 9 : 5);
  cairo_restore(cr);
  cairo_set_line_width(cr, lit ? 2.6 : 1.8);
  setColour(cr, withAlpha(mix(led, {1, 1, 1, 1}, lit ? 0.4 : 0), strength));
  cairo_stroke(cr);
  if (lit) {
    roundedRect(cr, 4, 4, w - 9, h - 10, 5);
    setColour(cr, withAlpha(led, 0.18 * pulse + 0.1));
    cairo_fill(cr);
  }
}

void drawRing(Canvas& c) {
  cairo_t* cr = c.cr;
  Rgba colour = c.p.colour("colour", "$glow");
  // The margin of 3 leaves room for the outer 0.75 of the stroke and some glow beyond it.
  double cx = c.width / 2, cy = c.height / 2, r = std::min(c.width, c.height) / 2 - 3;
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  glowPath(cr, colour, 3);
  cairo_set_line_width(cr, 1.5);
  setColour(cr, mix(colour, {1, 1, 1, 1}, 0.4));
  cairo_stroke(cr);
}

void drawHand(Canvas& c) {
  cairo_t* cr = c.cr;
  double w = c.width, h = c.height;
  // A fist with the forefinger up, its tip at the top left.
  roundedRect(cr, w * 0.12, h * 0.02, w * 0.26, h * 0.62, w * 0.13);
  // Both shapes go into one path, overlapping between 0.42 h and 0.64 h, so a single fill joins
  // finger and fist.
  roundedRect(cr, w * 0.12, h * 0.42, w * 0.78, h * 0.54, w * 0.2);
  setColour(cr, {0.99, 0.87, 0.74, 1});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1);
  setColour(cr, {0.35, 0.22, 0.14, 1});
  cairo_stroke(cr);
  // Two short creases divide the folded fingers, in the outline's colour and width, which are
  // still set.
  for (double x : {0.45, 0.62}) {
    cairo_move_to(cr, w * x, h * 0.48);
    cairo_line_to(cr, w * x, h * 0.62);
    cairo_stroke(cr);
  }
}

}  // namespace velmo::bake::pictures

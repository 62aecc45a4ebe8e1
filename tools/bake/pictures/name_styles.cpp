// Nickname titles, country flags and the name screens' question box.
#include "pictures/name_styles.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "pictures/paint.hpp"

namespace velmo::bake::pictures {
namespace {

constexpr double kPi = std::numbers::pi;

// Unpacks 0xRRGGBB into channels from 0 to 1 with alpha fixed at 1, so 0xE30A17 gives 227/255,
// 10/255 and 23/255. Bits above the low 24 are ignored.
Rgba hex(unsigned v) {
  return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0, 1};
}

// A five- or more-pointed star with `points` points, the first one towards `angle` (radians).
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double angle) {
  // Tips and notches alternate, so five points make ten vertices 36 degrees apart, the even ones
  // on the outer radius. The path is only built here; the caller sets the colour and fills it.
  for (int i = 0; i < points * 2; ++i) {
    double r = i % 2 == 0 ? outer : inner;
    double a = angle + i * kPi / points;
    double px = cx + r * std::cos(a), py = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
}

// A crescent: the outer disc less the inner one, filled in `colour` (even-odd keeps it a ring's cut).
void crescent(cairo_t* cr, double ox, double oy, double outer, double ix, double iy, double inner,
              Rgba colour) {
  // The clip and the even-odd rule are confined to this call, since the star drawn next uses the
  // same context.
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_new_path(cr);
  cairo_arc(cr, ox, oy, outer, 0, 2 * kPi);
  // Without a new sub-path, cairo_arc would join the first circle's end to the second one's start
  // with a straight line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, ix, iy, inner, 0, 2 * kPi);
  cairo_clip(cr);
  // cairo_clip consumed the path, so both circles are laid down again for the fill.
  cairo_new_path(cr);
  cairo_arc(cr, ox, oy, outer, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, ix, iy, inner, 2 * kPi, 0);
  setColour(cr, colour);
  cairo_fill(cr);
  cairo_restore(cr);
}

void band(cairo_t* cr, double x, double y, double w, double h, Rgba colour) {
  cairo_rectangle(cr, x, y, w, h);
  setColour(cr, colour);
  cairo_fill(cr);
}

// Each flag fills (x, y, w, h), drawn to the country's own construction at that size.
void turkey(cairo_t* cr, double x, double y, double w, double h) {
  band(cr, x, y, w, h, hex(0xE30A17));
  // The emblem is measured in flag heights from the left edge, so it does not stretch with the
  // width. At h = 100 the outer disc is centred at 50 with radius 25, the star at 98.75, and the
  // star's tip points left to 86.25.
  double g = h;
  crescent(cr, x + 0.5 * g, y + h / 2, 0.25 * g, x + 0.5625 * g, y + h / 2, 0.2 * g, {1, 1, 1, 1});
  starPath(cr, x + 0.5 * g + 0.4875 * g, y + h / 2, 0.125 * g, 0.05 * g, 5, kPi);
  setColour(cr, {1, 1, 1, 1});
  cairo_fill(cr);
}

void algeria(cairo_t* cr, double x, double y, double w, double h) {
  band(cr, x, y, w / 2, h, hex(0x006633));
  band(cr, x + w / 2, y, w / 2, h, {1, 1, 1, 1});
  Rgba red = hex(0xD21034);
  // The emblem is centred on the seam between the two halves and scaled by the height alone. The
  // star's leftmost tip ends 0.01 h right of the seam.
  double cx = x + w / 2, cy = y + h / 2;
  crescent(cr, cx, cy, 0.25 * h, cx + 0.0625 * h, cy, 0.2 * h, red);
  starPath(cr, cx + 0.11 * h, cy, 0.1 * h, 0.04 * h, 5, kPi);
  setColour(cr, red);
  cairo_fill(cr);
}

void indonesia(cairo_t* cr, double x, double y, double w, double h) {
  band(cr, x, y, w, h / 2, hex(0xCE1126));
  band(cr, x, y + h / 2, w, h / 2, {1, 1, 1, 1});
}

void india(cairo_t* cr, double x, double y, double w, double h) {
  band(cr, x, y, w, h / 3, hex(0xFF9933));
  band(cr, x, y + h / 3, w, h / 3, {1, 1, 1, 1});
  band(cr, x, y + 2 * h / 3, w, h / 3, hex(0x138808));
  // The wheel: a navy rim with 24 spokes, three quarters of the white band high.
  Rgba navy = hex(0x000080);
  // At h = 90 the white band is 30 high and the rim's radius is 12.6, centred on the flag.
  double cx = x + w / 2, cy = y + h / 2, r = h / 3 * 0.42;
  setColour(cr, navy);
  cairo_set_line_width(cr, r * 0.12);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_stroke(cr);
  cairo_set_line_width(cr, r * 0.05);
  for (int i = 0; i < 24; ++i) {
    // Spokes are 15 degrees apart. Each move_to starts a separate line, so a single stroke after
    // the loop draws all 24.
    double a = i * kPi / 12;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r * 0.18, 0, 2 * kPi);
  cairo_fill(cr);
}

void morocco(cairo_t* cr, double x, double y, double w, double h) {
  band(cr, x, y, w, h, hex(0xC1272D));
  // The green pentagram drawn as its five interlaced strokes.
  double cx = x + w / 2, cy = y + h / 2 + h * 0.02, r = h * 0.3;
  for (int i = 0; i < 5; ++i) {
    // Each step turns 144 degrees and so skips a neighbouring point, which makes the lines cross
    // as a pentagram instead of tracing a pentagon. Four line_to calls draw four strokes and
    // closing the path adds the fifth.
    double a = -kPi / 2 + i * 4 * kPi / 5;
    double px = cx + r * std::cos(a), py = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
  // Mitred joins keep the five tips pointed. The setting stays on the context until drawFlag
  // restores its saved state.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_set_line_width(cr, h * 0.045);
  setColour(cr, hex(0x006233));
  cairo_stroke(cr);
}

void azerbaijan(cairo_t* cr, double x, double y, double w, double h) {
  band(cr, x, y, w, h / 3, hex(0x00B5E2));
  band(cr, x, y + h / 3, w, h / 3, hex(0xEF3340));
  band(cr, x, y + 2 * h / 3, w, h / 3, hex(0x509E2F));
  // The shift left balances the crescent and star as a pair: they reach from 0.19 h left of the
  // middle to 0.18 h right of it.
  double cx = x + w / 2 - h * 0.04, cy = y + h / 2;
  crescent(cr, cx, cy, h * 0.15, cx + h * 0.037, cy, h * 0.125, {1, 1, 1, 1});
  starPath(cr, cx + h * 0.15, cy, h * 0.07, h * 0.035, 8, 0);
  setColour(cr, {1, 1, 1, 1});
  cairo_fill(cr);
}

// One row per country: the code drawFlag matches, the proportions it fits into the canvas, and the
// painter it calls with the fitted rectangle. A new flag needs a painter and a row here.
struct FlagSpec {
  std::string_view country;
  double aspect;  // width over height
  void (*draw)(cairo_t*, double, double, double, double);
};
constexpr std::array<FlagSpec, 6> kFlags = {{{"tr", 1.5, turkey},
                                             {"dz", 1.5, algeria},
                                             {"id", 1.5, indonesia},
                                             {"in", 1.5, india},
                                             {"ma", 1.5, morocco},
                                             {"az", 2.0, azerbaijan}}};

void padlock(cairo_t* cr, double cx, double cy, double s) {
  setColour(cr, {0.1, 0.1, 0.12, 0.85});
  cairo_set_line_width(cr, s * 0.16);
  // With y growing downwards, the angles from pi to 2 pi trace the upper half circle. The shackle
  // goes first so that the body, whose top edge lies on the arc's centre line, covers its lower
  // ends.
  cairo_arc(cr, cx, cy - s * 0.2, s * 0.3, kPi, 2 * kPi);
  cairo_stroke(cr);
  roundedRect(cr, cx - s * 0.45, cy - s * 0.2, s * 0.9, s * 0.7, s * 0.1);
  verticalGradient(cr, cy - s * 0.2, cy + s * 0.5, hex(0xF2C14E), hex(0xB07A1A));
  cairo_fill_preserve(cr);
  setColour(cr, {0.2, 0.12, 0.02, 1});
  cairo_set_line_width(cr, s * 0.05);
  cairo_stroke(cr);
  // The keyhole takes the dark brown still set from the outline.
  cairo_arc(cr, cx, cy + s * 0.08, s * 0.09, 0, 2 * kPi);
  cairo_fill(cr);
}

// The plate every title sits on: a dark glossy bar with a gold rim.
void plate(cairo_t* cr, double w, double h, Rgba rim) {
  roundedRect(cr, 2, 3, w - 4, h - 4, h * 0.3);
  setColour(cr, {0, 0, 0, 0.5});
  cairo_fill(cr);
  // The body ends 2 pixels above the shadow's bottom edge, which leaves a dark lip below. The
  // inset of 2 also leaves room for the rim, whose 2.5 wide stroke reaches 1.25 outwards.
  roundedRect(cr, 2, 2, w - 4, h - 5, h * 0.3);
  verticalGradient(cr, 2, h - 3, hex(0x3A2F4F), hex(0x14101E));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  setColour(cr, rim);
  cairo_stroke(cr);
  roundedRect(cr, 6, 5, w - 12, h * 0.35, h * 0.2);
  setColour(cr, {1, 1, 1, 0.08});
  cairo_fill(cr);
}

}  // namespace

std::span<const Style> nameStyles() {
  // Static storage keeps the returned span valid after the call; a local array would leave it
  // dangling.
  static constexpr std::array kNameStyles = {
      Style{"title", drawTitle},       Style{"flag", drawFlag},   Style{"hearts", drawHearts},
      Style{"question", drawQuestion}, Style{"frame", drawFrame},
  };
  return kNameStyles;
}

void drawTitle(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  std::string letter = p.text("letter");
  std::string word = p.text("word");
  std::string language = p.text("lang", "tr");
  Rgba rim = p.colour("rim", "#e7b04a");
  Rgba ink = p.colour("ink", "#fff3d6");
  double w = c.width, h = c.height;
  plate(cr, w, h, rim);
  // Without a letter the word starts at the 12 pixel margin. With one, it starts 6 pixels past the
  // medallion: at h = 50 the radius is 18 and the centre 29, so the text begins at 53.
  double textLeft = 12;
  if (!letter.empty()) {
    // The letter in a gold medallion at the left end.
    double r = h * 0.36, cx = h * 0.5 + 4, cy = h / 2;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    verticalGradient(cr, cy - r, cy + r, hex(0xFFE08A), hex(0xC28A22));
    cairo_fill_preserve(cr);
    setColour(cr, {0.35, 0.2, 0.02, 1});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    LabelStyle big{"DejaVu Serif Bold", r * 1.25, hex(0x3B2204), "en"};
    drawLabel(cr, letter, big, cx - r, cy - r, 2 * r, 2 * r);
    textLeft = cx + r + 6;
  }
  if (!word.empty()) {
    LabelStyle label{"DejaVu Sans Condensed Bold", h * 0.34, ink, language};
    drawLabel(cr, word, label, textLeft, 0, w - textLeft - 12, h);
  }
}

void drawFlag(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  std::string country = p.text("country", "tr");
  bool locked = p.flag("locked");
  const FlagSpec* spec = nullptr;
  for (const auto& f : kFlags)
    if (f.country == country) spec = &f;
  if (!spec) {
    p.reject("no flag for country " + country);
    return;
  }
  // Fits the flag to the width less a 2 pixel margin on each side, and falls back to the height if
  // that is too tall. A 100 by 40 canvas at aspect 1.5 first gives 96 by 64, then 54 by 36.
  double w = c.width - 4, h = w / spec->aspect;
  if (h > c.height - 4) {
    h = c.height - 4;
    w = h * spec->aspect;
  }
  double x = (c.width - w) / 2, y = (c.height - h) / 2;
  cairo_rectangle(cr, x + 1, y + 2, w, h);
  setColour(cr, {0, 0, 0, 0.45});
  cairo_fill(cr);
  // The clip is needed because cairo_paint covers everything it is allowed to, so the sheen and
  // the dimming would otherwise spill over the whole canvas.
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  spec->draw(cr, x, y, w, h);
  // A light cloth sheen over the flag.
  cairo_pattern_t* sheen = cairo_pattern_create_linear(x, y, x + w, y + h);
  cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.18);
  cairo_pattern_add_color_stop_rgba(sheen, 0.5, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(sheen, 1, 0, 0, 0, 0.15);
  cairo_set_source(cr, sheen);
  cairo_paint(cr);
  cairo_pattern_destroy(sheen);
  if (locked) {
    setColour(cr, {0.05, 0.05, 0.08, 0.55});
    cairo_paint(cr);
  }
  // The clip ends before the border, whose stroke lies half outside the flag, and before the
  // padlock, which is drawn last so that the dimming does not darken it.
  cairo_restore(cr);
  cairo_rectangle(cr, x, y, w, h);
  setColour(cr, {0.1, 0.1, 0.1, 0.9});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (locked) padlock(cr, x + w / 2, y + h / 2, h * 0.55);
}

void drawHearts(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba colour = p.colour("colour", "#ff4f8b");
  // The size swings between 0.5 and 1 over one sine cycle: with four frames it goes 0.75, 1, 0.75,
  // 0.5, and the next frame would match the first, so the loop is seamless. The max avoids
  // dividing by a zero frame count.
  double beat = 0.75 + 0.25 * std::sin(2 * kPi * c.frame / std::max(1, c.frames));
  double s = std::min(c.width, c.height) * 0.42 * beat, cx = c.width / 2, cy = c.height / 2 + s * 0.1;
  cairo_move_to(cr, cx, cy + s * 0.9);
  cairo_curve_to(cr, cx - s * 1.3, cy - s * 0.1, cx - s * 0.6, cy - s * 1.1, cx, cy - s * 0.4);
  cairo_curve_to(cr, cx + s * 0.6, cy - s * 1.1, cx + s * 1.3, cy - s * 0.1, cx, cy + s * 0.9);
  cairo_close_path(cr);
  // The glow goes under the heart, and the fill below still needs the same path to be current
  // afterwards.
  glowPath(cr, withAlpha(colour, 0.5), s * 0.4);
  setColour(cr, colour);
  cairo_fill(cr);
}

void drawQuestion(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  std::string heading = p.text("heading");
  std::string body = p.text("body");
  std::string body2 = p.text("body2");
  double w = c.width, h = c.height;
  roundedRect(cr, 3, 5, w - 6, h - 7, 18);
  setColour(cr, {0, 0, 0, 0.55});
  cairo_fill(cr);
  roundedRect(cr, 3, 3, w - 6, h - 8, 18);
  verticalGradient(cr, 3, h - 5, hex(0x2E2544), hex(0x100C18));
  cairo_fill_preserve(cr);
  setColour(cr, hex(0xE7B04A));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  LabelStyle title{"DejaVu Sans Bold", 22, hex(0xFFE08A), "tr"};
  drawLabel(cr, heading, title, 20, 12, w - 40, 36);
  LabelStyle text{"DejaVu Sans Condensed Bold", 15, {1, 1, 1, 0.92}, "tr"};
  // The heading hangs from the top while both body lines are placed from the bottom, leaving the
  // 78 pixels under them free. The heading's box ends at 48, so the box must be at least 172 high
  // for the two not to overlap.
  drawLabel(cr, body, text, 20, h - 124, w - 40, 22);
  LabelStyle second{"DejaVu Sans Condensed", 14, {1, 1, 1, 0.75}, "en"};
  drawLabel(cr, body2, second, 20, h - 100, w - 40, 22);
}

void drawFrame(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba rim = p.colour("rim", "#e7b04a");
  double w = c.width, h = c.height;
  // The 1.5 inset keeps the 2 wide rim inside the canvas, its outer edge half a pixel from the
  // border.
  roundedRect(cr, 1.5, 1.5, w - 3, h - 3, h * 0.3);
  setColour(cr, {0.05, 0.04, 0.08, 0.65});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  setColour(cr, rim);
  cairo_stroke(cr);
}

}  // namespace velmo::bake::pictures

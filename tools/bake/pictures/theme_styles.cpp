// The theme panel's cards, rims and fronts.
#include "pictures/theme_styles.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "pictures/menu_styles.hpp"
#include "pictures/paint.hpp"
#include "pictures/shell_styles.hpp"

namespace velmo::bake::pictures {
namespace {

constexpr std::array kThemeStyles = {
    Style{"theme_card", drawThemeCard},
    Style{"rim", drawRim},
    Style{"front", drawFront},
    Style{"trim", drawTrim},
    Style{"key_numbers", drawKeyNumbers},
};

// A row of ivory keys with black keys over them, inside (x, y, w, h).
void miniKeys(cairo_t* cr, double x, double y, double w, double h, Rgba ivory) {
  // Two octaves of seven white keys. With w = 140 a key is 10 wide and its face 9, which leaves a
  // gap of 1 between neighbours.
  constexpr int kWhite = 14;
  const double kw = w / kWhite;
  for (int k = 0; k < kWhite; ++k) {
    roundedRect(cr, x + k * kw + 0.5, y, kw - 1, h, 0, 0, kw * 0.15, kw * 0.15);
    verticalGradient(cr, y, y + h, ivory, shade(ivory, 0.82));
    cairo_fill(cr);
  }
  // Entry k tells whether a black key sits between white keys k and k + 1. The pattern repeats
  // after seven keys, and the gaps after the third and seventh stay empty as on a piano.
  constexpr std::array<bool, kWhite> kBlackAfter = {true, true, false, true, true, true, false,
                                                    true, true, false, true, true, true, false};
  // Stops one key early, so no black key hangs over the right end.
  for (int k = 0; k + 1 < kWhite; ++k) {
    if (!kBlackAfter[static_cast<std::size_t>(k)]) continue;
    // Centred on the border between two white keys: with kw = 10 and k = 0 it runs from 7 to 13.
    // Painted after all the white keys, or the next one would cover its right half.
    roundedRect(cr, x + (k + 1) * kw - kw * 0.3, y, kw * 0.6, h * 0.6, 0, 0, 1.5, 1.5);
    verticalGradient(cr, y, y + h * 0.6, {0.2, 0.2, 0.22, 1}, {0.02, 0.02, 0.03, 1});
    cairo_fill(cr);
  }
}

}  // namespace

// The span points at the constant table, so it stays valid for the whole run.
std::span<const Style> themeStyles() {
  return kThemeStyles;
}

// Works from back to front: shadow, stage, control band, keys, text band, plate, and the outline
// last so that nothing covers it.
void drawThemeCard(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba glow = p.colour("glow", "$glow");
  Rgba accent = p.colour("accent", "$accent");
  Rgba band = p.colour("band", "$band");
  Rgba ivory = p.colour("ivory", "$ivory");
  Rgba bottom = p.colour("bottom", "$stage_bottom");
  double textBand = p.number("text_band", 0.3);
  double w = c.width, h = c.height, r = std::min(w, h) * 0.08;
  // The shadow ends at h - 1 and the card at h - 5, so a strip of 4 shows below the card.
  roundedRect(cr, 3, 5, w - 6, h - 6, r);
  setColour(cr, {0, 0, 0, 0.45});
  cairo_fill(cr);
  // The theme's own stage, with its motif, as the keyboard screen's background draws it.
  roundedRect(cr, 3, 3, w - 6, h - 8, r);
  // From here to the restore everything is cut to the card's rounded shape, so the square-cornered
  // band and keys below need no rounding of their own.
  cairo_save(cr);
  cairo_clip(cr);
  drawThemeStage(c);
  // The control band with three lit pads, then the keys.
  double keysH = h * 0.3, bandH = h * 0.14, keysY = h - 5 - keysH, bandY = keysY - bandH;
  cairo_rectangle(cr, 3, bandY, w - 6, bandH);
  setColour(cr, band);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    double px = w * (0.56 + 0.12 * i), pw = w * 0.09;
    roundedRect(cr, px, bandY + bandH * 0.2, pw, bandH * 0.6, bandH * 0.15);
    setColour(cr, withAlpha(i == 1 ? accent : glow, 0.85));
    cairo_fill(cr);
  }
  miniKeys(cr, 3, keysY, w - 6, keysH, ivory);
  if (textBand > 0) {
    cairo_rectangle(cr, 3, 3, w - 6, h * textBand);
    verticalGradient(cr, 3, 3 + h * textBand, {0, 0, 0, 0.62}, {0, 0, 0, 0.25});
    cairo_fill(cr);
  }
  // A free theme's card carries its use label on a dark plate over the keys.
  if (p.flag("use_plate")) {
    // The plate is centred at 0.84 of the height: with h = 100 it runs from 76.5 to 91.5, inside
    // the keys.
    double pw = w * 0.38, ph = h * 0.15;
    roundedRect(cr, (w - pw) / 2, h * 0.84 - ph / 2, pw, ph, ph / 2);
    setColour(cr, withAlpha(shade(bottom, 0.6), 0.88));
    cairo_fill_preserve(cr);
    setColour(cr, withAlpha(glow, 0.9));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // The clip used up the card's path, so it is built again for the outline. Outside the clip the
  // stroke keeps its full width.
  roundedRect(cr, 3, 3, w - 6, h - 8, r);
  setColour(cr, withAlpha(glow, 0.8));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

void drawRim(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba colour = p.colour("colour", "#ffd54a");
  double fill = p.number("fill", 0);
  // The inset leaves room round the outline for the glow, which is given 0.9 of it.
  double w = c.width, h = c.height, inset = std::min(w, h) * 0.12;
  roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, std::min(w, h) * 0.2);
  if (fill > 0) {
    setColour(cr, withAlpha(colour, fill));
    cairo_fill_preserve(cr);
  }
  glowPath(cr, colour, inset * 0.9);
  setColour(cr, colour);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void drawFront(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba colour = p.colour("colour", "#ff4f8b");
  // The ribbon's height stops growing at 34. With h = 100 it is 26 and the ribbon runs from 70 to
  // 96.
  double w = c.width, h = c.height, ribbonH = std::min(34.0, h * 0.26);
  double y = h - ribbonH - 4;
  cairo_move_to(cr, 4, y);
  cairo_line_to(cr, w * 0.62, y);
  // Pulls the middle of the right end inwards, which gives the ribbon its swallowtail.
  cairo_line_to(cr, w * 0.62 - ribbonH * 0.4, y + ribbonH / 2);
  cairo_line_to(cr, w * 0.62, y + ribbonH);
  cairo_line_to(cr, 4, y + ribbonH);
  cairo_close_path(cr);
  verticalGradient(cr, y, y + ribbonH, shade(colour, 1.2), shade(colour, 0.7));
  cairo_fill(cr);
  cairo_new_path(cr);
  const std::string language = p.text("lang", "tr");  // the style holds a view of it
  WordStyle style{"DejaVu Sans Bold", ribbonH * 0.5, 1, language};
  wordPath(cr, p.text("label"), style, w * 0.31, y + ribbonH / 2, w * 0.52, ribbonH);
  setColour(cr, {1, 1, 1, 1});
  cairo_fill(cr);
}

void drawTrim(Canvas& c) {
  cairo_t* cr = c.cr;
  Rgba colour = c.p.colour("colour", "#e7b04a");
  double w = c.width, h = c.height;
  cairo_rectangle(cr, 0, 0, w, h);
  verticalGradient(cr, 0, h, shade(colour, 1.45), shade(colour, 0.55));
  cairo_fill(cr);
  // The highlight stays at least 0.6 thick: with h = 4 the share of the height would give only
  // 0.48.
  cairo_rectangle(cr, 0, h * 0.25, w, std::max(0.6, h * 0.12));
  setColour(cr, withAlpha(shade(colour, 1.8), 0.8));
  cairo_fill(cr);
}

void drawKeyNumbers(Canvas& c) {
  cairo_t* cr = c.cr;
  Rgba colour = c.p.colour("colour", "#e7b04a");
  int count = static_cast<int>(c.p.number("count", 12));
  // With w = 240 and count = 12 the step is 20 and the numbers stand at 10, 30 and so on to 230. A
  // count of zero or less draws nothing, as the loop never runs.
  double w = c.width, h = c.height, step = w / count;
  for (int i = 0; i < count; ++i) {
    cairo_new_path(cr);
    WordStyle style{"DejaVu Sans Bold", h * 0.8, 0, "tr"};
    wordPath(cr, std::to_string(i + 1), style, step * (i + 0.5), h / 2, step * 0.8, h);
    setColour(cr, {0, 0, 0, 0.5});
    cairo_fill(cr);
    // The same number 0.8 higher, over the dark one, which then shows as a shadow along the lower
    // edges.
    wordPath(cr, std::to_string(i + 1), style, step * (i + 0.5), h / 2 - 0.8, step * 0.8, h);
    verticalGradient(cr, 0, h, shade(colour, 1.5), shade(colour, 0.7));
    cairo_fill(cr);
  }
}

}  // namespace velmo::bake::pictures

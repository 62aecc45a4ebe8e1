// Logos, banners, badges and the other pieces of the splash screens.
#include "pictures/shell_styles.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "pictures/paint.hpp"

namespace velmo::bake::pictures {
namespace {

constexpr double kPi = std::numbers::pi;

// Has the SizeSetter signature, so wordPath can hand it to fitLayout, which calls it again for
// each size it tries. An absolute size is in pixels, not points, and so does not depend on a
// screen resolution.
void setWordSize(PangoLayout* layout, const std::string& font, double size) {
  PangoFontDescription* description = pango_font_description_from_string(font.c_str());
  pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
}

// The spacing sits in an attribute list because fitLayout can then drop it as one of its steps to
// make a long word fit. It is a fixed number of pixels and does not shrink with the font. The
// layout keeps its own reference to the list; the caller must unref the layout.
PangoLayout* wordLayout(cairo_t* cr, std::string_view text, const WordStyle& style) {
  PangoLayout* layout = createTextLayout(cr, style.language);
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes,
                         pango_attr_letter_spacing_new(static_cast<int>(style.spacing * PANGO_SCALE)));
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
  return layout;
}

// A linear gradient through evenly spaced stops, left to right or top to bottom.
void gradientThrough(cairo_t* cr, double x0, double y0, double x1, double y1,
                     std::initializer_list<Rgba> stops) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  // Three stops land at 0, 0.5 and 1. At least two are needed, since n is the divisor.
  double n = static_cast<double>(stops.size() - 1), i = 0;
  for (const Rgba& s : stops) cairo_pattern_add_color_stop_rgba(g, i++ / n, s.r, s.g, s.b, s.a);
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);
}

// Each channel is 1 less a clipped ramp, shifted by its offset: h = 0 gives k = 5, 3 and 1, so red
// 1, green 0 and blue 0; h = 1/3 gives pure green and h = 1/2 cyan.
Rgba hue(double h) {
  // h in [0, 1): a full, bright colour wheel.
  auto channel = [h](double offset) {
    double k = std::fmod(h * 6 + offset, 6.0);
    return 1 - std::max(0.0, std::min({k, 4 - k, 1.0}));
  };
  return {channel(5), channel(3), channel(1), 1};
}

void softShadow(cairo_t* cr, double alpha) {
  cairo_save(cr);
  // Strokes 6, 4 and 2 wide at a third, a half and all of `alpha`, so the dark gathers at the
  // outline. The path is kept for the caller's own fill, which has to come afterwards to cover the
  // inner half of the strokes.
  for (int i = 3; i >= 1; --i) {
    cairo_set_line_width(cr, i * 2.0);
    setColour(cr, {0, 0, 0, alpha / i});
    cairo_stroke_preserve(cr);
  }
  cairo_restore(cr);
}

// The emblem: a dark glossy disc with a gold rim, three keys and an arc like a raised bow.
void emblemAt(cairo_t* cr, double cx, double cy, double r, Rgba accent, Rgba glow) {
  // The pieces are painted back to front, and each fill clears the path for the next arc. This
  // first disc sits 4% of the radius lower, so it shows as a shadow under the rim.
  cairo_arc(cr, cx, cy + r * 0.04, r, 0, 2 * kPi);
  setColour(cr, {0, 0, 0, 0.45});
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  gradientThrough(cr, 0, cy - r, 0, cy + r, {{1, 0.9, 0.62, 1}, shade(accent, 0.9), {0.55, 0.33, 0.1, 1}});
  cairo_fill(cr);
  // The dark disc covers all but the outer 14% of the gold one, and that remainder is the rim.
  double inner = r * 0.86;
  cairo_arc(cr, cx, cy, inner, 0, 2 * kPi);
  gradientThrough(cr, 0, cy - inner, 0, cy + inner, {{0.2, 0.22, 0.26, 1}, {0.06, 0.065, 0.08, 1}});
  cairo_fill(cr);
  // Three ivory keys and one black key between them.
  double kw = inner * 0.34, kh = inner * 0.78, top = cy - inner * 0.12;
  // The keys start 1.5 widths left of the centre, which puts the middle one on it. Together they
  // are 1.02 * inner wide and end 0.66 * inner below the centre, so their lower corners stay
  // inside the disc at about 0.83 of its radius.
  for (int k = 0; k < 3; ++k) {
    double kx = cx - 1.5 * kw + k * kw;
    roundedRect(cr, kx + kw * 0.06, top, kw * 0.88, kh, 0, 0, kw * 0.18, kw * 0.18);
    verticalGradient(cr, top, top + kh, {1, 0.99, 0.95, 1}, {0.86, 0.83, 0.75, 1});
    cairo_fill(cr);
  }
  for (int k = 0; k < 2; ++k) {
    // With the half width added in the next line, the black keys are centred at cx - kw / 2 and cx
    // + kw / 2, the two seams between the white keys, and 0.44 of a key wide.
    double bx = cx - kw * 0.5 + (k - 0.5) * kw - kw * 0.22;
    roundedRect(cr, bx + kw * 0.5, top, kw * 0.44, kh * 0.55, 0, 0, kw * 0.08, kw * 0.08);
    verticalGradient(cr, top, top + kh * 0.55, {0.25, 0.25, 0.28, 1}, {0.02, 0.02, 0.03, 1});
    cairo_fill(cr);
  }
  // The arc over the keys, lit in the theme's glow.
  cairo_new_path(cr);
  // Angles grow clockwise because y points down, so 1.12 pi to 1.88 pi passes over the top.
  cairo_arc(cr, cx, cy + inner * 0.05, inner * 0.62, kPi * 1.12, kPi * 1.88);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, inner * 0.1);
  // glowPath keeps the path and restores the line width, so the stroke after it follows the same
  // arc at inner * 0.1.
  glowPath(cr, glow, inner * 0.18);
  setColour(cr, glow);
  cairo_stroke(cr);
  // Gloss over the top half.
  cairo_arc(cr, cx, cy, inner, kPi, 2 * kPi);
  cairo_close_path(cr);
  verticalGradient(cr, cy - inner, cy, {1, 1, 1, 0.16}, {1, 1, 1, 0.0});
  cairo_fill(cr);
}

}  // namespace

// Pairs style names with their drawing functions; a new style needs an entry here. The array is
// static, so the span stays valid after the return.
std::span<const Style> shellStyles() {
  static constexpr std::array kShellStyles = {
      Style{"logo", drawLogo},
      Style{"emblem", drawEmblem},
      Style{"banner", drawBanner},
      Style{"tile", drawTile},
      Style{"badge", drawBadge},
      Style{"notes", drawNotes},
      Style{"balloons", drawBalloons},
      Style{"plaque", drawPlaque},
      Style{"picture", drawIllustration},
      Style{"effect", drawEffect},
      Style{"sparkle", drawSparkle},
      Style{"cloud", drawCloud},
      Style{"head", drawHead},
      Style{"lesson_square", drawLessonSquare},
      Style{"tutorial_page", drawTutorialPage},
  };
  return kShellStyles;
}

// Adds the word's outline to the current path, its ink centred on (cx, cy), and returns the ink
// width after any squeeze. It paints nothing and does not clear the path: callers start a new path
// before it, then glow, stroke or fill the result.
double wordPath(cairo_t* cr, std::string_view text, WordStyle style, double cx, double cy, double maxWidth,
                double maxHeight) {
  PangoLayout* layout = wordLayout(cr, text, style);
  // Has to come before the measuring, as it may change the size, the face, the spacing and the
  // line breaks.
  TextFit fit = fitLayout(cr, layout, std::string(style.font), style.size, maxWidth, maxHeight, Measure::kInk,
                          setWordSize);
  PangoRectangle ink{}, logical{};
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  // The path is made under the squeeze and keeps its shape once the matrix is restored.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, fit.squeeze, 1);
  // The ink box seldom starts at the layout's origin, so its offset is taken out along with half
  // its size. This centres what is seen, not the line box with its room for accents and
  // descenders.
  cairo_move_to(cr, -ink.x - ink.width / 2.0, -ink.y - ink.height / 2.0);
  pango_cairo_layout_path(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
  return ink.width * fit.squeeze;
}

// Lays out from left to right: the emblem and then the mark, if asked for, push `left` along, and
// the word is centred in what remains. A second line, if given, moves the word up and takes the
// lower third.
void drawLogo(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  std::string text = p.text("text", "VELMO");
  std::string sub = p.text("sub");
  std::string font = p.text("font", "DejaVu Sans Bold");
  WordStyle style{font, p.number("size", c.height * 0.7), p.number("spacing", 0), "tr"};
  Rgba top = p.colour("top", "#fff6dc");
  Rgba bottom = p.colour("bottom", "#f0a640");
  Rgba glow = p.colour("glow", "$glow");
  bool emblem = p.flag("emblem");
  bool mark = p.flag("mark");
  double w = c.width, h = c.height;

  double left = 4, right = w - 4;
  if (emblem) {
    double r = h * 0.42;
    emblemAt(cr, 4 + r, h / 2, r, p.colour("accent", "$accent"), glow);
    // With h = 100 the emblem is 84 wide and the next piece starts at 4 + 84 + 10 = 98.
    left = 4 + 2 * r + h * 0.1;
  }
  if (mark) {
    // The maker's mark: a ring cut by a spark, in the accent colour, before the word.
    double r = h * (sub.empty() ? 0.3 : 0.22), mx = left + r + 1, my = sub.empty() ? h / 2 : h * 0.38;
    cairo_new_path(cr);
    // The ring runs from 0.3 pi round to 2.1 pi, which leaves a gap at the lower right between 0.1
    // pi and 0.3 pi. The spark below sits in that gap, at 0.25 pi.
    cairo_arc(cr, mx, my, r * 0.78, kPi * 0.3, kPi * 2.1);
    cairo_set_line_width(cr, r * 0.36);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The accent is read only for the emblem or the mark, so a row that sets it with neither
    // leaves the key unread.
    Rgba accent = p.colour("accent", "$accent");
    glowPath(cr, accent, r * 0.5);
    setColour(cr, accent);
    cairo_stroke(cr);
    cairo_arc(cr, mx + r * 0.62, my + r * 0.62, r * 0.22, 0, 2 * kPi);
    setColour(cr, glow);
    cairo_fill(cr);
    left = mx + r + h * 0.12;
  }
  double cx = (left + right) / 2;
  double cy = sub.empty() ? h / 2 : h * 0.38;
  cairo_new_path(cr);
  // With a second line the word gets 0.7 of the height around 0.38, that is from 0.03 to 0.73. The
  // width it returns limits the second line below.
  double inkW = wordPath(cr, text, style, cx, cy, right - left, sub.empty() ? h : h * 0.7);
  // A halo in the theme's glow, a dark edge that keeps the word on any backdrop, then the metal.
  glowPath(cr, withAlpha(glow, 0.8), style.size * 0.16);
  // Halo, shadow and edge all keep the path; the metal fill ends it. That fill must come last of
  // the four, because the strokes also run inside the letters.
  softShadow(cr, 0.35);
  cairo_set_line_width(cr, std::max(1.0, style.size * 0.045));
  setColour(cr, {0.08, 0.05, 0.02, 0.9});
  cairo_stroke_preserve(cr);
  verticalGradient(cr, cy - style.size * 0.4, cy + style.size * 0.4, top, bottom);
  cairo_fill(cr);
  // A bright line through the upper third: the shine of polished letters.
  cairo_save(cr);
  cairo_new_path(cr);
  // The fill used up the outline, so it is built again from the same arguments and lands in the
  // same place. As a clip it confines the bright band to the letters, and the restore lifts the
  // clip.
  wordPath(cr, text, style, cx, cy, right - left, sub.empty() ? h : h * 0.7);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, cy - style.size * 0.42, w, style.size * 0.2);
  setColour(cr, {1, 1, 1, 0.28});
  cairo_fill(cr);
  cairo_restore(cr);

  if (!sub.empty()) {
    WordStyle small{"DejaVu Sans Condensed Bold", h * 0.17, h * 0.05, "tr"};
    cairo_new_path(cr);
    // The word's ink width caps the second line, so it is fitted to sit under the word and not
    // stick out beside it. Its box reaches from 0.65 to 0.99 of the height.
    wordPath(cr, sub, small, cx, h * 0.82, std::min(inkW, right - left), h * 0.34);
    setColour(cr, p.colour("sub_colour", "$text"));
    cairo_fill(cr);
  }
}

void drawEmblem(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  double cx = c.width / 2, cy = c.height / 2, r = std::min(c.width, c.height) / 2;
  // The rainbow ring is a picture of its own and returns early, so it reads neither accent nor
  // glow and works without a palette.
  if (p.text("ring") == "rainbow") {
    // The coloured halo: a wheel of soft rays and a bright ring, the emblem's colours before it forms.
    constexpr int kRays = 24;
    for (int i = 0; i < kRays; ++i) {
      // Rays start 15 degrees apart and fill 55% of that, 8.25 degrees, which leaves gaps between
      // them.
      double a0 = 2 * kPi * i / kRays, a1 = a0 + 2 * kPi / kRays * 0.55;
      cairo_move_to(cr, cx, cy);
      cairo_arc(cr, cx, cy, r * 0.98, a0, a1);
      cairo_close_path(cr);
      // The colour holds at alpha 0.75 up to 0.3 r, then fades to nothing at r, just past the
      // ray's end at 0.98 r.
      cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.3, cx, cy, r);
      Rgba h = hue(static_cast<double>(i) / kRays);
      cairo_pattern_add_color_stop_rgba(g, 0, h.r, h.g, h.b, 0.75);
      cairo_pattern_add_color_stop_rgba(g, 1, h.r, h.g, h.b, 0);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    }
    constexpr int kSegments = 72;
    cairo_set_line_width(cr, r * 0.09);
    for (int i = 0; i < kSegments; ++i) {
      double a0 = 2 * kPi * i / kSegments;
      cairo_new_path(cr);
      // Each piece covers 5 degrees plus 0.01 radian, and the small overlap hides the seams
      // between neighbours.
      cairo_arc(cr, cx, cy, r * 0.62, a0, a0 + 2 * kPi / kSegments + 0.01);
      setColour(cr, hue(static_cast<double>(i) / kSegments));
      cairo_stroke(cr);
    }
    return;
  }
  // 0.94 leaves room for the shadow: its lowest point is at 0.94 * 1.04, about 0.98 of r, still
  // inside the picture.
  emblemAt(cr, cx, cy, r * 0.94, p.colour("accent", "$accent"), p.colour("glow", "$glow"));
}

void drawBanner(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba face = p.colour("face", "#c0263d");
  std::string label = p.text("label");
  std::string language = p.text("lang", "tr");
  double w = c.width, h = c.height;
  double tail = w * 0.1, bodyTop = h * 0.2, bodyH = h * 0.52;
  // The folded ends behind the body, darker, each cut with a notch.
  for (int side = 0; side < 2; ++side) {
    // The ends reach under the body: at w = 400 the left one spans 2 to 66 while the body starts
    // at 40. Drawn first, they leave no gap where the two meet.
    double x0 = side == 0 ? 2 : w - 2 - tail * 1.6;
    double notch = side == 0 ? x0 : x0 + tail * 1.6;
    double inner = side == 0 ? x0 + tail * 1.6 : x0;
    cairo_move_to(cr, notch, bodyTop + h * 0.16);
    cairo_line_to(cr, inner, bodyTop + h * 0.16);
    cairo_line_to(cr, inner, bodyTop + h * 0.16 + bodyH);
    cairo_line_to(cr, notch, bodyTop + h * 0.16 + bodyH);
    // This fifth point lies on the outer edge's mid height, pulled inwards by 0.45 of the tail,
    // and makes the swallow-tail cut.
    cairo_line_to(cr, side == 0 ? notch + tail * 0.45 : notch - tail * 0.45, bodyTop + h * 0.16 + bodyH / 2);
    cairo_close_path(cr);
    setColour(cr, shade(face, 0.55));
    cairo_fill(cr);
  }
  // The same shape 3 lower, painted first, leaves a shadow along the bottom edge.
  roundedRect(cr, tail, bodyTop + 3, w - 2 * tail, bodyH, 4);
  setColour(cr, {0, 0, 0, 0.4});
  cairo_fill(cr);
  roundedRect(cr, tail, bodyTop, w - 2 * tail, bodyH, 4);
  verticalGradient(cr, bodyTop, bodyTop + bodyH, shade(face, 1.25), shade(face, 0.8));
  cairo_fill(cr);
  // Gold piping along both edges.
  for (double y : {bodyTop + 4, bodyTop + bodyH - 5}) {
    cairo_rectangle(cr, tail + 6, y, w - 2 * tail - 12, 1.2);
    setColour(cr, {1, 0.84, 0.45, 0.85});
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  WordStyle style{"DejaVu Sans Bold", bodyH * 0.5, 1.5, language};
  // The width leaves 12 free on either side within the body, so the word stays clear of the
  // rounded corners.
  wordPath(cr, label, style, w / 2, bodyTop + bodyH / 2, w - 2 * tail - 24, bodyH);
  softShadow(cr, 0.3);
  setColour(cr, {1, 0.98, 0.92, 1});
  cairo_fill(cr);
}

void drawTile(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba colour = p.colour("colour", "$accent");
  std::string motif = p.text("motif", "note");
  double w = c.width, h = c.height, r = w * 0.14;
  // The shadow ends at h - 1 and the face at h - 4, so 3 units show below it.
  roundedRect(cr, 3, 5, w - 6, h - 6, r);
  setColour(cr, {0, 0, 0, 0.45});
  cairo_fill(cr);
  roundedRect(cr, 3, 3, w - 6, h - 7, r);
  verticalGradient(cr, 3, h - 4, shade(colour, 1.3), shade(colour, 0.55));
  // Preserving the path lets the same outline take the bright border.
  cairo_fill_preserve(cr);
  setColour(cr, withAlpha(shade(colour, 1.5), 0.9));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  double cx = w / 2, cy = h / 2, s = w * 0.5;
  // The branches below only build a path; the single fill after them paints whichever motif was
  // chosen.
  cairo_new_path(cr);
  if (motif == "note") {
    WordStyle style{"DejaVu Sans", s * 1.1, 0, "tr"};
    wordPath(cr, "♫", style, cx, cy, s * 1.2, s * 2);
  } else if (motif == "key") {
    // roundedRect opens a sub-path of its own, so the three keys collect in one path and are
    // filled together.
    for (int k = 0; k < 3; ++k)
      roundedRect(cr, cx - s / 2 + k * s / 3 + 1, cy - s / 2, s / 3 - 2, s, 0, 0, 2, 2);
  } else if (motif == "drum") {
    cairo_arc(cr, cx, cy, s * 0.5, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    // Running the inner circle the other way makes it a hole under cairo's default winding rule.
    // The small disc after it runs forwards again and is solid, which gives a ring with a dot in
    // the middle.
    cairo_arc_negative(cr, cx, cy, s * 0.36, 2 * kPi, 0);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, s * 0.12, 0, 2 * kPi);
  } else if (motif == "star") {
    // Ten corners 36 degrees apart from the top, alternating between 0.56 s and 0.24 s, make five
    // points. On an empty path the first line_to only sets the starting point.
    for (int i = 0; i < 10; ++i) {
      double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? s * 0.24 : s * 0.56;
      cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
  } else if (motif == "lock") {
    // A padlock: the shackle's band over the body, small enough for a low tile.
    double l = std::min(s, h * 0.6);
    cairo_arc(cr, cx, cy - l * 0.05, l * 0.3, kPi, 2 * kPi);
    // The inner arc runs back to the start, so the closed path is a band and not a filled half
    // disc. Both ends lie on the top edge of the body that follows.
    cairo_arc_negative(cr, cx, cy - l * 0.05, l * 0.18, 2 * kPi, kPi);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, cx - l * 0.42, cy - l * 0.05, l * 0.84, l * 0.55);
  } else {
    // Only notes the problem; the rest of the tile is still drawn, without a motif.
    p.reject("unknown motif '" + motif + "'");
  }
  // A tile that carries words over its motif keeps the motif faint, so the words stay readable.
  setColour(cr, {1, 1, 1, p.number("motif_alpha", 0.85)});
  cairo_fill(cr);
  // The gloss covers the top 42% of the face and goes on last, so it lies over the motif too.
  roundedRect(cr, 6, 6, w - 12, (h - 10) * 0.42, r * 0.8);
  verticalGradient(cr, 6, 6 + (h - 10) * 0.42, {1, 1, 1, 0.3}, {1, 1, 1, 0.03});
  cairo_fill(cr);
}

void drawBadge(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  std::string shape = p.text("shape", "pill");
  std::string label = p.text("label");
  std::string language = p.text("lang", "tr");
  // A medal has a literal gold default and so needs no palette for its face; the other shapes
  // default to the palette's accent.
  Rgba face = p.colour("face", shape == "medal" ? "#e7b04a" : "$accent");
  Rgba edge = p.colour("edge", "#fff0c0");
  double w = c.width, h = c.height;
  Rgba ink{1, 1, 1, 1};
  if (shape == "pill") {
    // A radius of half the height turns both ends into half circles.
    roundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    verticalGradient(cr, 2, h - 2, shade(face, 1.25), shade(face, 0.75));
    cairo_fill_preserve(cr);
    setColour(cr, withAlpha(edge, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  } else if (shape == "medal") {
    double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2;
    // Outer corners come every 15 degrees, with one at 0.9 r halfway between, 7.5 degrees on,
    // which gives 24 teeth.
    for (int i = 0; i < 24; ++i) {  // the scalloped rim
      double a = 2 * kPi * i / 24;
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
      cairo_line_to(cr, cx + r * 0.9 * std::cos(a + kPi / 24), cy + r * 0.9 * std::sin(a + kPi / 24));
    }
    cairo_close_path(cr);
    verticalGradient(cr, cy - r, cy + r, shade(face, 1.35), shade(face, 0.6));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * kPi);
    // Dark at the top and light below, the reverse of the rim, so the middle looks sunk in.
    verticalGradient(cr, cy - r, cy + r, shade(face, 0.7), shade(face, 1.2));
    cairo_fill_preserve(cr);
    setColour(cr, withAlpha(edge, 0.7));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    ink = {0.3, 0.17, 0.03, 1};
  } else if (shape == "ribbon") {
    // The depth of the notches grows with the height: at h = 40 both ends are cut 14 deep.
    double n = h * 0.35;
    cairo_move_to(cr, 2, 2);
    cairo_line_to(cr, w - 2, 2);
    cairo_line_to(cr, w - 2 - n, h / 2);
    cairo_line_to(cr, w - 2, h - 2);
    cairo_line_to(cr, 2, h - 2);
    cairo_line_to(cr, 2 + n, h / 2);
    cairo_close_path(cr);
    verticalGradient(cr, 2, h - 2, shade(face, 1.2), shade(face, 0.7));
    cairo_fill(cr);
  } else {
    p.reject("unknown shape '" + shape + "'");
  }
  cairo_new_path(cr);
  WordStyle style{"DejaVu Sans Bold", h * (shape == "medal" ? 0.42 : 0.56), 1, language};
  // A ribbon's word may run up to its notched ends; a pill's into its round ones.
  double room = shape == "pill"     ? w * 0.86
                : shape == "ribbon" ? std::max(w * 0.72, w - h * 0.8 - 6)
                                    : w * 0.72;
  // At 200 x 40 a pill gives its word 172, a ribbon max(144, 162) = 162 and a medal 144.
  wordPath(cr, label, style, w / 2, h / 2, room, h - 4);
  setColour(cr, ink);
  cairo_fill(cr);
}

void drawNotes(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba glow = p.colour("glow", "$glow");
  double w = c.width, h = c.height;
  roundedRect(cr, 2, 2, w - 4, h - 4, h * 0.3);
  verticalGradient(cr, 2, h - 2, {0.1, 0.12, 0.14, 0.95}, {0.03, 0.04, 0.05, 0.95});
  cairo_fill_preserve(cr);
  setColour(cr, withAlpha(glow, 0.7));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  static constexpr std::array kSigns = {"♪", "♫", "♩", "♬", "♪", "♫", "♬"};
  for (std::size_t i = 0; i < kSigns.size(); ++i) {
    // The width is cut into seven equal columns with a sign in the middle of each: at w = 700 they
    // stand at 50, 150 and so on to 650. Odd ones sit a little higher, even ones lower.
    double x = w * (0.5 + static_cast<double>(i)) / static_cast<double>(kSigns.size());
    double y = h / 2 + (i % 2 ? -h * 0.08 : h * 0.08);
    cairo_new_path(cr);
    WordStyle style{"DejaVu Sans", h * 0.55, 0, "tr"};
    wordPath(cr, kSigns[i], style, x, y, w, h);
    // Glow before fill, so the sign covers the light that falls inside its outline.
    glowPath(cr, glow, h * 0.12);
    setColour(cr, mix(glow, {1, 1, 1, 1}, 0.35));
    cairo_fill(cr);
  }
}

void drawBalloons(Canvas& c) {
  cairo_t* cr = c.cr;
  double w = c.width, h = c.height;
  struct Balloon {
    double x, y, r;
    Rgba colour;
  };
  // x is a share of the width and y of the height, but r is a share of the width alone, so the
  // balloons keep their shape in any picture. Later entries are painted over earlier ones.
  const Balloon balloons[] = {{0.3, 0.3, 0.2, {0.95, 0.25, 0.35, 1}},
                              {0.68, 0.26, 0.2, {0.1, 0.8, 1, 1}},
                              {0.5, 0.18, 0.21, {1, 0.75, 0.2, 1}},
                              {0.22, 0.52, 0.16, {0.55, 0.4, 1, 1}},
                              {0.76, 0.5, 0.17, {0.4, 0.86, 0.4, 1}}};
  double knotX = w * 0.5, knotY = h * 0.94;
  cairo_set_line_width(cr, 1);
  // All the strings come first, so a balloon hides any string that passes behind it. They start at
  // the balloons' lower ends and meet in one knot.
  for (const Balloon& b : balloons) {
    cairo_move_to(cr, b.x * w, b.y * h + b.r * w * 1.15);
    cairo_curve_to(cr, b.x * w + 6, (b.y * h + knotY) / 2, knotX - 6, knotY - 20, knotX, knotY);
    setColour(cr, {0.9, 0.9, 0.9, 0.7});
    cairo_stroke(cr);
  }
  for (const Balloon& b : balloons) {
    double bx = b.x * w, by = b.y * h, r = b.r * w;
    // The stretch by 1.15 applies only while the path is made. It is undone before the gradient is
    // set, so the highlight stays round.
    cairo_save(cr);
    cairo_translate(cr, bx, by);
    cairo_scale(cr, 1, 1.15);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_restore(cr);
    // The light circle is shifted up and to the left of the balloon's centre, which puts the
    // highlight there. The outer circle, at 1.2 r, keeps the darkest tone just beyond the widest
    // part.
    cairo_pattern_t* g = cairo_pattern_create_radial(bx - r * 0.35, by - r * 0.45, r * 0.1, bx, by, r * 1.2);
    Rgba light = mix(b.colour, {1, 1, 1, 1}, 0.55), dark = shade(b.colour, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.5, b.colour.r, b.colour.g, b.colour.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    double ky = by + r * 1.15;
    cairo_move_to(cr, bx, ky - 1);
    cairo_line_to(cr, bx - 3, ky + 4);
    cairo_line_to(cr, bx + 3, ky + 4);
    cairo_close_path(cr);
    setColour(cr, dark);
    cairo_fill(cr);
  }
}

void drawPlaque(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  std::string label = p.text("label");
  std::string language = p.text("lang", "tr");
  double w = c.width, h = c.height, r = h * 0.42;
  // The plate starts at h / 2, behind the crescent, so its left end is partly covered.
  roundedRect(cr, h * 0.5, h * 0.18, w - h * 0.5 - 2, h * 0.64, h * 0.32);
  setColour(cr, {0.08, 0.09, 0.14, 0.85});
  cairo_fill_preserve(cr);
  setColour(cr, {1, 0.85, 0.45, 0.6});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The crescent: a disc with a smaller one taken out of it.
  cairo_push_group(cr);
  cairo_arc(cr, r + 2, h / 2, r, 0, 2 * kPi);
  verticalGradient(cr, h / 2 - r, h / 2 + r, {1, 0.93, 0.6, 1}, {0.95, 0.7, 0.25, 1});
  cairo_fill(cr);
  // Clearing works on the group only; done straight on the picture it would cut a hole in the
  // plate too. Popping the group brings the normal operator back before the paint.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  // The cutting disc is smaller and lies to the right and slightly up, so the crescent opens that
  // way.
  cairo_arc(cr, r * 1.5 + 2, h / 2 - r * 0.2, r * 0.82, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_new_path(cr);
  WordStyle style{"DejaVu Sans Condensed Bold", h * 0.34, 1, language};
  // At 300 x 50 the words get 245 around 172.5, from 50 to 295, clear of the crescent, which ends
  // at 44.
  wordPath(cr, label, style, (h * 0.9 + w) / 2, h / 2, w - h * 1.1, h);
  setColour(cr, {1, 0.96, 0.86, 1});
  cairo_fill(cr);
}

// A video screen on its stand: a dark glass with a red play button and a progress bar.
static void drawVideoBoard(cairo_t* cr, double bx, double by, double bw, double bh) {
  // The foot takes the lowest fifth of the height and the screen the rest, so the measures below
  // use bh * 0.8.
  cairo_rectangle(cr, bx + bw / 2 - 3, by + bh * 0.8, 6, bh * 0.2);
  setColour(cr, {0.45, 0.47, 0.52, 1});
  cairo_fill(cr);
  roundedRect(cr, bx, by, bw, bh * 0.8, 8);
  verticalGradient(cr, by, by + bh * 0.8, {0.2, 0.22, 0.28, 1}, {0.08, 0.09, 0.12, 1});
  cairo_fill(cr);
  roundedRect(cr, bx + 6, by + 6, bw - 12, bh * 0.8 - 12, 4);
  verticalGradient(cr, by, by + bh * 0.8, {0.16, 0.45, 0.75, 1}, {0.05, 0.15, 0.3, 1});
  cairo_fill(cr);
  double cx = bx + bw / 2, cy = by + bh * 0.36, r = std::min(bw, bh) * 0.17;
  roundedRect(cr, cx - r * 1.4, cy - r, r * 2.8, r * 2, r * 0.5);
  setColour(cr, {0.9, 0.15, 0.15, 1});
  cairo_fill(cr);
  cairo_move_to(cr, cx - r * 0.4, cy - r * 0.55);
  cairo_line_to(cr, cx + r * 0.6, cy);
  cairo_line_to(cr, cx - r * 0.4, cy + r * 0.55);
  cairo_close_path(cr);
  setColour(cr, {1, 1, 1, 1});
  cairo_fill(cr);
  double barY = by + bh * 0.8 - 16;
  cairo_rectangle(cr, bx + 12, barY, bw - 24, 3);
  setColour(cr, {1, 1, 1, 0.35});
  cairo_fill(cr);
  // The played part lies over the full track and covers 40% of it.
  cairo_rectangle(cr, bx + 12, barY, (bw - 24) * 0.4, 3);
  setColour(cr, {0.9, 0.15, 0.15, 1});
  cairo_fill(cr);
}

void drawIllustration(Canvas& c) {
  cairo_t* cr = c.cr;
  double w = c.width, h = c.height;
  double bx = w * 0.42, by = h * 0.14, bw = w * 0.52, bh = h * 0.8;
  // Any value other than "video" draws the task list. The board comes before the figure, whose
  // hand has to lie over its edge.
  if (c.p.text("board", "tasks") == "video") {
    drawVideoBoard(cr, bx, by, bw, bh);
  } else {
    // The task list on its clipboard.
    roundedRect(cr, bx, by, bw, bh, 8);
    verticalGradient(cr, by, by + bh, {0.62, 0.42, 0.24, 1}, {0.45, 0.29, 0.15, 1});
    cairo_fill(cr);
    roundedRect(cr, bx + 8, by + 14, bw - 16, bh - 22, 3);
    setColour(cr, {0.98, 0.97, 0.93, 1});
    cairo_fill(cr);
    roundedRect(cr, bx + bw / 2 - 18, by - 6, 36, 16, 4);
    setColour(cr, {0.7, 0.72, 0.76, 1});
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
      // With bh = 200 the rows stand 37.5 apart, at 36, 73.5, 111 and 148.5 below the top of the
      // board.
      double y = by + 36 + i * (bh - 50) / 4;
      cairo_rectangle(cr, bx + 16, y - 6, 12, 12);
      setColour(cr, {0.2, 0.6, 0.9, 1});
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      // The first three tasks are ticked and the last is left open. The tick runs 2 past the box
      // on the right.
      if (i < 3) {
        cairo_move_to(cr, bx + 17, y);
        cairo_line_to(cr, bx + 21, y + 5);
        cairo_line_to(cr, bx + 30, y - 8);
        setColour(cr, {0.2, 0.75, 0.3, 1});
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
      }
      cairo_rectangle(cr, bx + 36, y - 2, bw - 60, 4);
      setColour(cr, {0.75, 0.76, 0.8, 1});
      cairo_fill(cr);
    }
  }
  // The girl beside it: hair, face, a dress, an arm reaching to the board.
  double cx = w * 0.22, headY = h * 0.3, r = w * 0.1;
  cairo_move_to(cr, cx - r * 1.6, h);
  cairo_curve_to(cr, cx - r * 1.4, h * 0.55, cx + r * 1.4, h * 0.55, cx + r * 1.6, h);
  cairo_close_path(cr);
  verticalGradient(cr, h * 0.5, h, {0.95, 0.35, 0.5, 1}, {0.7, 0.2, 0.35, 1});
  cairo_fill(cr);
  // The arm is drawn after the dress, so the shoulder shows on it, and ends 6 inside the board.
  cairo_move_to(cr, cx + r * 0.8, h * 0.62);
  cairo_line_to(cr, bx + 6, h * 0.55);
  cairo_set_line_width(cr, r * 0.45);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColour(cr, {0.96, 0.78, 0.62, 1});
  cairo_stroke(cr);
  // The hair is a larger disc set higher than the face drawn over it: 0.45 r of it shows above the
  // face and only 0.05 r below the chin.
  cairo_arc(cr, cx, headY - r * 0.1, r * 1.25, 0, 2 * kPi);
  setColour(cr, {0.32, 0.18, 0.1, 1});
  cairo_fill(cr);
  cairo_arc(cr, cx, headY + r * 0.1, r, 0, 2 * kPi);
  setColour(cr, {0.98, 0.82, 0.66, 1});
  cairo_fill(cr);
  for (int side : {-1, 1}) {
    cairo_arc(cr, cx + side * r * 0.38, headY, r * 0.12, 0, 2 * kPi);
    setColour(cr, {0.15, 0.1, 0.08, 1});
    cairo_fill(cr);
  }
  // With y pointing down, 0.15 pi to 0.85 pi is the lower part of the circle, hence a smile. The
  // round line ends are still set from the arm.
  cairo_arc(cr, cx, headY + r * 0.3, r * 0.35, 0.15 * kPi, 0.85 * kPi);
  setColour(cr, {0.75, 0.3, 0.3, 1});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

}  // namespace velmo::bake::pictures

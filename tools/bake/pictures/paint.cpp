/*
 * Mixes colours, builds shapes, glows and gradients on a cairo context, and fits text into boxes
 * with pango. Text takes one path: createTextLayout makes a layout, fitLayout sizes it and may
 * narrow or wrap it, and the caller draws it with the squeeze handed back. Texts that fit no way
 * gather in a per-thread list, so takeUnfitTexts has to run on the thread that drew them.
 */
#include "pictures/paint.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace velmo::bake::pictures {

Rgba mix(Rgba a, Rgba b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba shade(Rgba c, double factor) {
  // Above 1 the excess is the share of the way to white: 1.25 takes a channel of 0.6 to 0.6 + 0.4
  // * 0.25 = 0.7, and 2 or more gives plain white. Alpha is kept on both branches.
  if (factor <= 1) return {c.r * factor, c.g * factor, c.b * factor, c.a};
  double t = std::min(1.0, factor - 1);
  return mix(c, {1, 1, 1, c.a}, t);
}

Rgba withAlpha(Rgba c, double alpha) {
  return {c.r, c.g, c.b, alpha};
}

void setColour(cairo_t* cr, Rgba c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double topLeft, double topRight,
                 double bottomRight, double bottomLeft) {
  constexpr double kQuarter = std::numbers::pi / 2;
  // A new sub-path keeps cairo from joining the first arc to an earlier point, so several
  // rectangles can share one path. Cairo adds the straight sides between the arcs, which run
  // clockwise from the top right.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - topRight, y + topRight, topRight, -kQuarter, 0);
  cairo_arc(cr, x + w - bottomRight, y + h - bottomRight, bottomRight, 0, kQuarter);
  cairo_arc(cr, x + bottomLeft, y + h - bottomLeft, bottomLeft, kQuarter, 2 * kQuarter);
  cairo_arc(cr, x + topLeft, y + topLeft, topLeft, 2 * kQuarter, 3 * kQuarter);
  cairo_close_path(cr);
}

void verticalGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, gradient);
  cairo_pattern_destroy(gradient);
}

void glowPath(cairo_t* cr, Rgba colour, double radius) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  constexpr int kSteps = 6;
  // Widest and faintest first: i = 6 strokes 2 * radius wide at alpha 0.02, i = 1 a sixth of that
  // width at about 0.17 for an opaque colour. The strokes overlap, so the light builds up towards
  // the path.
  for (int i = kSteps; i >= 1; --i) {
    double t = static_cast<double>(i) / kSteps;
    setColour(cr, withAlpha(colour, colour.a * 0.22 * (1 - t) * (1 - t) + 0.02));
    cairo_set_line_width(cr, 2 * radius * t);
    cairo_stroke_preserve(cr);
  }
  cairo_restore(cr);
}

void paintVignette(cairo_t* cr, double w, double h, double strength) {
  cairo_pattern_t* v = cairo_pattern_create_radial(w / 2, h * 0.45, h * 0.3, w / 2, h * 0.45, w * 0.62);
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, strength);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
}

PangoLayout* createTextLayout(cairo_t* cr, std::string_view language) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoContext* context = pango_layout_get_context(layout);
  // Fixed font options: the same catalogue must give the same bytes whatever the desktop's settings.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  std::string tag(language);
  pango_context_set_language(context, pango_language_from_string(tag.c_str()));
  // The context was changed after the layout was made, so the layout has to drop what it worked
  // out from the old settings.
  pango_layout_context_changed(layout);
  return layout;
}

namespace {

thread_local std::vector<std::string> unfitTexts;

void setFontSize(PangoLayout* layout, const std::string& font, double size) {
  PangoFontDescription* description = pango_font_description_from_string(font.c_str());
  pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
}

// A label keeps a tenth of its box free at the sides; a word drawn by its ink fills its width.
double sideMargin(Measure measure) {
  return measure == Measure::kInk ? 1 : 1 / 0.9;
}

// The layout's width as `measure` counts it and its ink's height (a letter is cut only where its ink
// leaves the box), in layer pixels.
void extent(PangoLayout* layout, Measure measure, double& w, double& h) {
  PangoRectangle ink{}, logical{};
  pango_layout_get_extents(layout, &ink, &logical);
  const PangoRectangle& box = measure == Measure::kInk ? ink : logical;
  w = static_cast<double>(box.width) / PANGO_SCALE * sideMargin(measure);
  h = static_cast<double>(ink.height) / PANGO_SCALE;
}

std::string whole(double v) {
  return std::to_string(static_cast<int>(std::ceil(v)));
}

}  // namespace

double smallestFontSize(cairo_t* cr, const std::string& font) {
  // The cache is keyed by the font text alone: the first call for a font on a thread decides, and
  // later calls do not use `cr`.
  thread_local std::map<std::string, double> known;
  auto found = known.find(font);
  if (found != known.end()) return found->second;
  constexpr double kProbe = 100;
  PangoLayout* layout = createTextLayout(cr, "en");
  pango_layout_set_text(layout, "H", 1);
  setFontSize(layout, font, kProbe);
  PangoRectangle ink{};
  pango_layout_get_extents(layout, &ink, nullptr);
  g_object_unref(layout);
  double capital = static_cast<double>(ink.height) / PANGO_SCALE;
  // Glyphs scale evenly with hinting off, so one probe is enough: an H 73 high at size 100 gives 8
  // * 100 / 73, about 10.96. A probe without ink falls back on the ratio 0.73.
  double size = capital > 0 ? kSmallestCapital * kProbe / capital : kSmallestCapital / 0.73;
  known.emplace(font, size);
  return size;
}

TextFit fitLayout(cairo_t* cr, PangoLayout* layout, const std::string& font, double size, double maxWidth,
                  double maxHeight, Measure measure, SizeSetter setSize) {
  double floor = smallestFontSize(cr, font);
  size = std::max(size, floor);
  double w = 0, h = 0;
  // Shrinks by a twentieth a round, so the result may lie up to 5% under the largest size that
  // fits. std::max lands exactly on the floor, which ends the loop; w and h then belong to the
  // size last set.
  for (;;) {
    setSize(layout, font, size);
    extent(layout, measure, w, h);
    if ((w <= maxWidth && h <= maxHeight) || size <= floor) break;
    size = std::max(floor, size * 0.95);
  }
  bool tallEnough = h <= maxHeight + 0.5;
  if (w <= maxWidth && tallEnough) return {size, 1};
  // At the smallest letter: the side margin goes first, then a narrower cut of the same face (as tall
  // in its capitals), then the letter spacing, then a horizontal squeeze of at most a fifth; a text
  // with a blank then breaks onto a second line.
  double bare = w / sideMargin(measure);
  if (bare <= maxWidth && tallEnough) return {size, 1};
  if (font.find("Condensed") == std::string::npos && font.rfind("DejaVu Sans", 0) == 0) {
    // Only the family part changes: "DejaVu Sans Bold" becomes "DejaVu Sans Condensed Bold", and
    // the weight stays.
    setSize(layout, "DejaVu Sans Condensed" + font.substr(std::string("DejaVu Sans").size()), size);
    extent(layout, measure, w, h);
    bare = w / sideMargin(measure);
    if (bare <= maxWidth && tallEnough) return {size, 1};
  }
  if (pango_layout_get_attributes(layout)) {
    pango_layout_set_attributes(layout, nullptr);
    extent(layout, measure, w, h);
    bare = w / sideMargin(measure);
    if (bare <= maxWidth && tallEnough) return {size, 1};
  }
  // For a box 100 wide, a text of 120 passes (96) and is drawn at 100 / 120 = 0.83; one of 130
  // does not (104). The layout itself stays wide, so the caller must apply the squeeze.
  if (bare * kSmallestSqueeze <= maxWidth && tallEnough) return {size, maxWidth / bare};
  std::string_view text = pango_layout_get_text(layout);
  if (text.find(' ') != std::string_view::npos) {
    pango_layout_set_width(layout, static_cast<int>(maxWidth * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    double wrappedW = 0, wrappedH = 0;
    extent(layout, measure, wrappedW, wrappedH);
    // A single word wider than the box cannot wrap, so the width is checked again along with the
    // line count. On success the layout keeps its wrap width and draws as two centred lines.
    if (pango_layout_get_line_count(layout) <= 2 && wrappedW / sideMargin(measure) <= maxWidth + 0.5 &&
        wrappedH <= maxHeight + 0.5)
      return {size, 1};
    // Undoes the wrap, so a text that fits no way is drawn and reported as one line.
    pango_layout_set_width(layout, -1);
  }
  unfitTexts.push_back("\"" + std::string(text) + "\" (needs " + whole(bare) + " x " + whole(h) + ", has " +
                       whole(maxWidth) + " x " + whole(maxHeight) + ")");
  return {size, 1};
}

std::vector<std::string> takeUnfitTexts() {
  std::vector<std::string> out;
  out.swap(unfitTexts);
  return out;
}

void drawLabel(cairo_t* cr, std::string_view text, const LabelStyle& style, double x, double y, double w,
               double h) {
  if (text.empty()) return;
  PangoLayout* layout = createTextLayout(cr, style.language);
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  TextFit fit = fitLayout(cr, layout, style.font, style.size, w, h, Measure::kLogical, setFontSize);
  // Measured after fitLayout, which may have changed font, spacing and wrapping. A wrapped,
  // centred layout can start at a nonzero x, hence textX below.
  PangoRectangle logical{};
  pango_layout_get_extents(layout, nullptr, &logical);
  double textX = static_cast<double>(logical.x) / PANGO_SCALE;
  double textW = static_cast<double>(logical.width) / PANGO_SCALE;
  double textH = static_cast<double>(logical.height) / PANGO_SCALE;
  setColour(cr, style.colour);
  cairo_save(cr);
  // The origin moves to the middle of the box before the scale, so a squeeze closes in evenly from
  // both sides.
  cairo_translate(cr, x + w / 2, y);
  cairo_scale(cr, fit.squeeze, 1);
  cairo_move_to(cr, -textX - textW / 2, (h - textH) / 2);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> rows;
  // `<=` lets a trailing bar yield a last empty row: "a|" gives "a" and "", and an empty text
  // gives one empty row.
  for (std::size_t from = 0; from <= text.size();) {
    std::size_t bar = text.find('|', from);
    if (bar == std::string::npos) bar = text.size();
    rows.push_back(text.substr(from, bar - from));
    from = bar + 1;
  }
  return rows;
}

}  // namespace velmo::bake::pictures

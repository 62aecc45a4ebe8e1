#include "pictures/paint.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmo::bake::pictures {

Rgba mix(Rgba a, Rgba b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba shade(Rgba c, double factor) {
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
  pango_layout_context_changed(layout);
  return layout;
}

void drawLabel(cairo_t* cr, std::string_view text, const LabelStyle& style, double x, double y, double w,
               double h) {
  if (text.empty()) return;
  PangoLayout* layout = createTextLayout(cr, style.language);
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  double size = style.size;
  int inkW = 0, inkH = 0;
  for (int attempt = 0; attempt < 8; ++attempt) {
    PangoFontDescription* font = pango_font_description_from_string(style.font.c_str());
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_get_size(layout, &inkW, &inkH);
    if (inkW <= w * PANGO_SCALE * 0.9) break;
    size *= 0.9;
  }
  double textW = static_cast<double>(inkW) / PANGO_SCALE;
  double textH = static_cast<double>(inkH) / PANGO_SCALE;
  setColour(cr, style.colour);
  cairo_move_to(cr, x + (w - textW) / 2, y + (h - textH) / 2);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> rows;
  for (std::size_t from = 0; from <= text.size();) {
    std::size_t bar = text.find('|', from);
    if (bar == std::string::npos) bar = text.size();
    rows.push_back(text.substr(from, bar - from));
    from = bar + 1;
  }
  return rows;
}

}  // namespace velmo::bake::pictures

// The tour's hint bubbles: a warm bubble with a tail that ends on the control it names, a step number
// and a few lines of text. The picture may be far larger than the bubble, so that the bubble and its
// tail land where they point while the object stands where the tour puts it.
#include "pictures/tour_styles.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "pictures/paint.hpp"

namespace velmo::bake::pictures {
namespace {

struct Point {
  double x, y;
};

// The tail's two feet just inside the bubble's edge nearest the tip, a little apart, and the tip. Inside,
// so that the face covers the stroke between the feet.
std::array<Point, 3> tailOf(double bx, double by, double bw, double bh, Point tip, double radius) {
  constexpr double kFoot = 9, kInside = 6;
  double inset = radius + kFoot;
  if (tip.y < by || tip.y > by + bh) {
    double edge = tip.y < by ? by + kInside : by + bh - kInside;
    double cx = std::clamp(tip.x, bx + inset, bx + bw - inset);
    return {Point{cx - kFoot, edge}, Point{cx + kFoot, edge}, tip};
  }
  double edge = tip.x < bx ? bx + kInside : bx + bw - kInside;
  double cy = std::clamp(tip.y, by + inset, by + bh - inset);
  return {Point{edge, cy - kFoot}, Point{edge, cy + kFoot}, tip};
}

void outline(cairo_t* cr, double bx, double by, double bw, double bh, double radius, const Point* tail) {
  roundedRect(cr, bx, by, bw, bh, radius);
  if (!tail) return;
  cairo_move_to(cr, tail[0].x, tail[0].y);
  cairo_line_to(cr, tail[2].x, tail[2].y);
  cairo_line_to(cr, tail[1].x, tail[1].y);
  cairo_close_path(cr);
}

}  // namespace

void drawBubble(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba face = p.colour("face", "#ffe9a8");
  Rgba edge = p.colour("edge", "#ff9f1c");
  Rgba ink = p.colour("text", "#2a1b0e");
  double bx = p.number("body_x", 2), by = p.number("body_y", 2);
  double bw = p.number("body_w", c.width - 4), bh = p.number("body_h", c.height - 4);
  double tipX = p.number("tip_x", -1), tipY = p.number("tip_y", -1);
  int step = static_cast<int>(p.number("step", 0));
  const std::string lines = p.text("lines");
  std::vector<std::string> rows;
  if (!lines.empty()) rows = splitLines(lines);
  constexpr double kRadius = 10;

  std::array<Point, 3> tail{};
  bool hasTail = tipX >= 0 && tipY >= 0;
  if (hasTail) tail = tailOf(bx, by, bw, bh, {tipX, tipY}, kRadius);
  const Point* tailPoints = hasTail ? tail.data() : nullptr;

  // Shadow, then the edge stroked wide and the face filled over its inner half: one outline round
  // the bubble and its tail together.
  cairo_save(cr);
  cairo_translate(cr, 1.5, 2.5);
  outline(cr, bx, by, bw, bh, kRadius, tailPoints);
  setColour(cr, {0, 0, 0, 0.35});
  cairo_fill(cr);
  cairo_restore(cr);
  outline(cr, bx, by, bw, bh, kRadius, tailPoints);
  setColour(cr, edge);
  cairo_set_line_width(cr, 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // The body and the tail filled one by one: filled as one path, their opposite windings would cancel
  // where they overlap.
  roundedRect(cr, bx, by, bw, bh, kRadius);
  verticalGradient(cr, by, by + bh, mix(face, {1, 1, 1, 1}, 0.35), face);
  cairo_fill(cr);
  if (hasTail) {
    cairo_move_to(cr, tail[0].x, tail[0].y);
    cairo_line_to(cr, tail[2].x, tail[2].y);
    cairo_line_to(cr, tail[1].x, tail[1].y);
    cairo_close_path(cr);
    setColour(cr, face);
    cairo_fill(cr);
  }
  // Gloss along the top.
  roundedRect(cr, bx + 4, by + 3, bw - 8, bh * 0.35, kRadius - 3);
  setColour(cr, {1, 1, 1, 0.3});
  cairo_fill(cr);

  double textX = bx + 10;
  if (step > 0) {
    double r = std::min(13.0, bh / 2 - 4);
    double cx = bx + 8 + r, cy = by + bh / 2;
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    setColour(cr, edge);
    cairo_fill(cr);
    LabelStyle number;
    number.size = r * 1.2;
    number.colour = {1, 1, 1, 1};
    drawLabel(cr, std::to_string(step), number, cx - r, cy - r, 2 * r, 2 * r);
    textX = cx + r + 6;
  }
  if (rows.empty()) return;
  LabelStyle line;
  line.colour = ink;
  double rowH = (bh - 8) / static_cast<double>(rows.size());
  line.size = std::min(13.0, rowH * 0.72);
  for (std::size_t i = 0; i < rows.size(); ++i)
    drawLabel(cr, rows[i], line, textX, by + 4 + static_cast<double>(i) * rowH, bx + bw - 8 - textX, rowH);
}

std::span<const Style> tourStyles() {
  static constexpr std::array kTourStyles = {Style{"bubble", drawBubble}};
  return kTourStyles;
}

}  // namespace velmo::bake::pictures

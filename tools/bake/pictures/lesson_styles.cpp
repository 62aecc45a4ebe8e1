// The lesson squares and the tutorial's pages. A page is a card: its title across the top, its
// lines down the left, and at the right a small drawing of what the lines teach, in the look of the
// song rooms (blue note pills falling onto the glowing hit line above the keys).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "pictures/menu_styles.hpp"
#include "pictures/paint.hpp"
#include "pictures/shell_styles.hpp"

namespace velmo::bake::pictures {
namespace {

// Paints two kinds of picture with cairo: a small square with a coloured band and a play mark, and
// a full page that pairs text rows with a diagram. drawTutorialPage reads and checks its
// parameters, lets drawCard lay the background, writes the rows on the left and hands the right
// side to drawDiagram. That function puts down the stage first, then picks a branch by name and
// places pills, rings and labels relative to one shared hit line. The helpers paint on the same
// cairo context, so later calls cover earlier ones and line settings stay in force until changed.
constexpr double kPi = std::numbers::pi;
constexpr Rgba kNote{0.1, 0.7, 1, 1}, kLine{0.3, 0.9, 1, 1}, kGold{1, 0.82, 0.25, 1}, kRed{0.93, 0.2, 0.2, 1};
constexpr Rgba kInk{1, 1, 1, 1};

// A corner radius of half the height turns the short sides into half circles. The fill keeps its
// path so that the pale outline traces exactly the same shape.
void notePill(cairo_t* cr, double x, double y, double w, double h, Rgba face) {
  roundedRect(cr, x, y, w, h, h / 2);
  verticalGradient(cr, y, y + h, shade(face, 1.3), shade(face, 0.75));
  cairo_fill_preserve(cr);
  setColour(cr, withAlpha(kInk, 0.7));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void label(cairo_t* cr, const std::string& text, double size, Rgba colour, double x, double y, double w,
           double h, const std::string& language) {
  LabelStyle style;
  style.size = size;
  style.colour = colour;
  style.language = language;
  drawLabel(cr, text, style, x, y, w, h);
}

// The stage every diagram stands on: a dark glass, the hit line and a row of keys under it.
void stage(cairo_t* cr, double x, double y, double w, double h, double lineY) {
  roundedRect(cr, x, y, w, h, 10);
  verticalGradient(cr, y, y + h, {0.06, 0.07, 0.1, 1}, {0.12, 0.13, 0.17, 1});
  cairo_fill(cr);
  // The bright bar is 3 high and centred on lineY. The 10 high bar laid over it with an alpha of
  // 0.15 shares that centre and reads as its glow.
  cairo_rectangle(cr, x + 6, lineY - 1.5, w - 12, 3);
  setColour(cr, kLine);
  cairo_fill(cr);
  cairo_rectangle(cr, x + 6, lineY - 5, w - 12, 10);
  setColour(cr, withAlpha(kLine, 0.15));
  cairo_fill(cr);
  const int keys = 6;
  // With w = 312 the pitch is (312 - 12) / 6 = 50, and a key drawn at kw - 2 = 48 leaves a gap of
  // 2 to its neighbour.
  double kw = (w - 12) / keys;
  for (int k = 0; k < keys; ++k) {
    roundedRect(cr, x + 6 + k * kw + 1, y + h - 46, kw - 2, 40, 0, 0, 4, 4);
    verticalGradient(cr, y + h - 46, y + h - 6, {0.98, 0.96, 0.9, 1}, {0.82, 0.8, 0.74, 1});
    cairo_fill(cr);
  }
}

void ring(cairo_t* cr, double cx, double cy, double r, Rgba colour, bool dashed) {
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  if (dashed) {
    const double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
  }
  setColour(cr, colour);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The dash pattern belongs to the context, not to the path, so it is cleared here; otherwise
  // later outlines and lines would come out dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
}

void drawDiagram(cairo_t* cr, const std::string& kind, double x, double y, double w, double h,
                 const std::vector<std::string>& words, const std::string& language) {
  // The line sits 70 above the panel's foot and the keys begin 46 above it, which leaves 24
  // between them for a label. With y = 66 and h = 224, lineY is 220 and the keys start at 244.
  const double lineY = y + h - 70, pw = 44, ph = 18;
  stage(cr, x, y, w, h, lineY);
  // An index past the end of the list gives an empty text, so a page that supplies fewer words
  // than its diagram uses still draws.
  auto word = [&](std::size_t i) { return i < words.size() ? words[i] : std::string(); };
  if (kind == "fall") {
    const double lanes[] = {x + 30, x + 110, x + 190};
    // The top of the third pill is one pill height above the line, so its lower edge just touches
    // it while the other two are still on their way down.
    const double heights[] = {lineY - 160, lineY - 90, lineY - ph};
    for (int i = 0; i < 3; ++i) notePill(cr, lanes[i], heights[i], pw, ph, kNote);
    cairo_move_to(cr, x + w - 30, y + 30);
    cairo_line_to(cr, x + w - 30, lineY - 20);
    setColour(cr, withAlpha(kInk, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, x + w - 37, lineY - 30);
    cairo_line_to(cr, x + w - 30, lineY - 18);
    cairo_line_to(cr, x + w - 23, lineY - 30);
    cairo_stroke(cr);
    label(cr, word(0), 13, kGold, lanes[2] - 30, lineY + 6, pw + 60, 16, language);
  } else if (kind == "targets") {
    const double cx = x + w / 2 - 40;
    // Half the pill's height is taken off so that its middle lies on the hit line, the same centre
    // the two rings use.
    notePill(cr, cx - pw / 2, lineY - ph / 2, pw, ph, kNote);
    ring(cr, cx, lineY, 30, kNote, false);
    ring(cr, cx, lineY, 16, kGold, true);
    label(cr, "☺", 30, kGold, cx + 40, lineY - 70, 60, 40, language);
    label(cr, word(0), 13, kGold, cx + 30, lineY - 36, 110, 18, language);
    label(cr, word(1), 12, kLine, cx - 70, lineY - 70, 100, 18, language);
  } else if (kind == "combo") {
    for (int i = 0; i < 14; ++i) {
      // Dividing by 13, not 14, puts the first dot at x + 30 and the last at x + w - 30. The i % 2
      // term drops every second dot by 6 to make a zigzag.
      cairo_arc(cr, x + 30 + i * (w - 60) / 13.0, y + 40 + (i % 2) * 6, 3, 0, 2 * kPi);
      setColour(cr, kGold);
      cairo_fill(cr);
    }
    const double lanes[] = {x + 40, x + 120, x + 200};
    for (int i = 0; i < 3; ++i) {
      // Going right, a pill sits 50 higher than the one before: with lineY = 220 the tops are at
      // 211, 161 and 111. The "+3" box uses the same i * 50, so it keeps its distance above its
      // pill.
      notePill(cr, lanes[i], lineY - ph / 2 - i * 50, pw, ph, {1, 0.62, 0.11, 1});
      label(cr, "+3", 14, kGold, lanes[i], lineY - ph - 24 - i * 50, pw, 16, language);
    }
    label(cr, word(0), 16, kInk, x + w - 110, y + 60, 100, 24, language);
  } else if (kind == "miss") {
    const double cx = x + w / 2;
    // The pill starts 4 below the line and is darkened, which shows it as already gone by.
    notePill(cr, cx - pw / 2, lineY + 4, pw, ph, shade(kNote, 0.6));
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, kRed);
    cairo_move_to(cr, cx - 18, lineY - 60);
    cairo_line_to(cr, cx + 18, lineY - 24);
    cairo_move_to(cr, cx + 18, lineY - 60);
    cairo_line_to(cr, cx - 18, lineY - 24);
    cairo_stroke(cr);
    label(cr, "-1", 22, kRed, cx + 26, lineY - 64, 50, 30, language);
    label(cr, word(0), 13, kInk, x + 10, y + 20, w - 20, 20, language);
  } else if (kind == "pause") {
    roundedRect(cr, x + w / 2 - 26, y + 14, 52, 36, 6);
    setColour(cr, {0.25, 0.27, 0.33, 1});
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
      cairo_rectangle(cr, x + w / 2 - 14, y + 22 + i * 8, 28, 3);
      setColour(cr, kInk);
      cairo_fill(cr);
    }
    const Rgba faces[] = {{0.18, 0.75, 0.35, 1}, {0.23, 0.56, 0.85, 1}, {0.9, 0.35, 0.2, 1}};
    // The 40 taken off is two side margins and two gaps of 10. With w = 280 the buttons are 80
    // wide and start at x + 10, x + 100 and x + 190.
    const double bw = (w - 40) / 3;
    for (int i = 0; i < 3; ++i) {
      const double bx = x + 10 + i * (bw + 10), by = y + 70;
      roundedRect(cr, bx, by, bw, 34, 6);
      verticalGradient(cr, by, by + 34, shade(faces[i], 1.2), shade(faces[i], 0.8));
      cairo_fill(cr);
      label(cr, word(static_cast<std::size_t>(i)), 12, kInk, bx, by, bw, 34, language);
    }
    for (int i = 0; i < 3; ++i)
      notePill(cr, x + 40 + i * 80, lineY - 60 + i * 12, pw, ph, withAlpha(kNote, 0.6));
  }
}

}  // namespace

void drawLessonSquare(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba band = p.colour("band", "#e8312f");
  // The band takes the lower part of the square: for h = 100 it runs from 60 to 94, which puts the
  // play mark's centre at 77 with a half height of about 9.5.
  double w = c.width, h = c.height, bandTop = h * 0.6;
  roundedRect(cr, 2, 4, w - 4, h - 4, 8);
  setColour(cr, {0, 0, 0, 0.35});
  cairo_fill(cr);
  roundedRect(cr, 2, 2, w - 4, h - 5, 8);
  verticalGradient(cr, 2, h - 3, {1, 1, 1, 1}, {0.88, 0.89, 0.92, 1});
  cairo_fill(cr);
  roundedRect(cr, 8, bandTop, w - 16, h - bandTop - 6, 5);
  verticalGradient(cr, bandTop, h - 6, shade(band, 1.2), shade(band, 0.75));
  cairo_fill(cr);
  // A small play mark at the band's left end, clear of the word drawn in its middle.
  double cy = (bandTop + h - 6) / 2, s = (h - bandTop - 6) * 0.28;
  cairo_move_to(cr, 14, cy - s);
  cairo_line_to(cr, 14 + s * 1.6, cy);
  cairo_line_to(cr, 14, cy + s);
  cairo_close_path(cr);
  setColour(cr, {1, 1, 1, 0.9});
  cairo_fill(cr);
}

void drawTutorialPage(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  const std::string language = p.text("lang", "tr");
  const std::vector<std::string> rows = splitLines(p.text("body"));
  const std::vector<std::string> words = splitLines(p.text("words"));
  const std::string diagram = p.text("diagram", "fall");
  // The name is checked here because drawDiagram has no fallback branch: an unmatched name would
  // leave a bare stage. A new diagram therefore needs its name both here and there.
  if (diagram != "fall" && diagram != "targets" && diagram != "combo" && diagram != "miss" &&
      diagram != "pause")
    p.reject("unknown diagram '" + diagram + "'");
  // The card and its title (a row gives it no lines: the body goes in the left column).
  drawCard(c);
  // The text column takes 52% of the width, and top lies below the rule that drawCard paints at
  // 40. For w = 700 the column ends at 364 and the drawing spans 384 to 676, a right margin of 24
  // like the one on the left.
  const double w = c.width, h = c.height, colW = w * 0.52, top = 60, bottom = h - 110;
  // The rows share the column's height evenly, so more rows sit closer together: for h = 400 and 5
  // rows that is (290 - 60) / 5 = 46. Counting at least one row avoids a division by zero for an
  // empty list.
  const double rowH = (bottom - top) / static_cast<double>(std::max<std::size_t>(rows.size(), 1));
  LabelStyle style;
  style.size = 15;
  style.font = "DejaVu Sans Condensed";
  style.colour = p.colour("text", "$text");
  style.language = language;
  for (std::size_t i = 0; i < rows.size(); ++i)
    drawLabel(cr, rows[i], style, 24, top + static_cast<double>(i) * rowH, colW - 24, rowH);
  drawDiagram(cr, diagram, colW + 20, top + 6, w - colW - 44, bottom - top - 6, words, language);
}

}  // namespace velmo::bake::pictures

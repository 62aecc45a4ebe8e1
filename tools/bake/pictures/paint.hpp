#pragma once
// Drawing helpers shared by the styles. All coordinates are logical units (the catalogue's); the
// canvas is already scaled to the baked resolution.

#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "pictures/palette.hpp"

namespace velmo::bake::pictures {

Rgba mix(Rgba a, Rgba b, double t);
// Multiplies the colour channels (factor < 1 darkens, > 1 lightens towards white).
Rgba shade(Rgba c, double factor);
Rgba withAlpha(Rgba c, double alpha);

void setColour(cairo_t* cr, Rgba c);
// A rectangle with rounded corners, each radius its own (0 for a square corner).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double topLeft, double topRight,
                 double bottomRight, double bottomLeft);
inline void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  roundedRect(cr, x, y, w, h, r, r, r, r);
}
// Sets a vertical linear gradient from `top` at y0 to `bottom` at y1 as the source.
void verticalGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom);
// A soft light around the current path: strokes it wider and fainter, `radius` out. Keeps the path.
void glowPath(cairo_t* cr, Rgba colour, double radius);

struct LabelStyle {
  std::string font = "DejaVu Sans Condensed Bold";
  double size = 12;  // logical pixels
  Rgba colour{1, 1, 1, 1};
  std::string language = "tr";  // shapes and cases the text (Turkish dotted i, Arabic joining)
};
// A soft vignette over the whole picture, darkest (`strength` alpha of black) at the edges: it keeps
// the eye on the middle of a stage.
void paintVignette(cairo_t* cr, double w, double h, double strength);

// A pango layout with the baker's fixed font options (the same bytes on any desktop) and the text's
// language (which picks the shaping of Arabic and the Turkish dotted capitals). The caller unrefs it.
PangoLayout* createTextLayout(cairo_t* cr, std::string_view language);

// The smallest letter a picture may carry: a capital this many layer pixels high (twice that in the
// baked file), so that every word reads on an 800 x 480 screen.
inline constexpr double kSmallestCapital = 8;

// The font size (layer pixels) at which a capital of `font` stands kSmallestCapital high.
double smallestFontSize(cairo_t* cr, const std::string& font);

// How a text is measured against its box: by its logical box with a margin (labels), or by its ink.
enum class Measure { kLogical, kInk };

// Sets `layout` to the largest size from `size` down that fits `maxWidth` x `maxHeight`, never below
// the font's smallest size: there a text that is still too wide is narrowed (see the steps in
// fitLayout) or breaks onto two lines between words, centred. A text that fits no way is drawn at the
// smallest size all the same and remembered (see takeUnfitTexts). `setSize` applies a size to the
// layout.
using SizeSetter = void (*)(PangoLayout* layout, const std::string& font, double size);
// The narrowest a text is squeezed sideways at the smallest letter (its height stays).
inline constexpr double kSmallestSqueeze = 0.8;
struct TextFit {
  double size;     // font size, layer pixels
  double squeeze;  // horizontal scale to draw it with, 1 unless squeezed
};
TextFit fitLayout(cairo_t* cr, PangoLayout* layout, const std::string& font, double size, double maxWidth,
                  double maxHeight, Measure measure, SizeSetter setSize);

// The texts drawn since the last call that did not fit their boxes even at the smallest size, one
// line each ("TEXT (needs W x H, has W x H)"); clears the list.
std::vector<std::string> takeUnfitTexts();

// Centres `text` in the box, shrinking it to fit (see fitLayout). Arabic is shaped and laid out right
// to left by pango from the text itself.
void drawLabel(cairo_t* cr, std::string_view text, const LabelStyle& style, double x, double y, double w,
               double h);

// A row's text of several lines, "|" between them.
std::vector<std::string> splitLines(const std::string& text);

}  // namespace velmo::bake::pictures

// The list panels' chrome.
#include "pictures/list_styles.hpp"

#include <array>

#include "pictures/paint.hpp"

namespace velmo::bake::pictures {
namespace {

constexpr std::array kListStyles = {
    Style{"selection_frame", drawSelectionFrame},
};

}  // namespace

std::span<const Style> listStyles() {
  return kListStyles;
}

void drawSelectionFrame(Canvas& c) {
  cairo_t* cr = c.cr;
  Rgba glow = c.p.colour("glow", "$glow");
  double w = c.width, h = c.height;
  // The entry shows through: only the rim is drawn, with a soft glow inside and out.
  roundedRect(cr, 3, 3, w - 6, h - 6, 10);
  glowPath(cr, glow, 3);
  cairo_set_line_width(cr, 2.5);
  setColour(cr, mix(glow, {1, 1, 1, 1}, 0.35));
  cairo_stroke(cr);
}

}  // namespace velmo::bake::pictures

/*
 * Turns an instance's paint calls into commands appended to one layer of the draw list. Each call
 * passes its alpha through drawnAlpha first and records nothing when that gives 0, so invisible
 * draws leave no command behind.
 */
#include "platform/gfx/draw_list.hpp"

namespace velmo::gfx {

void Canvas::sprite(const SpriteCommand& command) {
  double a = drawnAlpha(command.alpha);
  if (a <= 0 || command.picture == kNoPicture) return;
  SpriteCommand c = command;
  c.alpha = a;
  list_.push(layer_, c);
}

// Draws with the canvas alpha, while the command overload it ends in looks only at the alpha
// inside the command.
void Canvas::sprite(PictureId picture, int frame, double x, double y) {
  SpriteCommand c;
  c.picture = picture;
  c.frame = frame;
  c.x = x;
  c.y = y;
  c.alpha = alpha_;
  sprite(c);
}

void Canvas::text(double x, double y, std::string_view text) {
  double a = drawnAlpha(alpha_);
  if (a <= 0 || text.empty()) return;
  TextCommand c;
  c.font = font_;
  c.text = std::string(text);
  c.x = x;
  c.y = y;
  c.halign = halign_;
  c.valign = valign_;
  c.colour = colour_;
  c.alpha = a;
  list_.push(layer_, std::move(c));
}

void Canvas::rect(double x1, double y1, double x2, double y2, int colour, double alpha, bool outline) {
  double a = drawnAlpha(alpha);
  if (a <= 0) return;
  list_.push(layer_, RectCommand{x1, y1, x2, y2, colour, a, outline});
}

void Canvas::resetStyle() {
  font_.clear();
  halign_ = HAlign::Left;
  valign_ = VAlign::Top;
  colour_ = kWhite;
  alpha_ = 1;
}

}  // namespace velmo::gfx

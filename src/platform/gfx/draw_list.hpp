#pragma once
// One frame's drawing, recorded as plain data: the world layer and the 800 x 480 overlay layer.
// Backends replay it; tests read it. Commands are stored in the order they must be painted.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/gfx/picture_catalogue.hpp"

namespace velmo::gfx {

// Colours are BGR integers: red in the low byte, green next, blue in the third byte.
inline constexpr int kWhite = 0xFFFFFF;
inline constexpr int kBlack = 0x000000;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct SpriteCommand {
  PictureId picture = kNoPicture;
  int frame = 0;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;
  double angle = 0;  // degrees, counterclockwise, about the picture's origin
  double alpha = 1;  // already clamped to (0, 1]
  int blend = kWhite;
};

struct TextCommand {
  std::string font;
  std::string text;  // UTF-8
  double x = 0, y = 0;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  int colour = kWhite;
  double alpha = 1;
  double xscale = 1, yscale = 1;
  double angle = 0;
};

struct RectCommand {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int colour = kWhite;
  double alpha = 1;
  bool outline = false;
};

using DrawCommand = std::variant<SpriteCommand, TextCommand, RectCommand>;

enum class Layer { World, Overlay };

class DrawList {
 public:
  void clear() {
    world_.clear();
    overlay_.clear();
  }
  void push(Layer layer, DrawCommand command) {
    (layer == Layer::World ? world_ : overlay_).push_back(std::move(command));
  }
  const std::vector<DrawCommand>& world() const { return world_; }
  const std::vector<DrawCommand>& overlay() const { return overlay_; }

 private:
  std::vector<DrawCommand> world_;
  std::vector<DrawCommand> overlay_;
};

// Clamps an alpha for drawing: above 1 is opaque, at or below 0 draws nothing (returns 0).
inline double drawnAlpha(double alpha) {
  return alpha >= 1 ? 1 : (alpha <= 0 ? 0 : alpha);
}

// What an instance's draw handler paints on: one layer of the frame's draw list, with a text style
// that starts afresh for every instance (white, left/top aligned, default font).
class Canvas {
 public:
  Canvas(DrawList& list, Layer layer) : list_(list), layer_(layer) {}

  void sprite(const SpriteCommand& command);
  void sprite(PictureId picture, int frame, double x, double y);
  void text(double x, double y, std::string_view text);
  void rect(double x1, double y1, double x2, double y2, int colour, double alpha = 1, bool outline = false);

  void setFont(std::string_view font) { font_ = font; }
  void setAlign(HAlign h, VAlign v) {
    halign_ = h;
    valign_ = v;
  }
  void setColour(int colour) { colour_ = colour; }
  void setAlpha(double alpha) { alpha_ = alpha; }
  void resetStyle();
  Layer layer() const { return layer_; }

 private:
  DrawList& list_;
  Layer layer_;
  std::string font_;
  HAlign halign_ = HAlign::Left;
  VAlign valign_ = VAlign::Top;
  int colour_ = kWhite;
  double alpha_ = 1;
};

}  // namespace velmo::gfx

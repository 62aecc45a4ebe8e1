#pragma once
// Where the 800 x 480 layer sits inside a window of any size: scaled to fit, aspect kept, centred,
// with bars on the two sides left over. Pure arithmetic, shared by drawing (in output pixels) and
// by input (in window coordinates) so a touch lands exactly where the picture is.

namespace velmo::sdl {

struct Viewport {
  double x = 0, y = 0;  // top-left of the layer, in window units
  double scale = 1;     // window units per layer pixel
  double width() const;
  double height() const;
  bool operator==(const Viewport&) const = default;
};

struct LayerPoint {
  double x = 0, y = 0;
};

Viewport letterbox(double windowWidth, double windowHeight);

// A point in the window to the layer. Points on the bars land outside 0..800 / 0..480.
LayerPoint windowToLayer(const Viewport& viewport, double windowX, double windowY);

// The whole multiple of the layer a window opens at: twice the layer when the usable display area
// holds it, else as many times as fit, and never less than the layer itself.
struct WindowSize {
  int width = 0, height = 0;
};
WindowSize initialWindowSize(int usableWidth, int usableHeight);

}  // namespace velmo::sdl

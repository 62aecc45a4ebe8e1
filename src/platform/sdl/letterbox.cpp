/*
 * Fits the layer into a window by one scale for both axes, maps window points back through it, and
 * picks an opening size in whole multiples.
 */
#include "platform/sdl/letterbox.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/world.hpp"

namespace velmo::sdl {

namespace {
constexpr int kPreferredMultiple = 2;
}

double Viewport::width() const {
  return core::kLayerWidth * scale;
}
double Viewport::height() const {
  return core::kLayerHeight * scale;
}

Viewport letterbox(double windowWidth, double windowHeight) {
  Viewport v;
  v.scale = std::min(windowWidth / core::kLayerWidth, windowHeight / core::kLayerHeight);
  // Written as a negation so that NaN is caught too; windowToLayer divides by this scale.
  if (!(v.scale > 0)) v.scale = 1;  // a minimised window: anything finite will do
  v.x = (windowWidth - v.width()) / 2;
  v.y = (windowHeight - v.height()) / 2;
  return v;
}

LayerPoint windowToLayer(const Viewport& viewport, double windowX, double windowY) {
  return {(windowX - viewport.x) / viewport.scale, (windowY - viewport.y) / viewport.scale};
}

WindowSize initialWindowSize(int usableWidth, int usableHeight) {
  const int layerW = static_cast<int>(core::kLayerWidth), layerH = static_cast<int>(core::kLayerHeight);
  int fits = std::min(usableWidth / layerW, usableHeight / layerH);
  // A usable area of 1920 x 1080 fits twice and opens at 1600 x 960; 0 x 0 fits zero times and is
  // raised to one.
  int multiple = std::clamp(fits, 1, kPreferredMultiple);
  return {layerW * multiple, layerH * multiple};
}

}  // namespace velmo::sdl

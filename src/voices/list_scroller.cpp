#include "voices/list_scroller.hpp"

#include <algorithm>
#include <cmath>

#include "voices/list_layer.hpp"
#include "voices/list_names.hpp"

namespace velmo::voices {

void ListScroller::onDragStart(const core::DragEvent& d) {
  drag_offsetX = x - d.x;
  lastDragDx_ = 0;
  claimIfSwipe(d);
}

void ListScroller::onDragUpdate(const core::DragEvent& d) {
  lastDragDx_ = d.dx;
  moveTo(d.x + drag_offsetX);
  claimIfSwipe(d);
}

void ListScroller::onDragEnd(const core::DragEvent& d) {
  // The finger's movement between the last two updates; a last move in the frame of the release counts.
  flickVelX = d.dx != 0 ? d.dx : lastDragDx_;
}

void ListScroller::onStep() {
  if (flickVelX == 0) return;
  double power = std::abs(flickVelX), sign = flickVelX > 0 ? 1 : -1;
  if (power > flick_power_reduction_each_step) {
    moveTo(x + sign * power / flick_power_calibration);
    flickVelX -= sign * flick_power_reduction_each_step;
  } else {
    flickVelX = 0;
  }
}

void ListScroller::moveTo(double wanted) {
  LayerExtent e = listLayerExtent(world());
  if (!e.found) return;
  // Where the content stood as laid out, before any scroll.
  double left = e.left - x, right = e.right - x;
  double margin = std::max(left, 0.0);
  double lowest = std::min(0.0, core::kLayerWidth - margin - right);
  double now = std::clamp(wanted, lowest, 0.0);
  shiftListLayer(world(), now - x);
  x = now;
}

void ListScroller::claimIfSwipe(const core::DragEvent& d) {
  if (std::abs(d.x - d.startX) > kSwipeSlop) world().pointers().claim(d.pointer);
}

void registerListScroller(core::KindRegistry& kinds) {
  kinds.add<ListScroller>(kScroller);
}

}  // namespace velmo::voices

#pragma once
// `serit_kaydirma`: the lists' drag-and-flick scroller. Its x is how far the list layer stands moved
// from where the opener laid it: a drag anywhere moves it with the finger, a flick lets it coast and
// slow down, a touch held anywhere stops it. It moves the layer with it, within the content: the
// layer's right end can come in as far as its left end stood from the left edge, and no further.
// A drag that has gone more than kSwipeSlop sideways is a swipe: its release selects nothing.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::voices {

inline constexpr double kSwipeSlop = 8;

class ListScroller : public app::Object {
 public:
  void onDragStart(const core::DragEvent& d) override;
  void onDragUpdate(const core::DragEvent& d) override;
  void onDragEnd(const core::DragEvent& d) override;
  void onHeldAnywhere(const core::PointerEvent&) override { flickVelX = 0; }
  void onStep() override;

  double drag_offsetX = 0;
  double flickVelX = 0;  // pixels per frame, positive to the right
  static constexpr double flick_power_calibration = 4;
  static constexpr double flick_power_reduction_each_step = 3;

 private:
  void moveTo(double wanted);
  void claimIfSwipe(const core::DragEvent& d);
  double lastDragDx_ = 0;
};

void registerListScroller(core::KindRegistry& kinds);

}  // namespace velmo::voices

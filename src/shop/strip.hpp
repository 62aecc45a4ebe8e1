#pragma once
// The for-you strip: the table the tile builder makes it from, the tiles' common pop-in, the button
// rule of the strip and its scroller.
//
// The strip is wider than the screen and is dragged sideways, so a press is no action: every strip
// action fires on the release of a touch that went down on the same object and was no swipe (the
// scroller claims a swipe's pointer, and a claimed pointer's release reaches nothing).

#include <span>
#include <string_view>

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shop {

enum class Growth { None, Both, Wide };
struct StripRow {
  std::string_view kind;
  double x, y;
  int delay;      // frames after creation before it starts growing
  Growth growth;  // how it comes in (by 0.2 a frame up to exactly 1)
  bool moves;     // dragged with the strip
};
// In the order the tile builder creates them; the builder itself is the first row.
std::span<const StripRow> stripRows();
const StripRow* stripRow(std::string_view kind);

// Every kind the strip scroller moves, the parts that tiles make included.
std::span<const std::string_view> movingStripKinds();

// Grows in as its row of the strip table says (a kind without a row shows at once).
class StripObject : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;

 protected:
  // The frames since creation; each object's pop-in counts from its own creation.
  int age() const { return age_; }

 private:
  int age_ = 0;
};

// A strip object that acts on a tap: a release of the pointer that went down on it, no swipe.
class StripButton : public StripObject {
 public:
  void onPress(const core::PointerEvent& p) override;
  void onRelease(const core::PointerEvent& p) override;
  void onReleaseAnywhere(const core::PointerEvent& p) override;

 protected:
  virtual void onTap() = 0;

 private:
  int pointer_ = -1;
};

// `o_senin_icin_serit`: drags the strip's moving objects sideways with the finger and lets a flick
// coast, within the content: the right end comes in to the right edge less the left margin, no further.
class StripScroller : public app::Object {
 public:
  void onDragStart(const core::DragEvent& d) override;
  void onDragUpdate(const core::DragEvent& d) override;
  void onDragEnd(const core::DragEvent& d) override;
  void onHeldAnywhere(const core::PointerEvent&) override { flickVelX = 0; }
  void onStep() override;

  double flickVelX = 0;

 protected:
  // What it drags: the strip's moving kinds, unless a panel of its own scrolls others.
  virtual std::span<const std::string_view> movingKinds() const { return movingStripKinds(); }

 private:
  void moveTo(double wanted);
  void claimIfSwipe(const core::DragEvent& d);
  double grab_ = 0;
  double lastDx_ = 0;
};

void registerStripScroller(core::KindRegistry& kinds);

}  // namespace velmo::shop

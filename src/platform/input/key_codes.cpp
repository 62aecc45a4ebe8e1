/*
 * Merges hardware keys and on-screen rectangles into one held set per frame. Raw changes wait in a
 * queue until beginFrame takes what fits, adds the codes under pressed pointers and compares the
 * result with the previous frame. The pointers must have been latched first, since their current
 * state is read.
 */
#include "platform/input/key_codes.hpp"

#include <algorithm>

namespace velmo::input {

// The code is not checked here; beginFrame skips rectangles whose code is out of range.
RectHandle KeyCodes::addRect(int code, double x, double y, double w, double h) {
  RectHandle handle = nextHandle_++;
  rects_.push_back({handle, code, x, y, w, h});
  return handle;
}

void KeyCodes::removeRect(RectHandle handle) {
  std::erase_if(rects_, [handle](const Rect& r) { return r.handle == handle; });
}

void KeyCodes::keyDown(int code) {
  if (!valid(code)) return;
  // Updated at once for direct(), while held() waits for beginFrame.
  rawDown_.set(static_cast<std::size_t>(code));
  pending_.push_back({code, true});
}

void KeyCodes::keyUp(int code) {
  if (!valid(code)) return;
  rawDown_.reset(static_cast<std::size_t>(code));
  pending_.push_back({code, false});
}

void KeyCodes::beginFrame(const PointerSet& pointers) {
  // Hardware keys: one transition per key per frame, so a key tapped between frames is held once.
  KeySet before = hwHeld_;
  KeySet transitioned;
  std::size_t used = 0;
  for (; used < pending_.size(); ++used) {
    auto code = static_cast<std::size_t>(pending_[used].code);
    bool down = pending_[used].down;
    if (hwHeld_[code] == down) continue;  // auto-repeat and stray releases change nothing
    // Stops the whole queue to keep the order between keys: with A down, A up, B down, the first
    // frame takes A down and the next takes the other two.
    if (transitioned[code]) break;
    transitioned.set(code);
    hwHeld_.set(code, down);
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
  hwPressed_ = hwHeld_ & ~before;

  KeySet now = hwHeld_;
  // On a layer 1600 wide, sx is 2 and a pointer at x 100 is tested at 200.
  double sx = layerW_ / 800.0, sy = layerH_ / 480.0;
  for (const auto& p : pointers.all()) {
    if (!p.down) continue;
    double px = p.x * sx, py = p.y * sy;
    for (const auto& r : rects_) {
      if (valid(r.code) && px >= r.x && px < r.x + r.w && py >= r.y && py < r.y + r.h)
        now.set(static_cast<std::size_t>(r.code));
    }
  }
  // Both edges need the old held_, so it is replaced last. A code passing from key to rectangle
  // without a gap gives neither edge.
  pressed_ = now & ~held_;
  released_ = held_ & ~now;
  held_ = now;
}

}  // namespace velmo::input

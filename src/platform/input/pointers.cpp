/*
 * Turns queued backend changes into one stable state per pointer and frame. down, move and up only
 * append to the queue; beginFrame clears the last frame's flags, applies changes in order up to
 * the first that must wait, then derives movement and drags from the final positions. Queries
 * therefore answer for the latched frame, except transitionQueued, which looks at what is left.
 */
#include "platform/input/pointers.hpp"

#include <algorithm>
#include <cmath>

namespace velmo::input {

void PointerSet::down(int id, double x, double y) {
  pending_.push_back({id, Change::Down, x, y});
}
void PointerSet::move(int id, double x, double y) {
  pending_.push_back({id, Change::Move, x, y});
}
void PointerSet::up(int id) {
  pending_.push_back({id, Change::Up, 0, 0});
}

// Finds or inserts by id, keeping the list sorted as the binary search needs. An insertion can
// move the elements, so the reference holds only until the next one.
Pointer& PointerSet::at(int id) {
  auto it = std::lower_bound(pointers_.begin(), pointers_.end(), id,
                             [](const Pointer& p, int wanted) { return p.id < wanted; });
  if (it == pointers_.end() || it->id != id) {
    Pointer fresh;
    fresh.id = id;
    it = pointers_.insert(it, fresh);
  }
  return *it;
}

const Pointer* PointerSet::find(int id) const {
  for (const auto& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

void PointerSet::claim(int id) {
  // A pointer released this frame can still be claimed; one merely hovering cannot.
  for (auto& p : pointers_)
    if (p.id == id && (p.down || p.released)) p.claimed = true;
}

bool PointerSet::anyDown() const {
  return std::any_of(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.down; });
}

bool PointerSet::transitionQueued() const {
  return std::any_of(pending_.begin(), pending_.end(),
                     [](const Pending& e) { return e.change != Change::Move; });
}

void PointerSet::beginFrame() {
  for (auto& p : pointers_) {
    p.previousX = p.x;
    p.previousY = p.y;
    p.pressed = p.released = p.moved = p.dragStarted = p.dragEnded = false;
  }
  std::vector<int> transitioned;
  std::size_t used = 0;
  for (; used < pending_.size(); ++used) {
    const Pending& e = pending_[used];
    bool isTransition = e.change != Change::Move;
    // Everything behind the blocked change waits too, whichever pointer it belongs to. Down, up,
    // down for one id therefore takes three frames.
    if (isTransition && std::find(transitioned.begin(), transitioned.end(), e.id) != transitioned.end())
      break;
    Pointer& p = at(e.id);
    switch (e.change) {
      case Change::Down:
        if (p.down) break;  // a second press without a release is the same touch
        transitioned.push_back(e.id);
        p.down = p.pressed = true;
        p.x = p.downX = e.x;
        p.y = p.downY = e.y;
        p.dragging = false;
        p.claimed = false;
        break;
      case Change::Move:
        p.x = e.x;
        p.y = e.y;
        break;
      case Change::Up:
        if (!p.down) break;
        transitioned.push_back(e.id);
        p.down = false;
        p.released = true;
        if (p.dragging) {
          p.dragging = false;
          p.dragEnded = true;
        }
        break;
    }
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));

  for (auto& p : pointers_) {
    // A press is no movement, though it may jump far from where the pointer last hovered.
    p.moved = !p.pressed && (p.x != p.previousX || p.y != p.previousY);
    // Measured from the press to the frame's final position: 3 across and 3 down is about 4.24 and
    // starts a drag. A pointer already released in this frame starts none.
    if (p.down && !p.dragging && std::hypot(p.x - p.downX, p.y - p.downY) >= kDragThreshold) {
      p.dragging = p.dragStarted = true;
    }
  }
}

}  // namespace velmo::input

/*
 * Filters a stream of input events so that presses and releases reach the world in matched pairs.
 * Pointers are tracked by one held bit each and keys by a count per code; an event with an
 * out-of-range number is dropped.
 */
#include "platform/sdl/world_input.hpp"

namespace velmo::sdl {

namespace {
bool validPointer(int p) {
  return p >= kMousePointer && p <= kLastFingerPointer;
}
bool validKey(int k) {
  return k >= 0 && k < input::kKeyCodeCount;
}
}  // namespace

void WorldInput::apply(const InputEvent& e) {
  using T = InputEvent::Type;
  // A negative number wraps to a huge index here, so each case checks the signed value before it
  // uses p or k.
  auto p = static_cast<std::size_t>(e.pointer);
  auto k = static_cast<std::size_t>(e.key);
  switch (e.type) {
    case T::PointerDown:
      if (!validPointer(e.pointer)) return;
      heldPointers_.set(p);
      pointers_.down(e.pointer, e.x, e.y);
      return;
    case T::PointerMove:
      if (validPointer(e.pointer)) pointers_.move(e.pointer, e.x, e.y);
      return;
    case T::PointerUp:
      if (!validPointer(e.pointer) || !heldPointers_[p]) return;
      heldPointers_.reset(p);
      pointers_.up(e.pointer);
      return;
    case T::KeyDown:
      if (!validKey(e.key)) return;
      // Two keys sharing a code, pressed and released in turn, count 0, 1, 2, 1, 0: keyDown goes
      // out on the first press, keyUp on the last release.
      if (keysDown_[k]++ == 0) keys_.keyDown(e.key);
      return;
    case T::KeyUp:
      if (!validKey(e.key) || keysDown_[k] == 0) return;
      if (--keysDown_[k] == 0) keys_.keyUp(e.key);
      return;
    case T::ReleaseAll:
      releaseAll();
      return;
  }
}

// A code held by two keys gets a single keyUp. With the records cleared, the physical releases
// that follow find nothing held and are dropped.
void WorldInput::releaseAll() {
  for (std::size_t p = 0; p < heldPointers_.size(); ++p)
    if (heldPointers_[p]) pointers_.up(static_cast<int>(p));
  for (std::size_t k = 0; k < keysDown_.size(); ++k)
    if (keysDown_[k]) keys_.keyUp(static_cast<int>(k));
  heldPointers_.reset();
  keysDown_.fill(0);
}

bool WorldInput::holdsAnything() const {
  if (heldPointers_.any()) return true;
  for (auto n : keysDown_)
    if (n) return true;
  return false;
}

}  // namespace velmo::sdl

/*
 * Turns one SDL event into at most one InputEvent. The only state kept between calls is which
 * finger holds which slot, so events have to be passed in the order they arrive: a down claims a
 * slot, motion looks it up and a lift frees it. Positions go from window units to layer units in
 * one helper shared by mouse and touch. An empty result means the event is to be ignored.
 */
#include "platform/sdl/event_translator.hpp"

#include <SDL2/SDL_touch.h>

#include "platform/sdl/key_table.hpp"

namespace velmo::sdl {

int FingerSlots::claim(SDL_FingerID finger) {
  // A finger that already holds a slot gets the same pointer again, so a repeated down cannot take
  // two slots.
  if (int held = find(finger); held >= 0) return held;
  for (std::size_t i = 0; i < kSlots; ++i) {
    if (slots_[i]) continue;
    slots_[i] = finger;
    return kFirstFingerPointer + static_cast<int>(i);
  }
  return -1;
}

int FingerSlots::find(SDL_FingerID finger) const {
  // An empty slot never equals a finger id, not even 0, because an empty optional differs from any
  // value.
  for (std::size_t i = 0; i < kSlots; ++i)
    if (slots_[i] == finger) return kFirstFingerPointer + static_cast<int>(i);
  return -1;
}

int FingerSlots::release(SDL_FingerID finger) {
  int pointer = find(finger);
  // Pointer ids start at 1 and slots at 0, so pointer 3 frees slot 2. An unknown finger frees
  // nothing.
  if (pointer >= 0) slots_[static_cast<std::size_t>(pointer - kFirstFingerPointer)].reset();
  return pointer;
}

void FingerSlots::clear() {
  slots_.fill(std::nullopt);
}

namespace {

InputEvent pointerEvent(InputEvent::Type type, int pointer, const WindowGeometry& window, double wx,
                        double wy) {
  LayerPoint p = windowToLayer(window.viewport, wx, wy);
  return {type, pointer, p.x, p.y, -1};
}

std::optional<InputEvent> keyEvent(const SDL_KeyboardEvent& e, bool down) {
  if (e.repeat) return std::nullopt;  // the app sees a held key as held, not as a stream of presses
  int code = virtualKeyFor(e.keysym.scancode);
  if (code < 0) return std::nullopt;
  return InputEvent{down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, 0, 0, 0, code};
}

}  // namespace

std::optional<InputEvent> EventTranslator::translate(const SDL_Event& event, const WindowGeometry& window) {
  using T = InputEvent::Type;
  switch (event.type) {
    // Touches also arrive as synthetic mouse events; the fingers are handled on their own.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto& b = event.button;
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return std::nullopt;
      // A release carries no position: x and y stay 0 and must not be read as a point in the
      // layer.
      if (event.type == SDL_MOUSEBUTTONUP) return InputEvent{T::PointerUp, kMousePointer, 0, 0, -1};
      return pointerEvent(T::PointerDown, kMousePointer, window, b.x, b.y);
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return pointerEvent(T::PointerMove, kMousePointer, window, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return finger(event.tfinger, event.type, window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return keyEvent(event.key, event.type == SDL_KEYDOWN);
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return std::nullopt;
      // Releases arriving after focus is gone would never reach us: let nothing stick.
      fingers_.clear();
      // One event stands for every held pointer and key. A finger still down has lost its slot by
      // now, so its later motion and lift translate to nothing until it goes down again.
      return InputEvent{T::ReleaseAll, 0, 0, 0, -1};
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> EventTranslator::finger(const SDL_TouchFingerEvent& e, Uint32 type,
                                                  const WindowGeometry& window) {
  using T = InputEvent::Type;
  // Finger coordinates are normalised over the window.
  double wx = static_cast<double>(e.x) * window.width, wy = static_cast<double>(e.y) * window.height;
  if (type == SDL_FINGERDOWN) {
    int pointer = fingers_.claim(e.fingerId);
    if (pointer < 0) return std::nullopt;  // more fingers than pointers: the extra ones are ignored
    return pointerEvent(T::PointerDown, pointer, window, wx, wy);
  }
  if (type == SDL_FINGERMOTION) {
    int pointer = fingers_.find(e.fingerId);
    if (pointer < 0) return std::nullopt;
    return pointerEvent(T::PointerMove, pointer, window, wx, wy);
  }
  // Only a lift gets here, since translate() passes on just the three finger types. The slot is
  // freed even as its pointer is reported, so the next finger down may reuse the id.
  int pointer = fingers_.release(e.fingerId);
  if (pointer < 0) return std::nullopt;
  return InputEvent{T::PointerUp, pointer, 0, 0, -1};
}

}  // namespace velmo::sdl

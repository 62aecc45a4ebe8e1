#pragma once
// Turns SDL events into InputEvents: the mouse is pointer 0, each touch finger gets a small pointer
// id of its own while it is down, window coordinates go through the letterbox into the layer, and
// keys become virtual-key codes. Events the app has no use for translate to nothing.

#include <SDL2/SDL_events.h>

#include <array>
#include <optional>

#include "platform/sdl/input_event.hpp"
#include "platform/sdl/letterbox.hpp"

namespace velmo::sdl {

inline constexpr int kMousePointer = 0;
inline constexpr int kFirstFingerPointer = 1;
inline constexpr int kLastFingerPointer = 15;

// Small pointer ids for SDL's arbitrary finger ids; an id is free again once its finger lifts.
class FingerSlots {
 public:
  // The pointer for a finger going down, or -1 when every slot is taken.
  int claim(SDL_FingerID finger);
  // The pointer a finger holds, or -1.
  int find(SDL_FingerID finger) const;
  // Frees the finger's slot; returns the pointer it held, or -1.
  int release(SDL_FingerID finger);
  void clear();

 private:
  static constexpr std::size_t kSlots = kLastFingerPointer - kFirstFingerPointer + 1;
  std::array<std::optional<SDL_FingerID>, kSlots> slots_{};
};

// Where the window is, for mapping: its size and the layer's place in it, in window coordinates
// (the units mouse events use, which differ from output pixels on high-density displays).
struct WindowGeometry {
  double width = 0, height = 0;
  Viewport viewport;
};

class EventTranslator {
 public:
  std::optional<InputEvent> translate(const SDL_Event& event, const WindowGeometry& window);

 private:
  std::optional<InputEvent> finger(const SDL_TouchFingerEvent& e, Uint32 type, const WindowGeometry& window);
  FingerSlots fingers_;
};

}  // namespace velmo::sdl

#pragma once
// One change of input, already in the app's terms: a pointer in the 800 x 480 layer or a
// virtual-key code. The window's events become these; the world or a modal box consumes them.

namespace velmo::sdl {

struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, ReleaseAll };
  Type type = Type::ReleaseAll;
  int pointer = 0;      // pointer events: 0 the mouse, 1.. fingers
  double x = 0, y = 0;  // pointer down and move, in the layer
  int key = -1;         // key events
};

}  // namespace velmo::sdl

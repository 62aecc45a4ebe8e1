#pragma once
// A screen's layout written as data: rows of kind and position, placed in the order they are listed,
// which is the order the instances are created in.

#include <string_view>

#include "platform/core/screen.hpp"

namespace velmo::screens {

struct Spot {
  const char* kind;
  double x, y;
};

// A band's plan: every control it will hold, each with its box (its picture's size is its touch
// area). Rows whose kinds have landed are placed now, at the box's corner moved by the picture's
// origin; the others hold their place for the kinds still to come.
enum class Role {
  Control,  // answers touches: at least 40 x 36, overlaps no other control
  Display,  // shows only; lies on no control
  Lamp,     // a light or backing that sits on its own control
  Part,     // a piece of an assembly (a knob's zones, a fader's handle) inside its control's box
  Cover,    // a plate laid over an area on purpose (offline covers)
};
// ByOwner: made by the creation of another placed row's kind (a fader's handle by its bar), which
// puts it at the row's box; the screen does not place it.
enum class Placed { Now, Later, ByOwner };

struct Slot {
  const char* kind;
  double x, y, w, h;
  Role role;
  Placed placed;
  double originX = 0, originY = 0;
};

template <std::size_t N>
void place(core::ScreenRegistry& screens, std::string_view screen, const Spot (&spots)[N]) {
  for (const Spot& s : spots) screens.place(screen, s.kind, s.x, s.y);
}

template <std::size_t N>
void place(core::ScreenRegistry& screens, std::string_view screen, const Slot (&slots)[N]) {
  for (const Slot& s : slots)
    if (s.placed == Placed::Now) screens.place(screen, s.kind, s.x + s.originX, s.y + s.originY);
}

}  // namespace velmo::screens

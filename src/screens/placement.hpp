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

template <std::size_t N>
void place(core::ScreenRegistry& screens, std::string_view screen, const Spot (&spots)[N]) {
  for (const Spot& s : spots) screens.place(screen, s.kind, s.x, s.y);
}

}  // namespace velmo::screens

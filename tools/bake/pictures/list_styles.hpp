#pragma once
// The styles of the list panels' chrome (list_styles.cpp).

#include <span>

#include "pictures/styles.hpp"

namespace velmo::bake::pictures {

// The table of these styles, looked up after the menu's.
std::span<const Style> listStyles();

// selection_frame: a lit rounded outline with nothing inside, to lie over a list entry; glow=C.
void drawSelectionFrame(Canvas& c);

}  // namespace velmo::bake::pictures

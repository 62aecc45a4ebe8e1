#pragma once
// The guided tour's hint bubbles (tour_styles.cpp).

#include <span>

#include "pictures/styles.hpp"

namespace velmo::bake::pictures {

// The table of these styles, looked up after the tempo styles.
std::span<const Style> tourStyles();

// bubble: a speech bubble whose tail reaches the thing it names. body_x body_y body_w body_h (the
// bubble in the picture; default all of it), tip_x tip_y (where the tail ends; none without them),
// step=N (a numbered badge at its left), lines= (text lines, "|" between them), face edge text.
void drawBubble(Canvas& c);

}  // namespace velmo::bake::pictures

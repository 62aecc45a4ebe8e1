#pragma once
// The styles of the theme panel and its previews (theme_styles.cpp).

#include <span>

#include "pictures/styles.hpp"

namespace velmo::bake::pictures {

// The table of these styles, looked up after the tempo styles.
std::span<const Style> themeStyles();

// theme_card: a small keyboard stage in a theme's palette (palette=NAME), with a dark band at the top
// for the texts the app draws over it (text_band=FRACTION of the height, 0 for none); use_plate=1 lays a
// dark plate at its foot for the use label
void drawThemeCard(Canvas& c);
// rim: a glowing rounded outline, the middle clear (fill=ALPHA fills it with the glow), colour=C
void drawRim(Canvas& c);
// front: a clear area with a ribbon across its lower edge, label=TEXT lang=L colour=C
void drawFront(Canvas& c);
// trim: a lit metal or wooden edge, colour=C
void drawTrim(Canvas& c);
// key_numbers: the numbers 1..count spread evenly, one a key, colour=C
void drawKeyNumbers(Canvas& c);

}  // namespace velmo::bake::pictures

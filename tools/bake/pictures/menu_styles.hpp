#pragma once
// The keyboard screen's settings pictures: the themed stages, the control band, the glass and lamp
// of the themes, the theme knob, the colour swatches, the menu's icon buttons, captions and the
// settings card (menu_styles.cpp).

#include <span>

#include "pictures/styles.hpp"

namespace velmo::bake::pictures {

// The table of these styles, looked up after the shell's.
std::span<const Style> menuStyles();

void drawThemeStage(Canvas& c);  // theme_stage: a dark stage lit in the theme colour, motif=...
void drawBandStrip(Canvas& c);   // band: the control band with a lit edge and a shadow under it
void drawGlass(Canvas& c);       // glass: shape=shine|old, a glossy streak or an old frosted pane
void drawLamp(Canvas& c);        // lamp: a hanging lamp with its warm light
void drawThemeKnob(Canvas& c);   // theme_knob: a brushed metal knob with a pointer, light to be tinted
void drawSwatch(Canvas& c);      // swatch: a round colour gem, colour=C
void drawIconButton(Canvas& c);  // icon_button: a button with an icon and a label, lit=1 for on
void drawCaption(Canvas& c);     // caption: an engraved label on the stage
void drawCard(Canvas& c);        // card: a panel with a title and lines ("|" between lines)

}  // namespace velmo::bake::pictures

#pragma once
// A style is one drawing routine over a row's parameters. The table in styles.cpp names them; a
// catalogue row picks one by name in its seventh column.

#include <cairo.h>

#include <span>
#include <string_view>

#include "pictures/params.hpp"

namespace velmo::bake::pictures {

// One frame cell, in logical units: (0, 0) to (width, height), clipped to the cell.
struct Canvas {
  cairo_t* cr;
  double width;
  double height;
  int frame;   // 0-based
  int frames;  // cells in the strip
  Params& p;
};

using StyleFn = void (*)(Canvas&);

struct Style {
  std::string_view name;
  StyleFn draw;
};

std::span<const Style> styles();
const Style* findStyle(std::string_view name);

// The routines, grouped by what they draw.
void drawWhiteKey(Canvas& c);    // key: ivory key, optionally pressed; top corners cut for black keys
void drawKeyBed(Canvas& c);      // bed: the ivory upper band of a row of white keys, seams at their edges
void drawBlackKey(Canvas& c);    // black_key: gloss black key with a highlight, optionally pressed
void drawKeyFlash(Canvas& c);    // flash: a light over a pressed key, in the theme's glow colour
void drawPad(Canvas& c);         // pad: rounded square with a coloured LED edge
void drawButton(Canvas& c);      // button: rounded rectangle with a bevel and a bold label
void drawBall(Canvas& c);        // ball: a glossy sphere
void drawBlank(Canvas& c);       // blank: nothing at all (a picture that only holds a size)
void drawBackground(Canvas& c);  // background: the charcoal stage of a whole screen
void drawPanel(Canvas& c);       // panel: rounded plate with a drop shadow
void drawModeSwitch(Canvas& c);  // mode_switch: a button with a lamp, lit when on=1
void drawTitlePlate(Canvas& c);  // title_plate: a plate with a title over a lit rule
void drawLampSwitch(Canvas& c);  // lamp_switch: a button with a lamp strip, lit frame by frame
void drawBendLamp(Canvas& c);    // bend_lamp: the bend indicator, chevrons up or down, or at rest
void drawNoteNames(Canvas& c);   // note_names: the names of the notes, one per key

}  // namespace velmo::bake::pictures

// The voice browser's pictures. An instrument is drawn in a 100 x 100 box, standing (lutes, fiddles)
// or leaning (flutes, reeds), as a light silhouette with dark details, so that a grid of tiles reads
// by its instruments at a glance.
#include "pictures/voice_styles.hpp"

#include <array>
#include <cmath>
#include <string>

#include "pictures/paint.hpp"

namespace velmo::bake::pictures {
namespace {

// Paints the voice browser's tiles and display, and the cover and prompt laid over locked entries.
// voiceStyles() hands out the table of the four draw functions, which read their settings from
// c.p. The tile and the display go through placeInstrument, which fits the 100 x 100 box to a
// square of the picture, and drawInstrument then picks the shape by name. The shapes build a path
// and use it up at once with fillWith or line, so a path left pending would run into the next
// shape. All of them take their colours from the caller: ink for the body, dark for details.
constexpr double kPi = 3.14159265358979323846;

// Adds a unit circle stretched to the two radii. The restore undoes the stretching but keeps the
// path, so a later stroke has an even width. The new sub-path stops cairo from joining the circle
// to the point before it, which lets several ellipses share one fill. Neither radius may be zero,
// as cairo cannot work with such a scale.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

// Uses up the current path, so the next shape starts from nothing.
void fillWith(cairo_t* cr, Rgba c) {
  setColour(cr, c);
  cairo_fill(cr);
}

// Strokes whatever is in the current path along with its own line, so fill or stroke earlier
// shapes first. The width and the round cap stay set afterwards, until the caller's restore.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgba c) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColour(cr, c);
  cairo_stroke(cr);
}

// A long-necked lute standing up: body, neck with frets, pegs. `round` for the tambur's bowl.
void lute(cairo_t* cr, Rgba ink, Rgba dark, double bodyRx, double bodyRy, double neckTop, bool round) {
  // Stands the body on the foot of the box: with bodyRy = 18 the centre is at 80 and the round
  // bowl ends at 98.
  double cy = 100 - bodyRy - 2;
  // The neck runs down to the body's centre, so there is no gap where the body's upper edge curves
  // away.
  cairo_rectangle(cr, 46.5, neckTop, 7, cy - neckTop);
  fillWith(cr, ink);
  if (round)
    ellipse(cr, 50, cy, bodyRx, bodyRy);
  else {
    // A pear: narrow towards the neck.
    cairo_move_to(cr, 50, cy - bodyRy * 1.25);
    // Right side, bottom, then left side mirrored about x = 50. With bodyRy = 20 the centre is at
    // 78 and the pear's tip at 53.
    cairo_curve_to(cr, 50 + bodyRx * 0.6, cy - bodyRy * 1.1, 50 + bodyRx * 1.1, cy - bodyRy * 0.2,
                   50 + bodyRx, cy + bodyRy * 0.3);
    cairo_curve_to(cr, 50 + bodyRx * 0.9, cy + bodyRy, 50 - bodyRx * 0.9, cy + bodyRy, 50 - bodyRx,
                   cy + bodyRy * 0.3);
    cairo_curve_to(cr, 50 - bodyRx * 1.1, cy - bodyRy * 0.2, 50 - bodyRx * 0.6, cy - bodyRy * 1.1, 50,
                   cy - bodyRy * 1.25);
  }
  fillWith(cr, ink);
  ellipse(cr, 50, cy - bodyRy * 0.15, bodyRx * 0.22, bodyRx * 0.22);
  fillWith(cr, dark);
  // Frets every 7 units, ending above the body. For neckTop = 2 and bodyRy = 20 they stand at 10,
  // 17 and so on to 52, seven in all; a shorter neck gets fewer.
  for (double y = neckTop + 8; y < cy - bodyRy; y += 7) line(cr, 46.5, y, 53.5, y, 1, dark);
  for (int k = 0; k < 3; ++k) {
    // Three pegs a side, 4 apart, each with its outer end 2 higher than its inner one.
    line(cr, 44, neckTop + 2 + k * 4, 40, neckTop + k * 4, 2.2, ink);
    line(cr, 56, neckTop + 2 + k * 4, 60, neckTop + k * 4, 2.2, ink);
  }
}

void ud(cairo_t* cr, Rgba ink, Rgba dark) {
  ellipse(cr, 50, 64, 30, 33);
  fillWith(cr, ink);
  cairo_rectangle(cr, 45, 14, 10, 22);
  fillWith(cr, ink);
  // The pegbox bent back.
  cairo_move_to(cr, 45, 16);
  // The path is left open, since a fill closes it by itself.
  cairo_line_to(cr, 34, 4);
  cairo_line_to(cr, 40, 1);
  cairo_line_to(cr, 55, 15);
  fillWith(cr, ink);
  // The larger dark disc has to come first. The ink disc over it, of radius 5.12 against 8, leaves
  // a dark ring.
  for (double r : {5.0, 3.2}) {
    ellipse(cr, 50, 55, r * 1.6, r * 1.6);
    fillWith(cr, r > 4 ? dark : ink);
  }
  cairo_rectangle(cr, 38, 80, 24, 3);
  fillWith(cr, dark);
}

void guitar(cairo_t* cr, Rgba ink, Rgba dark) {
  // Both halves of the body go into one fill. They overlap between 61 and 70, and with a
  // see-through ink two fills would show that overlap as a stronger patch.
  ellipse(cr, 50, 80, 21, 19);
  ellipse(cr, 50, 56, 16, 14);
  fillWith(cr, ink);
  cairo_rectangle(cr, 46.5, 8, 7, 40);
  fillWith(cr, ink);
  roundedRect(cr, 44, 2, 12, 10, 2);
  fillWith(cr, ink);
  ellipse(cr, 50, 62, 6, 6);
  fillWith(cr, dark);
  cairo_rectangle(cr, 41, 82, 18, 3);
  fillWith(cr, dark);
}

// A fiddle with its bow across it; `pear` for the kemence's narrow body.
void fiddle(cairo_t* cr, Rgba ink, Rgba dark, bool pear, double dx = 0, double scale = 1) {
  cairo_save(cr);
  // Scales about the middle of the box and then shifts by dx. With dx = -14 and scale = 0.85 the
  // centre line x = 50 lands on 36.
  cairo_translate(cr, 50 + dx, 50);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -50, -50);
  if (pear) {
    cairo_move_to(cr, 50, 22);
    cairo_curve_to(cr, 66, 30, 64, 70, 58, 88);
    cairo_line_to(cr, 42, 88);
    cairo_curve_to(cr, 36, 70, 34, 30, 50, 22);
    fillWith(cr, ink);
    cairo_rectangle(cr, 47, 6, 6, 18);
    fillWith(cr, ink);
    ellipse(cr, 44, 50, 2, 5);
    ellipse(cr, 56, 50, 2, 5);
    fillWith(cr, dark);
  } else {
    ellipse(cr, 50, 76, 17, 15);
    ellipse(cr, 50, 44, 14, 13);
    fillWith(cr, ink);
    // The waist. The upper half ends at 57 and the lower one starts at 61, so without this block
    // the body would fall into two pieces.
    cairo_rectangle(cr, 40, 56, 20, 10);
    fillWith(cr, ink);
    cairo_rectangle(cr, 47.5, 6, 5, 30);
    fillWith(cr, ink);
    ellipse(cr, 50, 7, 4.5, 4.5);
    fillWith(cr, ink);
    // Two sound holes as separate sub-paths, mirrored about x = 50 and drawn with one stroke.
    cairo_move_to(cr, 43, 55);
    cairo_curve_to(cr, 40, 62, 46, 66, 42, 72);
    cairo_move_to(cr, 57, 55);
    cairo_curve_to(cr, 60, 62, 54, 66, 58, 72);
    cairo_set_line_width(cr, 1.6);
    setColour(cr, dark);
    cairo_stroke(cr);
  }
  // Comes after the body so that it crosses over it, and is mixed with some dark so that it stands
  // out from the ink.
  line(cr, 14, 30, 88, 78, 1.8, mix(ink, dark, 0.3));  // the bow
  line(cr, 14, 30, 18, 26, 3, ink);
  cairo_restore(cr);
}

// A flute leaning from lower left to upper right, with its finger holes; `nodes` for the ney's rings.
void flute(cairo_t* cr, Rgba ink, Rgba dark, bool nodes, bool wind) {
  cairo_save(cr);
  cairo_translate(cr, 50, 52);
  // The flute is laid out along the x axis, from -46 to 46 about the origin. As y grows downwards
  // in cairo, the negative angle lifts the right end.
  cairo_rotate(cr, -kPi / 4);
  roundedRect(cr, -46, -5, 92, 10, 4);
  fillWith(cr, ink);
  // The holes start at -4 and end at 38.5, so the upper-left part of the pipe, down to its blown
  // end, stays free of them.
  for (int k = 0; k < 6; ++k) {
    ellipse(cr, -4 + k * 8.5, 0, 1.9, 1.9);
    fillWith(cr, dark);
  }
  if (nodes)
    for (double x : {-30.0, -18.0, 38.0}) line(cr, x, -5, x, 5, 1.4, dark);
  else
    line(cr, -44, -5, -44, 5, 2, dark);
  cairo_restore(cr);
  // The breath is drawn after the restore, in the upright box, so the three waves are not turned
  // with the flute. Each starts 6 further right and 9 lower than the last.
  if (wind)
    for (int k = 0; k < 3; ++k) {
      cairo_move_to(cr, 6 + k * 6, 10 + k * 9);
      cairo_curve_to(cr, 16 + k * 6, 4 + k * 9, 24 + k * 6, 16 + k * 9, 34 + k * 6, 10 + k * 9);
      cairo_set_line_width(cr, 2);
      setColour(cr, withAlpha(ink, 0.8));
      cairo_stroke(cr);
    }
}

// A double reed: the zurna widening into its bell, the mey short and straight with a wide reed.
void shawm(cairo_t* cr, Rgba ink, Rgba dark, bool bell) {
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -kPi / 4);
  if (bell) {
    // The outline goes along one side and back along the other, mirrored about y = 0. Its half
    // width grows from 2.5 at the reed end to 6 at x = 20, then flares to 20 at the bell.
    cairo_move_to(cr, -44, -2.5);
    cairo_line_to(cr, 20, -6);
    cairo_curve_to(cr, 34, -8, 40, -18, 46, -20);
    cairo_line_to(cr, 46, 20);
    cairo_curve_to(cr, 40, 18, 34, 8, 20, 6);
    cairo_line_to(cr, -44, 2.5);
    cairo_close_path(cr);
    fillWith(cr, ink);
    // The last hole is at x = 15, before the flare starts at 20.
    for (int k = 0; k < 6; ++k) {
      ellipse(cr, -20 + k * 7, 0, 1.7, 1.7);
      fillWith(cr, dark);
    }
  } else {
    roundedRect(cr, -26, -6.5, 62, 13, 3);
    fillWith(cr, ink);
    // The reed widens away from the body, from a half width of 4 where they meet to 11 at its tip.
    cairo_move_to(cr, -26, -4);
    cairo_line_to(cr, -46, -11);
    cairo_line_to(cr, -46, 11);
    cairo_line_to(cr, -26, 4);
    fillWith(cr, ink);
    for (int k = 0; k < 6; ++k) {
      ellipse(cr, -14 + k * 8, 0, 2, 2);
      fillWith(cr, dark);
    }
  }
  cairo_restore(cr);
}

void clarinet(cairo_t* cr, Rgba ink, Rgba dark) {
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  // About 69 degrees, so it stands steeper than the flutes and shawms at 45.
  cairo_rotate(cr, -kPi / 2.6);
  // The colours swap roles here: the body is dark and its rings and mouthpiece are ink. The body
  // ends at x = 34 and the bell starts at 30, so the two overlap without a seam.
  cairo_rectangle(cr, -44, -4.5, 78, 9);
  fillWith(cr, dark);
  cairo_move_to(cr, 30, -4.5);
  cairo_line_to(cr, 46, -12);
  cairo_line_to(cr, 46, 12);
  cairo_line_to(cr, 30, 4.5);
  fillWith(cr, dark);
  for (int k = 0; k < 7; ++k) line(cr, -30 + k * 8, -4.5, -30 + k * 8, 4.5, 2, ink);
  cairo_rectangle(cr, -46, -3, 6, 6);
  fillWith(cr, ink);
  cairo_restore(cr);
}

void kanun(cairo_t* cr, Rgba ink, Rgba dark) {
  cairo_move_to(cr, 6, 80);
  cairo_line_to(cr, 94, 80);
  cairo_line_to(cr, 94, 22);
  cairo_line_to(cr, 40, 22);
  cairo_close_path(cr);
  fillWith(cr, ink);
  for (int k = 0; k < 9; ++k) {
    double y = 28 + k * 5.8;
    // The x of the slanted left side at this height: 40 at y = 22 and 6 at y = 80. The string at y
    // = 28 finds about 36.5 and starts 4 further in, so every string stays inside the body.
    double left = 40 - (y - 22) * (34.0 / 58);
    line(cr, left + 4, y, 90, y, 0.9, dark);
  }
  cairo_rectangle(cr, 70, 24, 8, 54);
  fillWith(cr, withAlpha(dark, 0.6));
}

void keyboard(cairo_t* cr, Rgba ink, Rgba dark, double top, double height) {
  cairo_rectangle(cr, 4, top, 92, height);
  fillWith(cr, ink);
  // Seven white keys, each 92 / 7 or about 13.1 wide, parted by six lines.
  for (int k = 1; k < 7; ++k) line(cr, 4 + k * 92.0 / 7, top, 4 + k * 92.0 / 7, top + height, 1, dark);
  // Border 3 is left out, as there is no black key between the third and fourth white keys of an
  // octave. Each black key is 9 wide and centred on its border.
  for (int k : {1, 2, 4, 5, 6}) {
    cairo_rectangle(cr, 4 + k * 92.0 / 7 - 4.5, top, 9, height * 0.6);
    fillWith(cr, dark);
  }
}

void organ(cairo_t* cr, Rgba ink, Rgba dark) {
  for (int k = 0; k < 7; ++k) {
    // Half a sine wave sets the pipes' heights, so the middle one is tallest: about 25.8 at the
    // ends and 46 at k = 3. All stand on y = 56, just above the keyboard.
    double h = 20 + 26 * std::sin(kPi * (k + 0.5) / 7);
    roundedRect(cr, 10 + k * 12, 56 - h, 9, h, 4, 4, 0, 0);
    fillWith(cr, ink);
    cairo_rectangle(cr, 12 + k * 12, 50 - h * 0.4, 5, 2);
    fillWith(cr, dark);
  }
  keyboard(cr, ink, dark, 62, 30);
}

void accordion(cairo_t* cr, Rgba ink, Rgba dark) {
  cairo_rectangle(cr, 6, 18, 20, 66);
  cairo_rectangle(cr, 74, 18, 20, 66);
  fillWith(cr, ink);
  cairo_move_to(cr, 26, 22);
  // The zigzag goes left to right along the top, with even folds up at 14 and odd ones at 22. The
  // bottom is then walked from right to left, or the outline would cross itself.
  for (int k = 0; k < 8; ++k) {
    cairo_line_to(cr, 29.5 + k * 6, k % 2 ? 22 : 14);
  }
  cairo_line_to(cr, 74, 22);
  cairo_line_to(cr, 74, 80);
  for (int k = 7; k >= 0; --k) cairo_line_to(cr, 29.5 + k * 6, k % 2 ? 80 : 88);
  cairo_line_to(cr, 26, 80);
  cairo_close_path(cr);
  fillWith(cr, mix(ink, dark, 0.25));
  // The fold lines use the same x values as the zigzag's corners, so change both together.
  for (int k = 0; k < 8; ++k) line(cr, 29.5 + k * 6, 16, 29.5 + k * 6, 86, 1, dark);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 2; ++c) {
      ellipse(cr, 12 + c * 8, 28 + r * 14, 2.2, 2.2);
      fillWith(cr, dark);
    }
}

void wave(cairo_t* cr, Rgba ink) {
  cairo_move_to(cr, 4, 50);
  for (int k = 0; k <= 48; ++k) {
    double x = 4 + k * 2.0;
    // One full sine over the left half, with its crest of y = 24 at k = 6 and its trough of 76 at
    // k = 18.
    double y = 50 - 26 * std::sin(k * kPi / 12) * (k < 24 ? 1 : 0.6);
    // The right half is a square wave of two cycles. At k = 27 the sine is 1 and y is 32; at k =
    // 33 it is -1 and y is 68.
    if (k >= 24) y = 50 + (std::sin(k * kPi / 6) > 0 ? -18 : 18);
    cairo_line_to(cr, x, y);
  }
  cairo_set_line_width(cr, 5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColour(cr, ink);
  cairo_stroke(cr);
}

void microphone(cairo_t* cr, Rgba ink, Rgba dark) {
  roundedRect(cr, 36, 4, 28, 44, 14);
  fillWith(cr, ink);
  for (int k = 0; k < 4; ++k) line(cr, 40, 14 + k * 8, 60, 14 + k * 8, 1.2, dark);
  // Angles run clockwise on the screen, so 0 to pi is the lower half: a cradle under the head. Its
  // lowest point is y = 60, where the stem begins.
  cairo_arc(cr, 50, 38, 22, 0, kPi);
  cairo_set_line_width(cr, 4);
  setColour(cr, ink);
  cairo_stroke(cr);
  line(cr, 50, 60, 50, 86, 5, ink);
  line(cr, 34, 90, 66, 90, 6, ink);
}

// A drum from the side: shell, heads and tension cords; `sticks` for the davul's stick and switch.
void drum(cairo_t* cr, Rgba ink, Rgba dark, bool sticks) {
  cairo_rectangle(cr, 16, 36, 68, 40);
  fillWith(cr, ink);
  // The heads come after the shell and cover its straight ends. The upper one is lightened to read
  // as the skin seen from above.
  ellipse(cr, 50, 36, 34, 10);
  fillWith(cr, mix(ink, {1, 1, 1, 1}, 0.4));
  ellipse(cr, 50, 76, 34, 10);
  fillWith(cr, ink);
  for (int k = 0; k < 6; ++k) line(cr, 18 + k * 13, 42, 25 + k * 13, 72, 1.4, dark);
  if (sticks) {
    line(cr, 30, 8, 48, 32, 4, ink);
    ellipse(cr, 30, 8, 5, 5);
    fillWith(cr, ink);
    line(cr, 84, 6, 60, 30, 1.6, ink);
  }
}

void darbuka(cairo_t* cr, Rgba ink, Rgba dark) {
  // Down the right side and back up the left: 56 wide at the top, 16 at the waist at y = 60, and
  // 44 at the foot.
  cairo_move_to(cr, 22, 12);
  cairo_line_to(cr, 78, 12);
  cairo_curve_to(cr, 80, 40, 58, 44, 58, 60);
  cairo_curve_to(cr, 58, 72, 70, 80, 72, 94);
  cairo_line_to(cr, 28, 94);
  cairo_curve_to(cr, 30, 80, 42, 72, 42, 60);
  cairo_curve_to(cr, 42, 44, 20, 40, 22, 12);
  fillWith(cr, ink);
  ellipse(cr, 50, 12, 28, 6);
  fillWith(cr, mix(ink, {1, 1, 1, 1}, 0.4));
  // Each band is 4 shorter than the one above it, 40, 36 and 32, to follow the narrowing body.
  for (int k = 0; k < 3; ++k) line(cr, 30 + k * 2, 22 + k * 6, 70 - k * 2, 22 + k * 6, 1.4, dark);
}

void drumKit(cairo_t* cr, Rgba ink, Rgba dark) {
  ellipse(cr, 50, 66, 26, 26);
  fillWith(cr, ink);
  ellipse(cr, 50, 66, 16, 16);
  fillWith(cr, dark);
  ellipse(cr, 18, 44, 14, 8);
  fillWith(cr, ink);
  ellipse(cr, 80, 24, 18, 4);
  fillWith(cr, ink);
  line(cr, 80, 24, 80, 60, 2, ink);
  ellipse(cr, 20, 28, 14, 3.5);
  fillWith(cr, ink);
}

void cymbal(cairo_t* cr, Rgba ink, Rgba dark) {
  ellipse(cr, 50, 40, 40, 10);
  fillWith(cr, ink);
  ellipse(cr, 50, 36, 8, 4);
  fillWith(cr, dark);
  ellipse(cr, 50, 66, 40, 10);
  fillWith(cr, ink);
  ellipse(cr, 50, 62, 8, 4);
  fillWith(cr, dark);
  // The feet spread outwards: from 12, 48 and 84 at the top to 6, 50 and 94 at the bottom.
  for (int k = 0; k < 3; ++k) line(cr, 12 + k * 36, 84, 6 + k * 44, 96, 2, ink);
}

void hands(cairo_t* cr, Rgba ink, Rgba dark) {
  // The side's sign mirrors both the shift and the tilt, so the hands stand at 36 and 64 and lean
  // apart by about 20 degrees each.
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, 50 + side * 14, 60);
    cairo_rotate(cr, side * 0.35);
    roundedRect(cr, -11, -34, 22, 52, 10);
    fillWith(cr, ink);
    line(cr, 0, -20, 0, 10, 1.2, dark);
    cairo_restore(cr);
  }
  for (int k = 0; k < 3; ++k) line(cr, 30 + k * 20, 16 - (k == 1 ? 6 : 0), 34 + k * 16, 4, 2.5, ink);
}

// A voice: a speech bubble, with the mark the shout gives.
void bubble(cairo_t* cr, Rgba ink, Rgba dark, const std::string& mark) {
  roundedRect(cr, 6, 12, 88, 58, 22);
  fillWith(cr, ink);
  // The tail starts at y = 64 to 66, inside the bubble that ends at 70, so that the two join
  // without a gap.
  cairo_move_to(cr, 24, 64);
  cairo_line_to(cr, 16, 92);
  cairo_line_to(cr, 42, 66);
  fillWith(cr, ink);
  LabelStyle style;
  style.font = "DejaVu Sans Bold";
  style.size = 34;
  style.colour = dark;
  drawLabel(cr, mark, style, 8, 12, 84, 56);
}

void whistle(cairo_t* cr, Rgba ink, Rgba dark) {
  ellipse(cr, 40, 60, 26, 22);
  fillWith(cr, ink);
  cairo_rectangle(cr, 40, 38, 52, 16);
  fillWith(cr, ink);
  ellipse(cr, 40, 60, 9, 9);
  fillWith(cr, dark);
  for (int k = 0; k < 3; ++k) line(cr, 70 + k * 8, 30 - k * 2, 76 + k * 10, 12 - k * 2, 2.4, ink);
}

// Expects the 100 x 100 box to be set up already, as placeInstrument does. The plus test comes
// before any name. It splits at the first plus and calls this function again for both parts, so a
// part that holds a further plus is split in turn, at a smaller scale.
void drawInstrument(cairo_t* cr, Params& p, const std::string& name, Rgba ink, Rgba dark) {
  if (auto plus = name.find('+'); plus != std::string::npos) {
    // A layered voice: its two instruments side by side, the first behind.
    for (int k = 0; k < 2; ++k) {
      cairo_save(cr);
      // At a scale of 0.76 the first box covers -6 to 70 across and 0 to 76 down, the second 30 to
      // 106 and 14 to 90. The second is drawn later, so it lies on top where they overlap.
      cairo_translate(cr, k == 0 ? -6 : 30, k == 0 ? 0 : 14);
      cairo_scale(cr, 0.76, 0.76);
      cairo_new_path(cr);
      drawInstrument(cr, p, k == 0 ? name.substr(0, plus) : name.substr(plus + 1),
                     k == 0 ? withAlpha(ink, 0.7) : ink, dark);
      cairo_restore(cr);
    }
  } else if (name == "saz") {
    lute(cr, ink, dark, 17, 20, 2, false);
  } else if (name == "cura") {
    // The four-stringed small saz: a short neck on a small body.
    lute(cr, ink, dark, 13, 15, 26, false);
  } else if (name == "elektro_saz") {
    lute(cr, ink, dark, 17, 20, 2, false);
    cairo_move_to(cr, 78, 30);  // a spark: the electric saz
    cairo_line_to(cr, 68, 52);
    cairo_line_to(cr, 78, 52);
    cairo_line_to(cr, 70, 76);
    cairo_line_to(cr, 92, 46);
    cairo_line_to(cr, 82, 46);
    cairo_line_to(cr, 90, 30);
    fillWith(cr, ink);
  } else if (name == "tambur") {
    lute(cr, ink, dark, 18, 18, 0, true);
  } else if (name == "ud") {
    ud(cr, ink, dark);
  } else if (name == "guitar") {
    guitar(cr, ink, dark);
  } else if (name == "violin") {
    fiddle(cr, ink, dark, false);
  } else if (name == "kemence") {
    fiddle(cr, ink, dark, true);
  } else if (name == "strings") {
    // The fainter, smaller fiddle goes first so that the other stands in front of it.
    fiddle(cr, withAlpha(ink, 0.6), dark, false, -14, 0.85);
    fiddle(cr, ink, dark, false, 12, 0.9);
  } else if (name == "kaval") {
    flute(cr, ink, dark, false, false);
  } else if (name == "kaval_wind") {
    flute(cr, ink, dark, false, true);
  } else if (name == "ney") {
    flute(cr, ink, dark, true, false);
  } else if (name == "zurna") {
    shawm(cr, ink, dark, true);
  } else if (name == "mey") {
    shawm(cr, ink, dark, false);
  } else if (name == "clarinet") {
    clarinet(cr, ink, dark);
  } else if (name == "kanun") {
    kanun(cr, ink, dark);
  } else if (name == "piano") {
    keyboard(cr, ink, dark, 26, 48);
  } else if (name == "organ") {
    organ(cr, ink, dark);
  } else if (name == "accordion") {
    accordion(cr, ink, dark);
  } else if (name == "digital") {
    wave(cr, ink);
  } else if (name == "vocals") {
    microphone(cr, ink, dark);
  } else if (name == "drum_kit") {
    drumKit(cr, ink, dark);
  } else if (name == "darbuka") {
    darbuka(cr, ink, dark);
  } else if (name == "davul") {
    drum(cr, ink, dark, true);
  } else if (name == "def") {
    // The smaller, lighter disc leaves a frame 7 wide, from 33 to 40.
    ellipse(cr, 50, 50, 40, 40);
    fillWith(cr, ink);
    ellipse(cr, 50, 50, 33, 33);
    fillWith(cr, mix(ink, {1, 1, 1, 1}, 0.35));
    for (int k = 0; k < 8; ++k) {
      double a = k * kPi / 4;
      // The jingles sit at 36.5, the middle of the frame, one every 45 degrees.
      ellipse(cr, 50 + 36.5 * std::cos(a), 50 + 36.5 * std::sin(a), 3, 3);
      fillWith(cr, dark);
    }
  } else if (name == "cymbal") {
    cymbal(cr, ink, dark);
  } else if (name == "clap") {
    hands(cr, ink, dark);
  } else if (name == "whistle") {
    whistle(cr, ink, dark);
  } else if (name.rfind("shout:", 0) == 0) {
    bubble(cr, ink, dark, name.substr(6));
  } else {
    // Reached by any name not listed above, the empty one included.
    p.reject("unknown instrument '" + name + "'");
  }
}

// The instrument in the box (x, y, size x size).
void placeInstrument(cairo_t* cr, Params& p, const std::string& name, double x, double y, double size,
                     Rgba ink, Rgba dark) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Line widths shrink along with the shapes: at size 54 a stroke of 2 comes out 1.08 wide. The
  // restore also drops the caps and widths the shapes have set. The size must not be zero.
  cairo_scale(cr, size / 100, size / 100);
  cairo_new_path(cr);
  drawInstrument(cr, p, name, ink, dark);
  cairo_restore(cr);
}

// An entry's tile: a dark glossy plate with its family's colour along the left edge and its instrument
// large at the right, behind where the number sits; the labels come on the overlay layer over it.
void drawInstrumentTile(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba colour = p.colour("colour", "$accent");
  std::string instrument = p.text("instrument");
  double w = c.width, h = c.height;
  roundedRect(cr, 1, 2, w - 2, h - 2, 7);
  setColour(cr, {0, 0, 0, 0.5});
  cairo_fill(cr);
  roundedRect(cr, 1, 1, w - 2, h - 3, 7);
  verticalGradient(cr, 1, h - 2, {0.17, 0.18, 0.21, 1}, {0.08, 0.085, 0.1, 1});
  cairo_fill_preserve(cr);
  setColour(cr, withAlpha(colour, 0.55));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  roundedRect(cr, 3, 6, 3, h - 12, 1.5);
  setColour(cr, colour);
  cairo_fill(cr);
  // A square with a margin of 3 above and below. With w = 200 and h = 60 it is 54 wide and runs
  // from 144 to 198.
  double size = h - 6;
  // Half-strength ink keeps the instrument behind the labels. The dark is close to the plate's own
  // lower colour, so details look cut out.
  placeInstrument(cr, p, instrument, w - size - 2, 3, size, withAlpha(mix(colour, {1, 1, 1, 1}, 0.25), 0.5),
                  {0.08, 0.085, 0.1, 0.9});
  // The sheen comes last so that it lies over the instrument too, and fades to nothing at about
  // 0.4 of the height.
  roundedRect(cr, 2, 2, w - 4, (h - 4) * 0.4, 6);
  verticalGradient(cr, 2, 2 + (h - 4) * 0.4, {1, 1, 1, 0.1}, {1, 1, 1, 0.0});
  cairo_fill(cr);
}

// The voice display: the chosen voice's instrument and its name in the display's light lettering.
void drawInstrumentDisplay(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba ink = p.colour("ink", "#9ff0ff");
  std::string instrument = p.text("instrument");
  std::string label = p.text("label");
  double w = c.width, h = c.height;
  roundedRect(cr, 0.5, 0.5, w - 1, h - 1, 3);
  setColour(cr, {0.02, 0.06, 0.08, 0.9});
  cairo_fill_preserve(cr);
  setColour(cr, withAlpha(ink, 0.35));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The dark is the panel's own colour, so the details read as holes in the lit shape.
  placeInstrument(cr, p, instrument, 2, 1, h - 2, ink, {0.02, 0.06, 0.08, 1});
  LabelStyle style;
  style.size = h * 0.62;
  style.colour = ink;
  // The label starts just right of the instrument's square and ends 4 before the edge. With w =
  // 120 and h = 20 the instrument takes 2 to 20 and the label 22 to 116.
  drawLabel(cr, label, style, h + 2, 0, w - h - 6, h);
}

// An ad-lock cover: the locked entries show through dimly under a padlock and a play mark.
void drawAdCover(Canvas& c) {
  cairo_t* cr = c.cr;
  Rgba accent = c.p.colour("colour", "#ffb640");
  double w = c.width, h = c.height;
  roundedRect(cr, 1, 1, w - 2, h - 2, 8);
  setColour(cr, {0.04, 0.04, 0.06, 0.82});
  cairo_fill_preserve(cr);
  // Dashes of 4 with gaps of 3. Cairo copies the array during the call, so a temporary is enough.
  cairo_set_dash(cr, std::array{4.0, 3.0}.data(), 2, 0);
  setColour(cr, withAlpha(accent, 0.8));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Back to a solid line, or the shackle below would be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  // The lock's size, at most 30: with h = 40 it is 22. All its parts are shares of s, so they
  // scale together.
  double s = std::min(30.0, h * 0.55), cx = w / 2, cy = h / 2;
  // The padlock.
  cairo_new_path(cr);
  // The upper half circle, whose ends meet the top edge of the body at cy - 0.12 s.
  cairo_arc(cr, cx, cy - s * 0.12, s * 0.26, kPi, 2 * kPi);
  cairo_set_line_width(cr, s * 0.1);
  setColour(cr, accent);
  cairo_stroke(cr);
  roundedRect(cr, cx - s * 0.38, cy - s * 0.12, s * 0.76, s * 0.6, s * 0.08);
  setColour(cr, accent);
  cairo_fill(cr);
  // The play mark on the lock's body: a video opens it.
  cairo_move_to(cr, cx - s * 0.1, cy + 0.02 * s);
  cairo_line_to(cr, cx + s * 0.16, cy + s * 0.18);
  cairo_line_to(cr, cx - s * 0.1, cy + s * 0.34);
  cairo_close_path(cr);
  setColour(cr, {0.1, 0.08, 0.04, 1});
  cairo_fill(cr);
}

// An ad-unlock prompt: a lit plate over the cover, a play button and what it does in two lines.
void drawAdPrompt(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba accent = p.colour("colour", "#ffb640");
  std::string label = p.text("label"), label2 = p.text("label2"), language = p.text("lang", "tr");
  double w = c.width, h = c.height;
  roundedRect(cr, 1, 1, w - 2, h - 2, 8);
  verticalGradient(cr, 1, h - 1, mix(accent, {1, 1, 1, 1}, 0.15), shade(accent, 0.6));
  cairo_fill_preserve(cr);
  glowPath(cr, accent, 3);
  setColour(cr, {1, 0.95, 0.8, 1});
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // A tall prompt stacks the button over its two lines, a low one puts the button at the left.
  bool tall = h > 80;
  double r = tall ? 16 : 9, cx = tall ? w / 2 : 14, cy = tall ? h / 2 - 24 : h / 2;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  setColour(cr, {0.12, 0.08, 0.02, 0.9});
  cairo_fill(cr);
  // The tip reaches further from the centre than the back edge does, which puts the triangle's
  // weight near the middle of the disc.
  cairo_move_to(cr, cx - r * 0.35, cy - r * 0.5);
  cairo_line_to(cr, cx + r * 0.55, cy);
  cairo_line_to(cr, cx - r * 0.35, cy + r * 0.5);
  cairo_close_path(cr);
  setColour(cr, {1, 0.95, 0.85, 1});
  cairo_fill(cr);
  LabelStyle style;
  style.size = tall ? 14 : 11;
  style.colour = {0.12, 0.07, 0.0, 1};
  style.language = language;
  double textX = tall ? 4 : 26, textW = w - textX - 4;
  // With h = 120 the button is centred at 36 and the lines take 56 to 76 and 76 to 96. With h = 40
  // they take 4 to 20 and 20 to 36, beside the button.
  double top = tall ? cy + r + 4 : 4, lineH = tall ? 20 : (h - 8) / 2;
  drawLabel(cr, label, style, textX, top, textW, lineH);
  style.size = tall ? 12 : 10;
  drawLabel(cr, label2, style, textX, top + lineH, textW, lineH);
}

// Stands below the draw functions because it takes their addresses and they are not declared
// earlier. A new style needs an entry here to be found by name.
constexpr std::array kVoiceStyles = {
    Style{"instrument_tile", drawInstrumentTile},
    Style{"instrument_display", drawInstrumentDisplay},
    Style{"ad_cover", drawAdCover},
    Style{"ad_prompt", drawAdPrompt},
};

}  // namespace

// The span refers to the constant table and copies nothing, so it may be kept for as long as the
// program runs.
std::span<const Style> voiceStyles() {
  return kVoiceStyles;
}

}  // namespace velmo::bake::pictures

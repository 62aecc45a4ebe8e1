#pragma once
// The app shell's styles: logos, banners, badges and the splash pieces (shell_styles.cpp), and the
// lights, sparkles and small figures of the decorations (effect_styles.cpp).

#include <string_view>

#include "pictures/styles.hpp"

namespace velmo::bake::pictures {

// The table of these styles, looked up after the main table.
std::span<const Style> shellStyles();

void drawLogo(Canvas& c);      // logo: a wordmark, optionally with the emblem and a line under it
void drawEmblem(Canvas& c);    // emblem: the round VELMO emblem, or its coloured halo
void drawBanner(Canvas& c);    // banner: a ribbon with folded ends and a label
void drawTile(Canvas& c);      // tile: a glossy coloured square with a motif (note, key, drum, star, lock)
void drawBadge(Canvas& c);     // badge: a pill, a medal or a ribbon with a label
void drawNotes(Canvas& c);     // notes: a dark strip of lit note signs
void drawBalloons(Canvas& c);  // balloons: a bunch of balloons on strings
void drawPlaque(Canvas& c);    // plaque: a crescent moon beside a label
void drawIllustration(Canvas& c);  // picture: a girl beside her task list (board=video: a video screen)
// The lessons and the tutorial (lesson_styles.cpp).
void drawLessonSquare(Canvas& c);  // lesson_square: a white card with a coloured word band and a play mark
void drawTutorialPage(
    Canvas& c);               // tutorial_page: a card with its lines at the left and a diagram at the right
void drawEffect(Canvas& c);   // effect: soft lights and shades
void drawSparkle(Canvas& c);  // sparkle: a four-pointed star and its glow
void drawCloud(Canvas& c);    // cloud: a soft cloud
void drawHead(Canvas& c);     // head: a round smiling head

// A text laid out by pango with the baker's fixed font options, as a path or filled.
struct WordStyle {
  std::string_view font = "DejaVu Sans Bold";
  double size = 20;
  double spacing = 0;  // letter spacing, layer pixels
  std::string_view language = "tr";
};
// Adds the text's outline to the current path with its ink box centred on (cx, cy), the size shrunk
// until the text fits `maxWidth` x `maxHeight` (see fitLayout); returns the ink width used.
double wordPath(cairo_t* cr, std::string_view text, WordStyle style, double cx, double cy, double maxWidth,
                double maxHeight);

}  // namespace velmo::bake::pictures

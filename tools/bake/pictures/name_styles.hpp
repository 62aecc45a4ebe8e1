#pragma once
// The styles of the nickname titles and the name screens (name_styles.cpp).

#include <span>

#include "pictures/styles.hpp"

namespace velmo::bake::pictures {

// The table of these styles, looked up after the shell's.
std::span<const Style> nameStyles();

void drawTitle(Canvas& c);     // title: a nameplate with a lettered medallion and a word, or a level title
void drawFlag(Canvas& c);      // flag: a country's flag, optionally locked (dimmed, with a padlock)
void drawHearts(Canvas& c);    // hearts: small hearts that pulse frame by frame
void drawQuestion(Canvas& c);  // question: a dialog box with a heading and a line of text
void drawFrame(Canvas& c);     // frame: an empty gold-rimmed frame, for a plate to sit in

}  // namespace velmo::bake::pictures

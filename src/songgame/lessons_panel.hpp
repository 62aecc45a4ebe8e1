#pragma once
// The lessons panel over the keyboard screen: the video tutor `o_video_ogreticisi` that opens it
// (the rhythm section stopped, an interstitial point, the main-screen set frozen), the backdrop
// `o_dersler_arkaplan` that builds it, its illustration, notice and two back objects, and the ten
// lesson squares that each open one lesson link. The panel always closes into the for-you panel.

#include <span>
#include <string_view>

#include "platform/core/kind.hpp"
#include "platform/core/world.hpp"

namespace velmo::songgame {

// A text in Turkish, English and Arabic.
struct Texts {
  const char* tr;
  const char* en;
  const char* ar;
  const char* in(double dil) const;
};

struct LessonSquareRow {
  const char* kind;
  double x, y;           // the square's top centre: its texts are centred on x
  int growFrom;          // frames after the panel is built before it starts growing
  int textsFrom;         // frames after the panel is built before its texts show
  Texts title1, title2;  // a one-line title leaves the second ""
  Texts word;            // the button word
  const char* link;      // the link kind it opens
};
std::span<const LessonSquareRow> lessonSquares();

// Every kind of the panel the back objects remove, in the order they remove them.
std::span<const std::string_view> lessonsPanelKinds();

void registerLessonsPanelKinds(core::KindRegistry& kinds);

}  // namespace velmo::songgame

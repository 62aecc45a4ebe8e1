#pragma once
// The list chrome without behaviour of its own beyond showing itself: the voice browser's title plate,
// the EMPTY tile, the drum-kit tile and the scroll strip; and the label layout every list entry shares.

#include <string_view>

#include "app/context.hpp"
#include "platform/core/kind.hpp"
#include "voices/list_helpers.hpp"

namespace velmo::voices {

// `o_b_sesler`: grows in from zero height to 0.8; while a blink marker stands over the close button it
// asks the pink voice-pad marker to go.
class VoiceTitlePlate : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;

 private:
  bool grown_ = false;
};

// An entry's face on the overlay layer, relative to its position: title, style line, number.
void drawEntryLabels(gfx::Canvas& canvas, double x, double y, std::string_view title, std::string_view style,
                     std::string_view number);

// `b_ses_bos`: a spare grid cell that reads as entry number 00.
class EmptyTile : public app::Object {
 public:
  void onDrawOverlay(gfx::Canvas& canvas) override;
};

class PlainTile : public app::Object {};

void registerListPlates(core::KindRegistry& kinds);

}  // namespace velmo::voices

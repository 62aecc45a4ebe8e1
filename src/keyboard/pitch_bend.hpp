#pragma once
// Pitch bend of the last note. The bend handler `picC_al` re-pitches the sample held in `yanki` when a
// bend key goes down; the bend indicator `object16` shows which bend key was pressed last, and rests on
// `sprite6` in every frame in which no key code at all is held.

#include <array>
#include <string_view>

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::keyboard {

struct BendKey {
  int code;
  double factor;  // replaces the note's playback rate; never multiplies it
  std::string_view indicator;
};

// Top of the column to bottom: the order in which both objects test the codes, so when two bend keys
// go down in one frame (two fingers, or a touch in the strip where neighbours overlap) the lower wins.
inline constexpr std::array<BendKey, 6> kBendTable = {{
    {27, 1.03, "yuka_pic3"},
    {36, 1.02, "yuka_pic2"},
    {16, 1.01, "yuka_pic1"},
    {32, 0.99, "asa_pic1"},
    {164, 0.98, "asa_pic2"},
    {105, 0.97, "asa_pic3"},
}};

inline constexpr const char* kBendIndicator = "object16";
inline constexpr const char* kIndicatorAtRest = "sprite6";

class BendHandler : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
};

class BendIndicator : public app::Object {
 public:
  void onCreate() override;
  void onTimer(int index) override;
  void onStep() override;
  // Shows a picture from its first frame (the bend keys here, the practice keyboard's nudge buttons).
  void show(std::string_view name);
};

void registerPitchBend(core::KindRegistry& kinds);

}  // namespace velmo::keyboard

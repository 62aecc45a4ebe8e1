/*
 * Sets an object's alpha to 0 and arms one timer per table row; the timer's index then picks that
 * row's alpha, so the owner must pass its timer events on.
 */
#include "rhythm/controls/display_fade.hpp"

namespace velmo::rhythm {
namespace {

struct FadeStage {
  int frames;
  double alpha;
};
constexpr FadeStage kStages[] = {{30, 0.2}, {32, 0.4}, {34, 0.6}, {36, 0.8}, {38, 0.9}, {40, 1}};
constexpr int kStageCount = 6;

}  // namespace

void startDisplayFade(core::Instance& object) {
  object.alpha = 0;
  for (int k = 0; k < kStageCount; ++k) object.setTimer(k, kStages[k].frames);
}

void displayFadeTimer(core::Instance& object, int index) {
  if (index >= 0 && index < kStageCount) object.alpha = kStages[index].alpha;
}

}  // namespace velmo::rhythm

/*
 * Fades accent pictures by timers: creation sets alpha to 0 and arms one timer per stage, and each
 * timer writes its stage's alpha when it fires. The flash and the mark share arm and fade and
 * differ in how many timers they arm. Ten lead the flash to its removal, while six leave the mark
 * at alpha 1 from frame 12.
 */
#include "rhythm/pads/accent_flashes.hpp"

#include "app/context.hpp"

namespace velmo::rhythm {
namespace {

// Timer k fires at kStages[k].frames and sets its alpha; the last one removes the flash.
struct Stage {
  int frames;
  double alpha;
};
constexpr Stage kStages[] = {{2, 0.2},  {4, 0.4},  {6, 0.6},  {8, 0.8},  {10, 0.9},
                             {12, 1.0}, {20, 0.8}, {22, 0.6}, {24, 0.4}, {26, 0}};
constexpr int kFadeInTimers = 6;
constexpr int kRemovalTimer = 9;

void arm(core::Instance& flash, int timers) {
  flash.alpha = 0;
  // The timers all start together, so the frames count from creation and not from the stage
  // before: timer 6 fires at frame 20, eight frames after timer 5.
  for (int k = 0; k < timers; ++k) flash.setTimer(k, kStages[k].frames);
}

void fade(core::Instance& flash, int index) {
  if (index == kRemovalTimer)
    flash.destroy();
  else if (index >= 0 && index < kRemovalTimer)
    flash.alpha = kStages[index].alpha;
}

class AccentFlash : public app::Object {
 public:
  void onCreate() override { arm(*this, kRemovalTimer + 1); }
  void onTimer(int index) override { fade(*this, index); }
};

class AccentMark : public app::Object {
 public:
  void onCreate() override { arm(*this, kFadeInTimers); }
  void onTimer(int index) override { fade(*this, index); }
  void onStep() override {
    if (g().atak == 10) setPicture("bolsuk");
  }
};

}  // namespace

void registerAccentFlashes(core::KindRegistry& kinds) {
  kinds.add<AccentFlash>("atak_isik").picture("atak_isik").depth(-5);
  kinds.add<AccentMark>(kAccentMarkKind).picture("atakim2").depth(-5);
  kinds.add<app::Object>(kAccentFlashKind).picture("atakim").depth(-5);
}

}  // namespace velmo::rhythm

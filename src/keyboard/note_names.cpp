/*
 * Fades the note-name overlay in by timers and lets the switch toggle it; both write the same
 * alpha, so a press during the fade lasts only until the next fade step.
 */
#include "keyboard/note_names.hpp"

#include <array>

namespace velmo::keyboard {
namespace {

struct FadeStep {
  int frame;  // after the overlay's creation
  double alpha;
};
constexpr std::array<FadeStep, 6> kFadeIn = {
    {{30, 0.2}, {32, 0.4}, {34, 0.6}, {36, 0.8}, {38, 0.9}, {40, 1}}};

// In front of the keys and their pressed pictures, behind the key flashes.
constexpr double kOverlayDepth = -100;

}  // namespace

void NoteNameOverlay::onCreate() {
  alpha = 0;
  // One timer per step, its index being the row in kFadeIn: timer 2 fires at frame 34 and sets
  // alpha 0.6.
  for (std::size_t i = 0; i < kFadeIn.size(); ++i) setTimer(static_cast<int>(i), kFadeIn[i].frame);
}

void NoteNameOverlay::onTimer(int index) {
  alpha = kFadeIn[static_cast<std::size_t>(index)].alpha;
}

void NoteNameSwitch::onPress(const core::PointerEvent&) {
  // The new state comes from the switch's own row, not from the overlay's alpha.
  bool show = !shown();
  for (core::Instance* overlay : world().all(kNoteNames)) overlay->alpha = show ? 1 : 0;
  world().changeKind(*this, show ? kNamesShownSwitch : kNamesHiddenSwitch, false);
}

void registerNoteNames(core::KindRegistry& kinds) {
  kinds.add<NoteNameOverlay>(kNoteNames).picture("nota_isimleri").depth(kOverlayDepth);
  kinds.add<NoteNameSwitch>(kNamesHiddenSwitch, 0).picture("nota_kapali");
  kinds.add<NoteNameSwitch>(kNamesShownSwitch, 1).picture("nota_acik");
}

}  // namespace velmo::keyboard

/*
 * Runs a key with two forms of one class, and the glow it lights. The first release does its work
 * and changes the key's kind last; later releases take the other branch and only convert tour
 * bubbles. The glow passes each timer to the shared fade-in first and handles what that leaves.
 */
#include "shell/note_name_key.hpp"

#include <array>

#include "shell/stepped_fade.hpp"
#include "shell/tour_bubbles.hpp"
#include "shell/tour_names.hpp"

namespace velmo::shell {
namespace {

using namespace tour;

constexpr const char* kNoteNames = "o_notal";
constexpr double kKeyDepth = -52, kHintDepth = -53, kGlowDepth = -54;
constexpr int kGlowFirstFrame = 2;
// The fade-out's timers, after the six of the fade-in: three steps down, then the glow goes.
constexpr int kFadeOutFirstTimer = 6;
constexpr std::array<double, 3> kFadeOut = {0.8, 0.6, 0.4};
// 6 + 3 = 9: adding a step to kFadeOut moves the removal along with it.
constexpr int kRemoveTimer = kFadeOutFirstTimer + static_cast<int>(kFadeOut.size());

}  // namespace

void NoteNameKey::onStep() {
  // Repeated each step because the change of kind runs no creation step that could hide the key.
  if (isKind(kSpentNoteKey)) alpha = 0;
}

void NoteNameKey::onRelease(const core::PointerEvent&) {
  core::World& w = world();
  if (isKind(kSpentNoteKey)) {
    for (core::Instance* bubble6 : w.all(kBubble6)) turnIntoRepeatButton(w, *bubble6);
    return;
  }
  w.create(kSharpGlow, x, y);
  for (core::Instance* names : w.all(kNoteNames)) names->alpha = 1;
  w.destroyAll(kNoteKeyHint);
  w.changeKind(*this, kSpentNoteKey, false);
}

void SharpKeyGlow::onCreate() {
  startSteppedFade(*this, kGlowFirstFrame);
}

void SharpKeyGlow::onTimer(int index) {
  if (stepFade(*this, index)) return;
  if (index == kRemoveTimer) {
    world().destroy(*this);
    return;
  }
  // Timer 7 gives step 1, so alpha 0.6; an index outside the table changes nothing.
  int step = index - kFadeOutFirstTimer;
  if (step >= 0 && step < static_cast<int>(kFadeOut.size())) alpha = kFadeOut[static_cast<std::size_t>(step)];
}

void registerNoteNameKey(core::KindRegistry& kinds) {
  kinds.add<NoteNameKey>(kNoteKey).picture("tus_aca").depth(kKeyDepth);
  kinds.add<NoteNameKey>(kSpentNoteKey).picture("tus_aca").depth(kKeyDepth);
  kinds.add<app::Object>(kNoteKeyHint).picture("tus_kapa_isik").depth(kHintDepth);
  kinds.add<SharpKeyGlow>(kSharpGlow).picture("diyez_isik").depth(kGlowDepth);
}

}  // namespace velmo::shell

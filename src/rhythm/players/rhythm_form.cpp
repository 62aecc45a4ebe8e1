/*
 * Gives one class the behaviour of every form, chosen in each handler by the type in its form
 * table row. A player's creation writes the shared accent set and tempo step, dresses the display
 * and starts the loop, whose handle stays in carSound so that onStep can change the rate. idle()
 * changes the kind back, or removes a detached player, and leaves stopping the sound to its
 * caller.
 */
#include "rhythm/players/rhythm_form.hpp"

#include "rhythm/controls/style_button.hpp"
#include "rhythm/players/object_looks.hpp"
#include "rhythm/players/tempo_table.hpp"

namespace velmo::rhythm {
namespace {

constexpr int kLoopPriority = 10;
constexpr double kStyleButtonDepth = -10;

std::string idlePicture(int style) {
  return "ritim_stil_" + std::to_string(style);
}

}  // namespace

const Form& RhythmForm::form() const {
  return rhythmForms()[static_cast<std::size_t>(row())];
}

void RhythmForm::onCreate() {
  const Form& f = form();
  if (f.type == FormType::Player) startPlayer(*f.player);
  if (f.type == FormType::StopObject) restSection();
}

void RhythmForm::startPlayer(const PlayerRow& row) {
  core::World& w = world();
  showPicture(w, names::kBankPicture, kBlankPicture, 0, 1);
  if (row.classicRhythm != kLeavesClassic) {
    restVariationButtons(w);
    g().varvar = row.classicRhythm;
  }
  if (row.removesAccentMark) w.destroyAll(names::kAccentMark);
  g().atak = row.accentSet;
  showPicture(w, names::kStyleDisplay, row.stylePicture, 0, 1);
  setFrameSpeed(w, names::kBeatLight, row.beatSpeed);
  // Removing the old lamps before making the new one leaves a single lamp, at the latest player's
  // place.
  w.destroyAll(names::kPlayingLamp);
  w.create(names::kPlayingLamp, x, y);
  for (const OneShot& shot : row.first)
    if (shot.sound) sound().play(shot.sound, shot.priority, false, audio::GainGroup::Rhythm);
  // Back to tempo step 0, so that a tempo set for the previous player is not carried into this
  // one.
  g().drv = 0;
  pitch = row.fixedRate ? kChordRate : 1;
  sound().setSampleRate(row.loop, pitch);
  carSound = sound().play(row.loop, kLoopPriority, true, audio::GainGroup::Rhythm);
  if (row.then.sound) sound().play(row.then.sound, row.then.priority, false, audio::GainGroup::Rhythm);
}

// The stop object `aa_10h`: the display, lights and lamps at rest, all sound stopped; no global.
void RhythmForm::restSection() {
  core::World& w = world();
  showPicture(w, names::kStyleDisplay, kRestingStylePicture, 0, 1);
  setFrameSpeed(w, names::kBeatLight, 0);
  setFrameSpeed(w, names::kDisc, 0);
  sound().stopAll();
  showPicture(w, names::kStopButton, kRestingStopPicture, 0, 1);
  w.destroyAll(names::kBankLamp);
  w.destroyAll(names::kPlayingLamp);
  tint(w, names::kStartLight, kWhite);
}

void RhythmForm::onStep() {
  const Form& f = form();
  // A fixed-rate player leaves here on each frame, so this step never changes the 1.13 it got in
  // startPlayer.
  if (f.type != FormType::Player || f.player->fixedRate) return;
  if (tempoRate(g().drv, pitch)) sound().setRate(carSound, pitch);
}

void RhythmForm::onPress(const core::PointerEvent&) {
  if (form().type == FormType::Idle) pressStyleButton(*this);
}

void RhythmForm::onHeld(const core::PointerEvent&) {
  if (form().type == FormType::Idle) holdStyleButton(*this);
}

// Style alone picks the button, so `aa_3c` and `aa_3f` both become `aa_3_bos`; an idle form is
// left as it is.
void RhythmForm::idle() {
  if (form().type == FormType::Idle) return;
  if (detached) {
    destroy();
    return;
  }
  world().changeKind(*this, idleFormOf(form().style), false);
}

void registerRhythmForms(core::KindRegistry& kinds) {
  int row = 0;
  for (const Form& f : rhythmForms()) {
    // A list-only player never stands on a button: it is always detached and draws nothing.
    const bool onButton = f.type == FormType::Idle || f.bank != 0;
    // The row is counted up before the skip below, so the family row stays equal to the index that
    // form() uses.
    auto kind = kinds.add<RhythmForm>(f.kind, row++).depth(kStyleButtonDepth);
    if (!onButton) continue;
    // Bank players get the lit picture, as `ritim_stil_3_acik` for `aa_3f`; `aa_9h` and `aa_10h`
    // look like idle buttons.
    const bool lit = f.type == FormType::Player;
    kind.picture(idlePicture(f.style) + (lit ? "_acik" : ""));
  }
}

}  // namespace velmo::rhythm

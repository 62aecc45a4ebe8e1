#pragma once
// A style button and every rhythm player: one family, so that a press turns the idle button into a
// player in place and an idling turns it back, the instance and its position kept. The form's row in
// the form table says what it is. A player starts its loop in its creation step and follows the tempo
// step every frame; idle forms answer the press and the held touch (controls/style_button.cpp).

#include "app/context.hpp"
#include "platform/audio/sound.hpp"
#include "platform/core/kind.hpp"
#include "rhythm/players/rhythm_forms.hpp"

namespace velmo::rhythm {

class RhythmForm : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onPress(const core::PointerEvent&) override;
  void onHeld(const core::PointerEvent&) override;

  const Form& form() const;
  using app::Object::g;
  // Made by the start protocol 1000 px below its caller, on no style button.
  bool detached = false;
  double pitch = 1;
  audio::SoundHandle carSound = audio::kNoSound;

  // The step every rhythm section control uses to put a player back to its idle button, without any
  // step of either form. A detached player has no button to go back to and is removed instead.
  void idle();

 private:
  void startPlayer(const PlayerRow& row);
  void restSection();
};

void registerRhythmForms(core::KindRegistry& kinds);

}  // namespace velmo::rhythm

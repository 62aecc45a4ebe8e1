#pragma once
// `b_ses_1` .. `b_ses_50`: the voice browser's voice buttons, one kind per row of the voice table.
// A release makes the row's voice the keyboard's voice (heard at the next key once the browser has
// closed), frames the button, shows the voice's picture on the voice display and offers the voice as a
// favourite. A button of a locked group shows only its plate and ignores releases; it tests its flag at
// every draw and release, so an unlock brings it to life on the next frame. A touch that went down
// while its group was locked (the press that unlocks it through the prompt over it) chooses nothing
// when it comes up.

#include "app/context.hpp"
#include "app/unlock_groups.hpp"
#include "platform/core/kind.hpp"
#include "voices/voice_table.hpp"

namespace velmo::voices {

class VoiceButton : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onPress(const core::PointerEvent& e) override;
  void onRelease(const core::PointerEvent& e) override;
  void onReleaseAnywhere(const core::PointerEvent& e) override;
  void onDrawOverlay(gfx::Canvas& canvas) override;

 private:
  const VoiceRow& entry() const;
  bool unlocked() const;
  bool grown_ = false;
  app::LockedTouches lockedTouches_;
};

void registerVoiceButtons(core::KindRegistry& kinds);

}  // namespace velmo::voices

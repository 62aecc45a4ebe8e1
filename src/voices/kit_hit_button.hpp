#pragma once
// `b_ses_51` .. `b_ses_83`: the kit-hit buttons, one kind per row of the kit table. A release frames the
// button, plays its hit once under the notes (overlapping any copy still sounding), offers the hit as a
// favourite and makes its id the one the slot squares store. The voice, the last note and the rhythm
// stay as they were.

#include "app/context.hpp"
#include "platform/core/kind.hpp"
#include "voices/kit_table.hpp"

namespace velmo::voices {

class KitHitButton : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onRelease(const core::PointerEvent&) override;
  void onDrawOverlay(gfx::Canvas& canvas) override;

 private:
  const KitRow& entry() const;
  bool grown_ = false;
};

void registerKitHitButtons(core::KindRegistry& kinds);

}  // namespace velmo::voices

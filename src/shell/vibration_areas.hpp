#pragma once
// What vibrates, and what only loads the flag.
//   titresim_alani   invisible; a press in it vibrates once. Active exactly while the switch is ON:
//                    it starts hidden when the saved flag is 0, whatever was created before it
//   o_susu_ef        invisible; a press vibrates while `titres` is 0 at that moment, the opposite
//                    reading to the switch's: the song game's pause items write the flag for it
//   o_titresim       loads `titres` and does nothing else
// Each asks the device at its creation whether it has a vibrator; nothing depends on the answer.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class VibrationArea : public app::Object {
 public:
  void onCreate() override;
  void onPress(const core::PointerEvent&) override;
};

class VibrateOnTouch : public app::Object {
 public:
  void onCreate() override;
  void onPress(const core::PointerEvent&) override;
};

class VibrationLoader : public app::Object {
 public:
  void onCreate() override;
};

void registerVibrationAreas(core::KindRegistry& kinds);

}  // namespace velmo::shell

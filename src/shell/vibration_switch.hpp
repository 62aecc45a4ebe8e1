#pragma once
// The vibration switch of the keyboard screen, a twin: `o_titresim_acik` (ON) and `o_titresim_kapali`
// (OFF). Each form loads `titres` from `vib.ini` when it is created and turns into the form the saved
// flag says (running that form's creation step); a release flips the flag, saves it, shows or hides
// the vibration area `titresim_alani` and turns into the other form, whose creation step then keeps
// the flag in memory instead of reloading it. Its picture follows `dil`.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class VibrationSwitch : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onRelease(const core::PointerEvent&) override;

 private:
  bool on() const;
  bool turning_ = false;  // inside its own release's change of form
};

void registerVibrationSwitch(core::KindRegistry& kinds);

}  // namespace velmo::shell

#pragma once
// The settings picture and the two buttons beside the menu that reach it.
//   redist_acik / redist_kapali   the settings picture, open and closed; no behaviour at all
//   o_v_logo                      the logo button: close-all list, `renk` saved, its own picture
//                                 `v_logo_2`, and the settings picture open (it stays open on a
//                                 second press)
//   o_gerisa                      the back button: close-all list, then `renk` saved; while held it
//                                 keeps the three displays blank
// Neither button touches `kapatbunu`.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class LogoButton : public app::Object {
 public:
  void onPress(const core::PointerEvent&) override;
};

class MenuBackButton : public app::Object {
 public:
  void onPress(const core::PointerEvent&) override;
  void onHeld(const core::PointerEvent&) override;
};

void registerSettingsPicture(core::KindRegistry& kinds);

}  // namespace velmo::shell

#pragma once
// The keyboard screen's menu button, a twin. The closed form `o_ilitism` opens the menu on press:
// `kapatbunu` 1, the close-all list, `renk` saved, the three displays blanked, then the backdrop and
// the four items open with their fade-ins (creation steps run) and a click. The open form
// `o_acik_ietsim` has no press action; every frame it keeps `banka_ekrani` blank and, while held,
// the other two displays too. Neither form has a creation step.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class MenuButton : public app::Object {
 public:
  void onStep() override;
  void onHeld(const core::PointerEvent&) override;
  void onPress(const core::PointerEvent&) override;

 private:
  bool open() const;
};

void registerMenuButton(core::KindRegistry& kinds);

}  // namespace velmo::shell

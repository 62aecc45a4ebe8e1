#pragma once
// The menu panel: the backdrop `o_ekran_arka` and four items, each a twin of an open and a closed
// form (`_kapali`, unseen, holding the place). Open forms fade in when their creation step runs:
// the backdrop from frame 10, the items from frame 20. No item tests its opacity: a still invisible
// item answers a press at once.
//   o_face         opens the maker's Facebook page
//   o_web          opens the privacy page; its picture follows `dil`
//   o_ayarlar      runs the close-all list, then opens the settings picture
//   o_cikis_tusu   closes the menu: `kapatbunu` 0, the button and the panel back to closed forms

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class MenuItem : public app::Object {
 public:
  void onCreate() override;
  void onTimer(int timer) override;
  void onStep() override;
  void onPress(const core::PointerEvent&) override;
};

void registerMenuItems(core::KindRegistry& kinds);

}  // namespace velmo::shell

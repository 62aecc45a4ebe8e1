#pragma once
// `o_b_ekran_arka`: the list panels' backdrop. It covers the screen in front of the keyboard screen's
// controls and keeps the touches on it from them (the panel's own objects lie in front of it). Its
// press puts the blink marker over the close button, also when the press selects an entry. It brings
// the scroller with it, so both lists scroll.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::voices {

class ListBackdrop : public app::Object {
 public:
  void onCreate() override;
  void onPress(const core::PointerEvent&) override;
};

void registerListBackdrop(core::KindRegistry& kinds);

}  // namespace velmo::voices

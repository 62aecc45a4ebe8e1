#pragma once
// The theme button `o_tema_dugme` of the keyboard screen. A release of the touch that went down on it
// stops the rhythm section (the panel openers' form of the stop block), passes the interstitial ad
// point (the panel opens whether or not an ad shows), freezes the main-screen set and opens the theme
// panel with the balance display over it.

#include "platform/core/kind.hpp"
#include "shop/strip.hpp"

namespace velmo::shop {

class ThemeButton : public StripButton {
 public:
  void onStep() override;

 protected:
  void onTap() override;
};

void registerThemeButton(core::KindRegistry& kinds);

}  // namespace velmo::shop

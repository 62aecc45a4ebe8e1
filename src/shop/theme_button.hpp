#pragma once
// The theme button `o_tema_dugme` of the keyboard screen. A release of the touch that went down on it
// stops the rhythm section (the panel openers' form of the stop block), passes the interstitial ad
// point (the panel opens whether or not an ad shows), freezes the main-screen set and opens the theme
// panel with the balance display over it.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shop {

class ThemeButton : public app::Object {
 public:
  void onStep() override;
  void onPress(const core::PointerEvent& p) override;
  void onRelease(const core::PointerEvent& p) override;
  void onReleaseAnywhere(const core::PointerEvent& p) override;

 private:
  int pointer_ = -1;
};

void registerThemeButton(core::KindRegistry& kinds);

}  // namespace velmo::shop

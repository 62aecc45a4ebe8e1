#pragma once
// The for-you panel over the keyboard screen: its backdrop (which freezes the main-screen set, keeps
// touches from it and makes the hand hint, the tile builder and the animation trigger), the tile
// builder `o_senin_icin_ikon` that lays out the strip, the title plate and the back button that
// removes every object of the panel and wakes the keyboard screen again.

#include <span>
#include <string_view>

#include "app/context.hpp"
#include "platform/core/kind.hpp"
#include "shop/strip.hpp"

namespace velmo::shop {

// The panel's own kinds, all removed by its back button (the scroller with them).
std::span<const std::string_view> forYouPanelKinds();

// A tile that opens a sub-panel (rhythm pack shop, themes, lessons) first removes the strip: every
// object of the panel but the balance display, the hand hint and its backing; the main-screen set stays
// frozen. A sub-panel's back control returns by building the panel again, without the hand hint.
void leaveForSubPanel(core::World& world);
void returnFromSubPanel(core::World& world);

class PanelBackdrop : public app::Object {
 public:
  void onCreate() override;
};

class TileBuilder : public StripObject {
 public:
  void onCreate() override;
};

class TitlePlate : public StripObject {
 public:
  void onStep() override;
};

class PanelBackButton : public StripButton {
 public:
  void onStep() override;

 protected:
  void onTap() override;
};

void registerForYouPanel(core::KindRegistry& kinds);

}  // namespace velmo::shop

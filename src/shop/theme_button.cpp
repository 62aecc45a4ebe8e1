/*
 * Runs the keyboard screen's theme button, from its picture by language to opening the theme
 * panel.
 */
#include "shop/theme_button.hpp"

#include "app/ad_points.hpp"
#include "app/main_screen_set.hpp"
#include "shop/for_you_button.hpp"
#include "shop/shop_names.hpp"
#include "shop/theme_names.hpp"

namespace velmo::shop {

// The kind has no row in the strip table, so it never starts shrunk and needs no growth step here.
void ThemeButton::onStep() {
  setPicture(g().dil == 0 ? "tema_dugme" : "tema_dugme_ing");
}

void ThemeButton::onTap() {
  core::World& w = world();
  stopRhythmSection(w);
  app::passAdPoint(context(), services(), services::AdKind::Interstitial);
  app::deactivateMainScreenSet(w);
  w.create(kThemeBackdrop, 0, 0);
  w.create(kBalanceDisplay, 601, 48);
}

void registerThemeButton(core::KindRegistry& kinds) {
  kinds.add<ThemeButton>("o_tema_dugme").picture("tema_dugme");
}

}  // namespace velmo::shop

/*
 * Registers the shop's object kinds by handing one KindRegistry to each feature's register
 * function in turn. Kinds are looked up by name at run time, so dropping a call still compiles,
 * but that feature's names no longer resolve.
 */
#include "shop/shop_kinds.hpp"

#include "shop/anime_tile.hpp"
#include "shop/balance_display.hpp"
#include "shop/earn_tiles.hpp"
#include "shop/for_you_button.hpp"
#include "shop/for_you_panel.hpp"
#include "shop/lessons_tile.hpp"
#include "shop/level_keeper.hpp"
#include "shop/pack_shop.hpp"
#include "shop/panel_hints.hpp"
#include "shop/promo_tile.hpp"
#include "shop/set_tiles.hpp"
#include "shop/social_row.hpp"
#include "shop/theme_button.hpp"
#include "shop/theme_panel.hpp"
#include "shop/theme_previews.hpp"
#include "shop/visit_tiles.hpp"

namespace velmo::shop {

void registerShopKinds(core::KindRegistry& kinds) {
  registerLevelKeeper(kinds);
  registerBalanceDisplay(kinds);
  registerForYouButton(kinds);
  registerForYouPanel(kinds);
  registerPanelHints(kinds);
  registerPromoTile(kinds);
  registerEarnTiles(kinds);
  // Also adds the theme tiles, through registerThemeTiles, so they have no line of their own here.
  registerThemePanel(kinds);
  registerThemePreviews(kinds);
  registerThemeButton(kinds);
  registerAnimeTile(kinds);
  registerPackShop(kinds);
  registerSetTiles(kinds);
  registerLessonsTile(kinds);
  registerVisitTiles(kinds);
  registerSocialRow(kinds);
}

}  // namespace velmo::shop

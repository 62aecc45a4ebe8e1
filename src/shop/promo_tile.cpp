/*
 * Draws the promo tile as two objects: the tile takes the tap and writes the caption, while a
 * separate picture object at the same spot does its own small pop-in and follows the language.
 */
#include "shop/promo_tile.hpp"

#include <algorithm>

#include "app/language.hpp"
#include "app/links.hpp"

namespace velmo::shop {

void PromoTile::onCreate() {
  StripButton::onCreate();
  world().create("o_org_reklam_on", x, y);
}

void PromoTile::onDrawOverlay(gfx::Canvas& canvas) {
  canvas.setAlign(gfx::HAlign::Center, gfx::VAlign::Top);
  canvas.text(x - 6, y + 62, g().dil == 0 ? "GOSTER" : "SHOW ME");
}

void PromoTile::onTap() {
  app::openLink(services(), kPromoLink);
}

void PromoPicture::onCreate() {
  xscale = yscale = 0.8;
}

void PromoPicture::onStep() {
  // Starting from 0.8, two frames of 0.1 reach 1, and the cap holds it there.
  xscale = yscale = std::min(1.0, xscale + 0.1);
  setPicture(app::byLanguage(g().dil, "org_reklam_on_tr", "org_reklam_on_ing", "org_reklam_on_ar"));
}

void registerPromoTile(core::KindRegistry& kinds) {
  kinds.add<PromoTile>("o_org_reklam_kare").picture("org_reklam_kare").depth(-1111118);
  kinds.add<PromoPicture>("o_org_reklam_on").picture("org_reklam_on_tr").depth(-1111119);
}

}  // namespace velmo::shop

#include "shop/level_keeper.hpp"

#include "app/points.hpp"
#include "app/saved_counts.hpp"
#include "app/visits.hpp"
#include "shop/shop_names.hpp"

namespace velmo::shop {
void LevelKeeper::onCreate() {
  if (!services().settings) return;  // a screen built without settings files counts nothing
  app::loadLevel(g(), settings());
  app::loadPoints(context(), settings());
  setTimer(0, app::kVisitDelay);
}

void LevelKeeper::onStep() {
  g().levelt = app::cappedLevel(g().levelt);
  g().vpara = app::wholeBalance(g().vpara);
}

void LevelKeeper::onTimer(int) {
  app::countRewardedVisit(context(), settings());
}

void LevelKeeper::onDrawOverlay(gfx::Canvas& canvas) {
  const core::Instance* plate = world().first(kKeyboardNameplate);
  if (!world().exists(kTitleBadge) || !plate) return;
  // Where the nameplate stands at (722, 55), the level is drawn right-aligned at x 770 and the balance
  // centred at x 710, above it. The badge stands in the top row here, with no room above it, so the
  // two keep their places across the plate and sit along its top edge.
  const double levelX = plate->x + 48, balanceX = plate->x - 12, top = 2;
  canvas.setFont("font16");
  canvas.setAlign(gfx::HAlign::Right, gfx::VAlign::Top);
  canvas.text(levelX, top, app::wholeText(g().levelt));
  const bool fourDigits = g().vpara > 999;
  canvas.setFont(fourDigits ? "font17" : "font16");
  canvas.setColour(kYellow);
  canvas.setAlign(gfx::HAlign::Center, gfx::VAlign::Top);
  canvas.text(balanceX, fourDigits ? top + 2 : top, app::wholeText(g().vpara));
}

void registerLevelKeeper(core::KindRegistry& kinds) {
  kinds.add<LevelKeeper>("level_sistemi");
}

}  // namespace velmo::shop

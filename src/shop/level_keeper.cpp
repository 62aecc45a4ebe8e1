#include "shop/level_keeper.hpp"

#include "app/language.hpp"
#include "app/points.hpp"
#include "app/saved_counts.hpp"
#include "app/visits.hpp"
#include "shop/shop_names.hpp"

namespace velmo::shop {
namespace {

// The plate `puan_plakasi` (52 x 36): the points on its upper row, the level on its lower one.
constexpr double kPlateWidth = 52, kLabelX = 4, kBalanceCentre = 32, kPointsRow = 2, kLevelRow = 18;

}  // namespace

void LevelKeeper::onCreate() {
  plate_ = world().pictures().find("puan_plakasi");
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
  if (!world().exists(kTitleBadge)) return;
  // The keeper stands at its plate's top left corner, in the top row. Each number follows a word that
  // says what it is: a star for the points (yellow, as the points are everywhere) and the level's
  // short name. The balance keeps its font rule: smaller once it has four digits.
  canvas.sprite(plate_, 0, x, y);
  canvas.setFont("font17");
  canvas.setAlign(gfx::HAlign::Left, gfx::VAlign::Top);
  canvas.setColour(kYellow);
  canvas.text(x + kLabelX, y + kPointsRow + 1, "\u2605");
  canvas.setColour(gfx::kWhite);
  canvas.text(x + kLabelX, y + kLevelRow + 1, app::byLanguage(g().dil, "SV", "LV"));
  canvas.setFont("font16");
  canvas.setAlign(gfx::HAlign::Right, gfx::VAlign::Top);
  canvas.text(x + kPlateWidth - kLabelX, y + kLevelRow, app::wholeText(g().levelt));
  const bool fourDigits = g().vpara > 999;
  canvas.setFont(fourDigits ? "font17" : "font16");
  canvas.setColour(kYellow);
  canvas.setAlign(gfx::HAlign::Center, gfx::VAlign::Top);
  canvas.text(x + kBalanceCentre, y + kPointsRow + (fourDigits ? 2 : 0), app::wholeText(g().vpara));
}

void registerLevelKeeper(core::KindRegistry& kinds) {
  kinds.add<LevelKeeper>("level_sistemi");
}

}  // namespace velmo::shop

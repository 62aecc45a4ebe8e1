#include "shop/level_keeper.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/points.hpp"
#include "app/visits.hpp"
#include "shop/shop_names.hpp"

namespace velmo::shop {
namespace {

constexpr double kLevelReward = 50;

std::string whole(double value) {
  return std::to_string(static_cast<long long>(std::floor(value)));
}

}  // namespace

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
  if (app::countVisit(g(), settings())) g().vpara = app::wholeBalance(g().vpara + kLevelReward);
  app::saveBalance(context(), settings());
}

void LevelKeeper::onDrawOverlay(gfx::Canvas& canvas) {
  if (!world().exists(kTitleBadge)) return;
  canvas.setFont("font16");
  canvas.setAlign(gfx::HAlign::Right, gfx::VAlign::Top);
  canvas.text(770, 18, whole(g().levelt));
  const bool fourDigits = g().vpara > 999;
  canvas.setFont(fourDigits ? "font17" : "font16");
  canvas.setColour(kYellow);
  canvas.setAlign(gfx::HAlign::Center, gfx::VAlign::Top);
  canvas.text(710, fourDigits ? 20 : 18, whole(g().vpara));
}

void registerLevelKeeper(core::KindRegistry& kinds) {
  kinds.add<LevelKeeper>("level_sistemi");
}

}  // namespace velmo::shop

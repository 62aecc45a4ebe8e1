#include "shop/level_keeper.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/points.hpp"
#include "shop/shop_names.hpp"

namespace velmo::shop {
namespace {

constexpr const char* kLevelFile = "levels.ini";
constexpr const char* kVisitFile = "atlats.ini";
constexpr const char* kSection = "Score";
constexpr const char* kKey = "Score2";
constexpr double kTopLevel = 99;
constexpr int kVisitDelay = 20;
constexpr double kVisitsPerLevel = 5;
constexpr double kLevelReward = 50;

double levelWithinRange(double level) {
  return level >= 0 ? std::min(level, kTopLevel) : 0;
}

std::string whole(double value) {
  return std::to_string(static_cast<long long>(std::floor(value)));
}

}  // namespace

double visitCounterWithinRange(double stored) {
  if (!(stored >= 0)) return 0;
  return std::min(std::floor(stored), kVisitsPerLevel - 1);
}

void LevelKeeper::onCreate() {
  if (!services().settings) return;  // a screen built without settings files counts nothing
  g().levelt = levelWithinRange(settings().readReal(kLevelFile, kSection, kKey));
  g().atlat = visitCounterWithinRange(settings().readReal(kVisitFile, kSection, kKey));
  app::loadPoints(context(), settings());
  setTimer(0, kVisitDelay);
}

void LevelKeeper::onStep() {
  g().levelt = levelWithinRange(g().levelt);
  g().vpara = app::wholeBalance(g().vpara);
}

void LevelKeeper::onTimer(int) {
  g().atlat = visitCounterWithinRange(g().atlat) + 1;
  const bool levelUp = g().atlat == kVisitsPerLevel;
  if (levelUp) {
    g().atlat = 0;
    g().levelt = levelWithinRange(g().levelt + 1);
    g().vpara = app::wholeBalance(g().vpara + kLevelReward);
  }
  settings().writeReal(kLevelFile, kSection, kKey, g().levelt);
  settings().writeReal(kVisitFile, kSection, kKey, g().atlat);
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

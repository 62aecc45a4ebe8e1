/*
 * Loads the level when a name screen starts, then caps it and wakes the earned title buttons every
 * frame; a timer counts the visit.
 */
#include "shell/level_counter.hpp"

#include "app/visits.hpp"

namespace velmo::shell {
namespace {

struct LevelTitle {
  double atLeast;
  const char* button;
};
constexpr LevelTitle kLevelTitles[] = {
    {15, "o_en_hzili"}, {20, "o_fazla_iyim"}, {50, "o_org_ustasi"}, {98, "o_tamam_gorev"}};

}  // namespace

void NameScreenLevels::onCreate() {
  app::loadLevel(g(), settings());
  setTimer(0, app::kVisitDelay);
}

void NameScreenLevels::onStep() {
  g().levelt = app::cappedLevel(g().levelt);
  // The thresholds add up instead of excluding one another: level 50 wakes the first three
  // buttons, 98 all four.
  for (const LevelTitle& t : kLevelTitles)
    if (g().levelt >= t.atLeast) world().activateAll(t.button);
}

void NameScreenLevels::onTimer(int) {
  app::countVisit(g(), settings());
}

void registerNameScreenLevels(core::KindRegistry& kinds) {
  kinds.add<NameScreenLevels>("level_sistemi_isimlik");
}

}  // namespace velmo::shell

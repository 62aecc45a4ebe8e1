#include "shell/level_counter.hpp"

#include <algorithm>

#include "shell/name_screen_names.hpp"

namespace velmo::shell {
namespace {

constexpr double kTopLevel = 99;
constexpr int kVisitDelay = 20;
constexpr double kVisitsPerLevel = 5;

struct LevelTitle {
  double atLeast;
  const char* button;
};
constexpr LevelTitle kLevelTitles[] = {
    {15, "o_en_hzili"}, {20, "o_fazla_iyim"}, {50, "o_org_ustasi"}, {98, "o_tamam_gorev"}};

// The level as the counter keeps it: 0..99, and 0 for a file that holds no number (nan).
double levelWithinRange(double level) {
  return level >= 0 ? std::min(level, kTopLevel) : 0;
}

}  // namespace

void NameScreenLevels::onCreate() {
  g().levelt = levelWithinRange(settings().readReal(kLevelFile, kScoreSection, kScoreKey));
  g().atlat = settings().readReal(kVisitFile, kScoreSection, kScoreKey);
  setTimer(0, kVisitDelay);
}

void NameScreenLevels::onStep() {
  g().levelt = levelWithinRange(g().levelt);
  for (const LevelTitle& t : kLevelTitles)
    if (g().levelt >= t.atLeast) world().activateAll(t.button);
}

void NameScreenLevels::onTimer(int) {
  g().atlat += 1;
  // Only a count that lands on exactly five completes a level, as the other counters do.
  if (g().atlat == kVisitsPerLevel) {
    g().atlat = 0;
    g().levelt = levelWithinRange(g().levelt + 1);
  }
  settings().writeReal(kLevelFile, kScoreSection, kScoreKey, g().levelt);
  settings().writeReal(kVisitFile, kScoreSection, kScoreKey, g().atlat);
}

void registerNameScreenLevels(core::KindRegistry& kinds) {
  kinds.add<NameScreenLevels>("level_sistemi_isimlik");
}

}  // namespace velmo::shell

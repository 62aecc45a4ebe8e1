#include "app/visits.hpp"

#include <algorithm>

#include "app/saved_counts.hpp"

namespace velmo::app {
namespace {

constexpr const char* kLevelFile = "levels.ini";
constexpr const char* kVisitFile = "atlats.ini";
constexpr const char* kSection = "Score";
constexpr const char* kKey = "Score2";
constexpr double kVisitsPerLevel = 5;

double cappedCounter(double counter) {
  return std::clamp(counter, 0.0, kVisitsPerLevel - 1);
}

}  // namespace

double cappedLevel(double level) {
  return level >= 0 ? std::min(level, kTopLevel) : 0;
}

void loadLevel(Globals& g, const services::Settings& settings) {
  g.levelt = cappedLevel(readCount(settings, kLevelFile, kSection, kKey));
  g.atlat = cappedCounter(readCount(settings, kVisitFile, kSection, kKey));
}

bool countVisit(Globals& g, services::Settings& settings) {
  g.atlat = cappedCounter(g.atlat) + 1;
  if (g.atlat < kVisitsPerLevel) {
    saveLevel(g, settings, true);
    return false;
  }
  // The counter's reset is the level's "paid" flag: saved first, and the level rises only once it is,
  // so a crash or a failed write costs this level rather than granting it twice.
  g.atlat = 0;
  if (!settings.writeReal(kVisitFile, kSection, kKey, g.atlat)) return false;
  g.levelt = cappedLevel(g.levelt + 1);
  saveLevel(g, settings, false);
  return true;
}

void saveLevel(Globals& g, services::Settings& settings, bool counter) {
  g.levelt = cappedLevel(g.levelt);
  if (counter) settings.writeReal(kVisitFile, kSection, kKey, cappedCounter(g.atlat));
  settings.writeReal(kLevelFile, kSection, kKey, g.levelt);
}

}  // namespace velmo::app

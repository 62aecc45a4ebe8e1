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
  bool level = g.atlat >= kVisitsPerLevel;
  if (level) {
    g.atlat = 0;
    g.levelt = cappedLevel(g.levelt + 1);
  }
  saveLevel(g, settings, true);
  return level;
}

void saveLevel(Globals& g, services::Settings& settings, bool counter) {
  g.levelt = cappedLevel(g.levelt);
  settings.writeReal(kLevelFile, kSection, kKey, g.levelt);
  if (counter) settings.writeReal(kVisitFile, kSection, kKey, cappedCounter(g.atlat));
}

}  // namespace velmo::app

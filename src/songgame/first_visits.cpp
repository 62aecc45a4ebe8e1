/*
 * Remembers which song rooms were entered before and pays for the first entry. Both functions
 * reach a song's flag through the member pointer in its row, and its file entry through visitKey.
 */
#include "songgame/first_visits.hpp"

#include "app/points.hpp"
#include "app/saved_counts.hpp"

namespace velmo::songgame {
namespace {

constexpr const char* kFile = "qders_x.ini";
constexpr const char* kSection = "Score";

}  // namespace

void loadFirstVisits(app::Globals& g, const services::Settings& settings) {
  // A count of 0 leaves the flag as it stands.
  for (const SongRow& s : songRows())
    if (app::readCount(settings, kFile, kSection, s.visitKey) > 0) g.*s.firstVisit = 1;
}

void countFirstVisit(app::Context& context, services::Settings& settings, const SongRow& song) {
  double& flag = context.globals.*song.firstVisit;
  if (flag == 0)
    app::earnOnce(context, settings, kFirstVisitReward, flag, kFile, kSection, song.visitKey);
  else
    settings.writeReal(kFile, kSection, song.visitKey, flag);
}

}  // namespace velmo::songgame

/*
 * Finds a rate by exact comparison, so 2.5 or 6 matches no row.
 */
#include "rhythm/players/tempo_table.hpp"

namespace velmo::rhythm {

bool tempoRate(double step, double& rate) {
  for (const TempoStep& t : kTempoSteps)
    if (step == t.step) {
      rate = t.rate;
      return true;
    }
  return false;
}

}  // namespace velmo::rhythm

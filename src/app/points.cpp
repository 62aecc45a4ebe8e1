#include "app/points.hpp"

#include <algorithm>
#include <cmath>

namespace velmo::app {

void earnPoints(Context& context, services::Settings& settings, double amount) {
  Globals& g = context.globals;
  if (!context.balanceLoaded) {
    double stored = settings.readReal("vmoney.ini", "score", "score2");
    g.vpara = std::isfinite(stored) ? std::clamp(stored, 0.0, kMaxBalance) : 0;
    context.balanceLoaded = true;
  }
  g.vpara = std::min(g.vpara + amount, kMaxBalance);
  settings.writeReal("vmoney.ini", "score", "score2", g.vpara);
}

}  // namespace velmo::app

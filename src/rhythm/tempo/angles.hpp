#pragma once
// Directions in degrees: 0 to the right, growing counterclockwise on a screen whose y grows downward.

#include <cmath>
#include <numbers>

namespace velmo::rhythm {

// From (x1, y1) to (x2, y2), in [0, 360).
inline double pointDirection(double x1, double y1, double x2, double y2) {
  double d = std::atan2(-(y2 - y1), x2 - x1) * 180 / std::numbers::pi;
  return d < 0 ? d + 360 : d;
}

}  // namespace velmo::rhythm

/*
 * Measures a polyline and moves a PathState along it frame by frame: advancePath adds the speed,
 * applies the end rule when the distance leaves 0 to length, then asks Path::at for the point and
 * shifts it to the anchor.
 */
#include "platform/core/path.hpp"

#include <cmath>

namespace velmo::core {

double Path::length() const {
  double total = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    total += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
  return total;
}

Point Path::at(double distance) const {
  if (points.empty()) return {};
  if (distance <= 0) return points.front();
  for (std::size_t i = 1; i < points.size(); ++i) {
    double seg = std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    // Zero-length segments from repeated points are passed over, which also avoids a division by
    // zero.
    if (distance <= seg && seg > 0) {
      double t = distance / seg;
      return {points[i - 1].x + (points[i].x - points[i - 1].x) * t,
              points[i - 1].y + (points[i].y - points[i - 1].y) * t};
    }
    distance -= seg;
  }
  return points.back();
}

Point advancePath(PathState& s) {
  const Path& path = *s.path;
  double length = path.length();
  s.distance += s.speed;
  if (length <= 0) {
    s.distance = 0;
  } else if (s.distance > length || s.distance < 0) {
    bool pastEnd = s.distance > length;
    switch (s.end) {
      case PathEnd::Stop:
        s.distance = pastEnd ? length : 0;
        break;
      case PathEnd::Restart:
        // fmod keeps the sign, hence the correction below: with length 100, 105 wraps to 5 and -5
        // to 95.
        s.distance = std::fmod(s.distance, length);
        if (s.distance < 0) s.distance += length;
        break;
      case PathEnd::Reverse:
        // Bounce off the end by the distance overshot.
        s.distance = pastEnd ? 2 * length - s.distance : -s.distance;
        s.speed = -s.speed;
        break;
    }
  }
  Point p = path.at(s.distance);
  Point first = path.points.empty() ? Point{} : path.points.front();
  Point out{s.anchor.x + p.x - first.x, s.anchor.y + p.y - first.y};
  // This may free the Path behind `path`, so nothing may read it afterwards.
  if (s.end == PathEnd::Stop && (s.distance >= length || s.distance <= 0) && s.speed != 0) s.path.reset();
  return out;
}

}  // namespace velmo::core

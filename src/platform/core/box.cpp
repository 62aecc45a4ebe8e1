#include "platform/core/box.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmo::core {

Box makeBox(double x, double y, double width, double height, double originX, double originY, double xscale,
            double yscale, double angleDegrees) {
  Box b;
  if (width <= 0 || height <= 0 || xscale == 0 || yscale == 0) return b;
  b.valid = true;
  // Local rectangle relative to the origin, before turning: [-ox, w - ox] x [-oy, h - oy], scaled.
  double lx1 = -originX * xscale, lx2 = (width - originX) * xscale;
  double ly1 = -originY * yscale, ly2 = (height - originY) * yscale;
  double cx = (lx1 + lx2) / 2, cy = (ly1 + ly2) / 2;
  b.halfW = std::abs(lx2 - lx1) / 2;
  b.halfH = std::abs(ly2 - ly1) / 2;
  if (angleDegrees != 0) {  // most pictures stand upright: spare them the trigonometry
    double a = angleDegrees * std::numbers::pi / 180.0;
    b.cosA = std::cos(a);
    b.sinA = std::sin(a);
  }
  // Counterclockwise on a screen whose y grows downward: local (lx, ly) -> (lx cos + ly sin, -lx sin + ly
  // cos).
  b.centre = {x + cx * b.cosA + cy * b.sinA, y - cx * b.sinA + cy * b.cosA};
  return b;
}

bool Box::contains(Point p) const {
  if (!valid) return false;
  double dx = p.x - centre.x, dy = p.y - centre.y;
  double u = dx * cosA - dy * sinA;  // onto the local x axis
  double v = dx * sinA + dy * cosA;  // onto the local y axis
  // Left and top edges belong to the box, right and bottom do not (rectangles tile without gaps).
  return u >= -halfW && u < halfW && v >= -halfH && v < halfH;
}

std::array<Point, 4> Box::corners() const {
  std::array<Point, 4> out;
  const double su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
  for (int i = 0; i < 4; ++i) {
    double lx = su[i] * halfW, ly = sv[i] * halfH;
    out[static_cast<std::size_t>(i)] = {centre.x + lx * cosA + ly * sinA, centre.y - lx * sinA + ly * cosA};
  }
  return out;
}

bool Box::overlaps(const Box& o) const {
  if (!valid || !o.valid) return false;
  // Separating axis test over the two rectangles' four axes.
  const Point axes[4] = {{cosA, -sinA}, {sinA, cosA}, {o.cosA, -o.sinA}, {o.sinA, o.cosA}};
  auto ca = corners(), cb = o.corners();
  for (const auto& ax : axes) {
    double minA = 1e300, maxA = -1e300, minB = 1e300, maxB = -1e300;
    for (const auto& p : ca) {
      double d = p.x * ax.x + p.y * ax.y;
      minA = std::min(minA, d);
      maxA = std::max(maxA, d);
    }
    for (const auto& p : cb) {
      double d = p.x * ax.x + p.y * ax.y;
      minB = std::min(minB, d);
      maxB = std::max(maxB, d);
    }
    // Touching edges do not overlap.
    if (maxA <= minB || maxB <= minA) return false;
  }
  return true;
}

Box::Bounds Box::bounds() const {
  // Half the extent along each screen axis of a rectangle turned by the angle.
  double ex = std::abs(halfW * cosA) + std::abs(halfH * sinA);
  double ey = std::abs(halfW * sinA) + std::abs(halfH * cosA);
  return {centre.x - ex, centre.y - ey, centre.x + ex, centre.y + ey};
}

}  // namespace velmo::core

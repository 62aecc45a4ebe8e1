#pragma once
// The touch and collision area of an instance: its picture's rectangle placed at the instance's
// position, origin and scale, turned by its angle.

#include <array>

namespace velmo::core {

struct Point {
  double x = 0, y = 0;
};

struct Box {
  bool valid = false;  // no picture, or a scale of 0: nothing to touch or hit
  Point centre;        // of the rectangle, in layer coordinates
  double halfW = 0, halfH = 0;
  double cosA = 1, sinA = 0;  // the rectangle's axes: u = (cosA, -sinA), v = (sinA, cosA)

  bool contains(Point p) const;
  bool overlaps(const Box& other) const;
  std::array<Point, 4> corners() const;
  // The axis-aligned bounds of the rectangle.
  struct Bounds {
    double left, top, right, bottom;
  };
  Bounds bounds() const;
};

// width/height/origin from the picture; angle in degrees, counterclockwise on screen.
Box makeBox(double x, double y, double width, double height, double originX, double originY, double xscale,
            double yscale, double angleDegrees);

}  // namespace velmo::core

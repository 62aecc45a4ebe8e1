#pragma once
// Paths: a list of points that an instance follows at a speed, placed so that the path's first
// point lies where the instance stood when it started.

#include <memory>
#include <vector>

#include "platform/core/box.hpp"

namespace velmo::core {

struct Path {
  std::vector<Point> points;
  double length() const;
  // The point at a distance along the path, clamped to its ends.
  Point at(double distance) const;
};

enum class PathEnd { Stop, Restart, Reverse };

// Where an instance is on its path.
struct PathState {
  std::shared_ptr<const Path> path;
  double distance = 0;  // along the path from its first point
  double speed = 0;     // pixels per frame, negative runs backwards
  PathEnd end = PathEnd::Stop;
  Point anchor;  // where the path's first point lies in the layer
  bool active() const { return path != nullptr; }
};

// Advances a path by one frame and returns the new position. Clears `state.path` when a path that
// stops at its end has reached it.
Point advancePath(PathState& state);

}  // namespace velmo::core

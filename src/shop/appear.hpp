#pragma once
// The appear animation of the theme panel and its previews: from scale 0, after a delay counted from
// creation, the scale grows by a step a frame until exactly 1 (on both axes, or the width only).

#include <algorithm>

#include "platform/core/instance.hpp"

namespace velmo::shop {

struct Appear {
  int delay = 0;
  double step = 0.2;
  bool widthOnly = false;
  int age = 0;

  void start(core::Instance& i) const {
    i.xscale = 0;
    if (!widthOnly) i.yscale = 0;
  }
  void advance(core::Instance& i) {
    if (++age <= delay) return;
    i.xscale = std::min(1.0, i.xscale + step);
    if (!widthOnly) i.yscale = i.xscale;
  }
  static bool done(const core::Instance& i) { return i.xscale >= 1; }
};

}  // namespace velmo::shop

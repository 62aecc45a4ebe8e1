#pragma once
// Decorations that only drift, grow, brighten or fade by fixed steps, one kind per row of a table:
// start values, what changes every frame, and when the decoration removes itself. The cloud
// `o_bulut1` also restarts its screen when key code 82 is pressed (a hardware key: no layout registers
// it), for as long as it exists, long after it has drifted out of view.

#include <span>

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

struct DriftRow {
  const char* kind;
  const char* picture;
  double depth;
  // At creation; a negative scale or alpha keeps the kind's default (1).
  double speed, direction;
  double xscale, yscale, alpha, frameSpeed;
  // Every frame.
  double dAlpha, dXscale, dYscale, dx, dy;
  // The end: removed this many frames after creation (0: never), or once wholly off screen.
  int removeAfter;
  bool removeOutside;
  bool restartsOnKey;
};

std::span<const DriftRow> driftRows();

class DriftDecoration : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int) override { destroy(); }
  void onOutside() override;
  void onKeyPress(int code) override;

 private:
  const DriftRow& spec() const;
};

void registerDriftDecorations(core::KindRegistry& kinds);

}  // namespace velmo::shell

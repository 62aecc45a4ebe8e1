/*
 * Runs each decoration from one constant table: registration gives a kind its index, and `spec()`
 * fetches the row by it at each event. Creation copies the start values and may set the removal
 * timer, each step adds the row's changes, and the row's flags decide whether leaving the screen
 * or the restart key does anything. The class adds no fields of its own, so another decoration of
 * this sort needs a row and no code.
 */
#include "shell/drifting_decorations.hpp"

namespace velmo::shell {
namespace {

constexpr double kRight = 0, kUp = 90, kLeft = 180, kDown = 270;
// Negative, so that 0 stays usable as a start value: `o_pempelik` begins at opacity 0.
constexpr double kKeep = -1;
constexpr int kRestartKey = 82;

// kind, picture, depth | speed, direction, xscale, yscale, alpha, frame speed |
// alpha, xscale, yscale, x, y a frame | remove after, remove outside, restart key
constexpr DriftRow kRows[] = {
    {"agagi_git", "agagi_git", 20, 20, kDown, kKeep, kKeep, kKeep, 1, 0, 0, 0, 0, 0, 200, false, false},
    // The sweep of light that crosses a screen once: it moves right and is gone past the edge.
    {"efek_2", "efek_2", 20, 4, kRight, kKeep, kKeep, kKeep, 1, 0, 0, 0, 0, 0, 0, true, false},
    {"efek_kucuk", "efek_kucuk", 30, 0, 0, 0.4, kKeep, 0, 0.01, 0.1, 0.0001, 0, 0, 0, 0, false, false},
    {"enyuk", "enyuk", 30, 0, 0, kKeep, kKeep, kKeep, 0.01, 0, 0, 0, 0, 0, 0, false, false},
    {"karartim_2", "karartim_2", -50, 0, 0, kKeep, kKeep, 1, 1, -0.05, 0, 0, 0, 0, 0, false, false},
    {"o_bulut1", "bulut1", 40, 5, kRight, kKeep, kKeep, kKeep, 1, 0, 0, 0, 0, 0, 0, false, true},
    {"o_bulut2", "bulut2", 40, 5, kLeft, kKeep, kKeep, kKeep, 1, 0, 0, 0, 0, 0, 0, false, false},
    {"o_efe_1", "efe_1", 30, 0, 0, 1, 1, kKeep, 1, 0, 0.002, 0.002, 0, 0, 0, false, false},
    {"o_efe_2", "efe_2", 30, 0, 0, 0.5, 0.5, kKeep, 1, 0, 0.008, 0.008, -1, 0, 0, false, false},
    {"o_efe_3", "efe_3", 30, 0, 0, 0.5, 0.5, kKeep, 1, 0, 0.005, 0.005, -1, -0.5, 0, false, false},
    {"o_efe_4", "efe_4", 30, 0, 0, 0.5, 0.5, kKeep, 1, 0, 0.01, 0.01, 1.3, 0, 0, false, false},
    {"o_nokta", "nokta", 20, 2, kUp, kKeep, kKeep, kKeep, 1, -0.01, 0, 0, 0, 0, 100, false, false},
    {"o_pempelik", "pempelik", 35, 0, 0, kKeep, kKeep, 0, 1, 0.01, 0, 0, 0, 0, 0, false, false},
    {"ocik_efek_maci", "ocik_efek_maci", 30, 0, 0, 0.7, kKeep, 0, 0.01, 0.1, 0.001, 0, 0, 0, 0, false, false},
};

}  // namespace

std::span<const DriftRow> driftRows() {
  return kRows;
}

const DriftRow& DriftDecoration::spec() const {
  return kRows[row()];
}

void DriftDecoration::onCreate() {
  const DriftRow& r = spec();
  speed = r.speed;
  direction = r.direction;
  if (r.xscale >= 0) xscale = r.xscale;
  if (r.yscale >= 0) yscale = r.yscale;
  if (r.alpha >= 0) alpha = r.alpha;
  frameSpeed = r.frameSpeed;
  // The timer serves removal alone. `o_nokta` loses 0.01 a frame, so its 100 frames end about when
  // its opacity reaches 0.
  if (r.removeAfter > 0) setTimer(0, r.removeAfter);
}

// No limit is applied here: `karartim_2` falls from opacity 1 to 0 in 20 steps, then goes on below
// 0 and stays in existence. The rows that use dx or dy have speed 0.
void DriftDecoration::onStep() {
  const DriftRow& r = spec();
  alpha += r.dAlpha;
  xscale += r.dXscale;
  yscale += r.dYscale;
  x += r.dx;
  y += r.dy;
}

void DriftDecoration::onOutside() {
  if (spec().removeOutside) destroy();
}

void DriftDecoration::onKeyPress(int code) {
  if (code == kRestartKey && spec().restartsOnKey) world().restartScreen();
}

void registerDriftDecorations(core::KindRegistry& kinds) {
  // Rows can be reordered freely, since the index given here is the one `spec()` looks up.
  for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i)
    kinds.add<DriftDecoration>(kRows[i].kind, i).picture(kRows[i].picture).depth(kRows[i].depth);
}

}  // namespace velmo::shell

/*
 * Drives opacity, motion and depth from one-shot timers and two shared globals, `ucal` and
 * `kararti_ac`, which act on every glow of their kind at once.
 */
#include "shell/timed_glows.hpp"

#include <algorithm>

namespace velmo::shell {
namespace {

constexpr double kFrontOfAll = -99999999;
// The edge glow's own motion and animation until it settles.
constexpr double kEdgeSpeed = 2;
constexpr double kEdgeFrameSpeed = 0.25;

}  // namespace

void LateGlow::onCreate() {
  alpha = 0;
  setTimer(0, 90);
}

void LateGlow::onStep() {
  if (started_) alpha = std::min(alpha + 0.05, 1.0);
}

void EdgeGlow::onCreate() {
  alpha = 0;
  speed = kEdgeSpeed;
  direction = 0;
  frameSpeed = kEdgeFrameSpeed;
  setTimer(0, 25);
}

void EdgeGlow::onTimer(int) {
  speed = 0;
  frameSpeed = 0;
}

void PinkGlow::onCreate() {
  alpha = 0;
  g().ucal = 0;
  // By frame 70 the opacity has climbed to about 2.1 (70 x 0.03), so at 0.02 a frame the fade
  // needs some 55 frames to come back to 1 and 50 more to reach 0.
  setTimer(0, 70);
}

void PinkGlow::onStep() {
  if (g().ucal == 0) alpha += 0.03;
  if (g().ucal == 1) alpha -= 0.02;
}

void Darkening::onCreate() {
  alpha = 0;
  // Cleared so that a 1 left from earlier does not darken a new overlay at once.
  g().kararti_ac = 0;
}

void Darkening::onStep() {
  if (g().kararti_ac != 1) return;
  alpha += 0.05;
  depth = kFrontOfAll;
}

void registerTimedGlows(core::KindRegistry& kinds) {
  kinds.add<LateGlow>("o_efek_ii").picture("efek_ii").depth(30);
  kinds.add<FadingBar>("o_rgb_cubuk").picture("rgb_cubuk").depth(30);
  kinds.add<EdgeGlow>("o_kenar_eekt").picture("kenar_eekt").depth(30);
  kinds.add<PinkGlow>("o_pembeliks").picture("pembeliks").depth(35);
  kinds.add<Darkening>("o_kararti").picture("kararti").depth(-1000);
}

}  // namespace velmo::shell

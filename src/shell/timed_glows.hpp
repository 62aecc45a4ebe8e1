#pragma once
// Glows and overlays whose timers change what they do.
//   o_efek_ii      invisible, then from frame 90 brightens by 0.05 a frame, held at 1
//   o_rgb_cubuk    fades by 0.01 a frame from frame 80
//   o_kenar_eekt   slides right at 2 px a frame, brightening 0.05 a frame without end; at frame 25 it
//                  stops, and its animation stops on the sub-image it shows then
//   o_pembeliks    the pink glow: brightens 0.03 a frame while `ucal` is 0, fades 0.02 a frame while it
//                  is 1; every new glow sets `ucal` to 0, the first one to reach frame 70 sets it to 1
//   o_kararti      the darkening overlay: clears `kararti_ac`; while something sets it to 1 it darkens
//                  by 0.05 a frame in front of everything

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class LateGlow : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int) override { started_ = true; }

 private:
  bool started_ = false;
};

class FadingBar : public app::Object {
 public:
  void onCreate() override { setTimer(0, 80); }
  void onStep() override {
    if (fading_) alpha -= 0.01;
  }
  void onTimer(int) override { fading_ = true; }

 private:
  bool fading_ = false;
};

class EdgeGlow : public app::Object {
 public:
  void onCreate() override;
  void onStep() override { alpha += 0.05; }
  void onTimer(int) override;
};

class PinkGlow : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int) override { g().ucal = 1; }
};

class Darkening : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
};

void registerTimedGlows(core::KindRegistry& kinds);

}  // namespace velmo::shell

/*
 * Runs two lights on the same three states, fading in, fading out and off, each light with its own
 * global. Touches set the back light's state, while two alternating timers set the shine's. The
 * step handlers move alpha to suit the state and switch to off once a fade out passes below 0.
 */
#include "rhythm/tempo/wheel_lights.hpp"

#include <algorithm>

#include "app/context.hpp"
#include "rhythm/players/object_looks.hpp"

namespace velmo::rhythm {
namespace {

constexpr double kFadingIn = 1, kFadingOut = 0, kOff = 2;

class BackLight : public app::Object {
 public:
  void onCreate() override {
    g().arka_teker = kFadingOut;
    alpha = 0;
    depth = -3;
  }
  void onPress(const core::PointerEvent&) override { g().arka_teker = kFadingIn; }
  void onRelease(const core::PointerEvent&) override { g().arka_teker = kFadingOut; }
  void onLeave() override { g().arka_teker = kFadingOut; }
  void onStep() override {
    double& state = g().arka_teker;
    if (state == kFadingIn) {
      alpha = std::min(alpha + 0.1, 1.0);
    } else if (state == kFadingOut) {
      alpha -= 0.1;
      // Alpha can end slightly below 0 here; the off state brings it back to 0 on the next step.
      if (alpha < 0) state = kOff;
    } else if (state == kOff) {
      alpha = 0;
    }
  }
};

constexpr int kRestingPhase = 150, kRunningPhase = 10;
constexpr double kTurn = 0.3;

class Shine : public app::Object {
 public:
  void onCreate() override {
    g().arka_teker_ef = kFadingOut;
    alpha = 0;
    g().hizlanti = 0;
    setTimer(0, 1);
  }
  // Timer 0 starts the fade out and sets timer 1, which starts the fade in and sets timer 0 again.
  // Each must set the other, or the cycle stops.
  void onTimer(int index) override {
    if (index == 0) {
      g().arka_teker_ef = kFadingOut;
      setTimer(1, phase());
    } else if (index == 1) {
      g().arka_teker_ef = kFadingIn;
      // Alpha goes to 0 before the picture is swapped, so the change is not seen.
      alpha = 0;
      setPicture(random().choose({"teker_arka_sabit334s", "teker_arka_sabit334", "teker_yeni_on"}));
      setTimer(0, phase());
    }
  }
  void onStep() override {
    double& state = g().arka_teker_ef;
    const bool fast = g().hizlanti == 1;
    if (state == kFadingIn) {
      // At rest, 0.01 a step reaches full after about 100 of the phase's 150 frames. The fast rate
      // of 0.11 needs 10 steps, which just fits the short phase.
      alpha = std::min(alpha + 0.01 + (fast ? 0.1 : 0), 1.0);
    } else if (state == kFadingOut) {
      alpha -= 0.01 + (fast ? 0.1 : 0);
      if (alpha < 0) {
        alpha = 0;
        state = kOff;
      }
    } else if (state == kOff) {
      alpha = 0;
    }
    angle += kTurn;
  }

 private:
  // Read only when a timer is set, so a change of `g().hizlanti` alters the fade speed at once but
  // the phase length only from the next timer on.
  int phase() const { return g().hizlanti == 0 ? kRestingPhase : kRunningPhase; }
};

}  // namespace

void registerWheelLights(core::KindRegistry& kinds) {
  kinds.add<BackLight>("o_teker_arka_efek").picture("teker_arka_efek");
  kinds.add<Shine>(names::kWheelShine).picture("teker_arka_sabit334");
}

}  // namespace velmo::rhythm

/*
 * Animates two pictures by changing their scale each step; the bar stops at full width, while the
 * breathing picture swaps between two kinds without end.
 */
#include "songgame/hub_decorations.hpp"

#include <algorithm>

#include "app/context.hpp"

namespace velmo::songgame {
namespace {

constexpr double kBarGrowth = 0.015;

class WideningBar : public app::Object {
 public:
  void onCreate() override {
    xscale = 0;
    yscale = 1;
  }
  void onStep() override {
    // From 0 the bar takes 67 steps; the last overshoots to 1.005 and is cut to 1.
    if (xscale < 1) xscale += kBarGrowth;
    if (xscale > 1) xscale = 1;
  }
};

// Each form starts afresh at its creation and turns into the other when its time is up.
class BreathingPicture : public app::Object {
 public:
  enum { Swell, Slow };
  void onCreate() override {
    // The swell runs from 0.6 to 1 in 20 steps of 0.02, just where the slow form begins; that one
    // creeps to about 1.1 before the picture drops back to 0.6.
    xscale = yscale = row() == Swell ? 0.6 : 1;
    setTimer(0, row() == Swell ? kSwellFrames : kSlowFrames);
  }
  void onStep() override {
    if (row() == Swell)
      xscale = yscale = std::min(1.0, xscale + 0.02);
    else
      xscale = yscale = xscale + 0.0001;
  }
  void onTimer(int) override {
    world().changeKind(*this, row() == Swell ? "org_o_buyut2" : "org_o_buyut", true);
  }
};

}  // namespace

void registerHubDecorationKinds(core::KindRegistry& kinds) {
  kinds.add<WideningBar>("o_workflow").picture("workflow_cizgi").depth(-7);
  kinds.add<BreathingPicture>("org_o_buyut", BreathingPicture::Swell).picture("org_buyut").depth(-5);
  kinds.add<BreathingPicture>("org_o_buyut2", BreathingPicture::Slow).picture("org_buyut").depth(-5);
}

}  // namespace velmo::songgame

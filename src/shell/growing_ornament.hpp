#pragma once
// `o_sus_1`: an ornament that grows by 0.001 a frame for as long as it lives and, from 200 frames
// after its creation, fades by 0.03 a frame; it stays, invisible, until its screen ends.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class GrowingOrnament : public app::Object {
 public:
  void onCreate() override {
    depth = 10;
    setTimer(0, 200);
  }
  void onTimer(int) override { fading_ = true; }
  void onStep() override {
    xscale += 0.001;
    yscale += 0.001;
    if (fading_) alpha -= 0.03;
  }

 private:
  bool fading_ = false;
};

inline void registerGrowingOrnament(core::KindRegistry& kinds) {
  kinds.add<GrowingOrnament>("o_sus_1").picture("sus_1");
}

}  // namespace velmo::shell

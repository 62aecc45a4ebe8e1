#pragma once
// The balloons `o_velmo_balonlar`: they grow from nothing (0.05 a frame, held at 1) and fade by 0.01 a
// frame from frame 80. They lead nowhere.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class Balloons : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int) override { fading_ = true; }

 private:
  bool fading_ = false;
};

void registerBalloons(core::KindRegistry& kinds);

}  // namespace velmo::shell

#pragma once
// The start/stop button `stopp`: its picture follows the colour theme and the running flag every
// frame, and its press runs the rhythm stop block with the button's own steps. Its creation clears
// the running flag, stops whatever the rhythm section left sounding and lights the bank lamp on a
// selected bank-A switch.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::rhythm {

class StopButton : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onPress(const core::PointerEvent&) override;
};

void registerStopButton(core::KindRegistry& kinds);

}  // namespace velmo::rhythm

#pragma once
// Plain hand-overs: the back button `oo_geriy` takes a release back to the opening screen (and so
// through the gate again); `oyunu_Ac` opens the loading screen 150 frames after it is made.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class BackButton : public app::Object {
 public:
  void onRelease(const core::PointerEvent&) override;
};

class GameOpener : public app::Object {
 public:
  void onCreate() override { setTimer(0, 150); }
  void onTimer(int) override;
};

void registerHandovers(core::KindRegistry& kinds);

}  // namespace velmo::shell

#pragma once
// The first-run gate `gecme_kodu`: it reads the nickname-confirmed flag from its file into `yok` (never
// trusting what another screen left there) and, from its first frame on, sends a user without a
// confirmed nickname to the name screen and everyone else to the logo splash. A negative flag, which no
// screen writes, matches neither and leaves the gate waiting.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class FirstRunGate : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
};

void registerFirstRunGate(core::KindRegistry& kinds);

}  // namespace velmo::shell

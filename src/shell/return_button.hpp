#pragma once
// `o_cikis_yap`: the way back to the keyboard screen. Invisible at creation, it brightens by 0.05 a
// frame from frame 10, held at 1; a touch release (not a press) goes to `room261`, faded in or not.

#include <algorithm>

#include "app/context.hpp"
#include "platform/core/kind.hpp"
#include "shell/shell_names.hpp"

namespace velmo::shell {

class ReturnButton : public app::Object {
 public:
  void onCreate() override {
    alpha = 0;
    setTimer(0, 10);
  }
  void onTimer(int) override { brightening_ = true; }
  void onStep() override {
    if (brightening_) alpha = std::min(1.0, alpha + 0.05);
  }
  void onRelease(const core::PointerEvent&) override { world().gotoScreen(kKeyboardScreen); }

 private:
  bool brightening_ = false;
};

inline void registerReturnButton(core::KindRegistry& kinds) {
  kinds.add<ReturnButton>("o_cikis_yap").picture("cikis_yap").depth(-60);
}

}  // namespace velmo::shell

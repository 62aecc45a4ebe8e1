#pragma once
// The update-news screen's fixed objects, one family over one table: the backdrop, the back and vote
// buttons that slide in from the left, the two promos for the sibling editions, the warning caption
// that fades in, and the two answer buttons (no-later back to the keyboard screen, no-thanks to the
// help screen). The back button is an interstitial ad point at its creation.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

inline constexpr const char* kHelpScreen = "yardim_alani";

class UpdateScreenObject : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int timer) override;
  void onPress(const core::PointerEvent&) override;
  void onRelease(const core::PointerEvent&) override;

 private:
  bool fading_ = false;
};

void registerUpdateScreen(core::KindRegistry& kinds);

}  // namespace velmo::shell

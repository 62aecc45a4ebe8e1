#pragma once
// `o_b_kapat`: the close button of both list panels. Its release gives the keyboard screen back: the
// main-screen set comes alive again, and everything either list can have on screen goes, the button
// itself last. It stops no sound and resets no rhythm; what the list chose (voice, favourite id, the
// rhythm started, unlocks, the swipe flag) stays.

#include <string>
#include <vector>

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::voices {

// Every kind the close button removes, built or not.
const std::vector<std::string>& listPanelKinds();

class ListCloseButton : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onRelease(const core::PointerEvent&) override;

 private:
  bool grown_ = false;
};

void registerListCloseButton(core::KindRegistry& kinds);

}  // namespace velmo::voices

#pragma once
// The sparkle `gorev_tmm_isilti` beside the mission-complete title and the keyboard-screen plate: it
// picks its twinkling speed and its opacity at random (0.8, 0.5 or 0.3 each) when it is made, and shows
// hearts instead when the nickname is a country title at that moment. It stands still for good.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class TitleSparkle : public app::Object {
 public:
  void onCreate() override;
};

void registerTitleSparkle(core::KindRegistry& kinds);

}  // namespace velmo::shell

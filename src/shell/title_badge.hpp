#pragma once
// The keyboard screen's title badge `org_rank_yazisi`: it makes the keyboard-screen nameplate on
// itself, shows the badge drawn for a balance of three digits or for four (above 999), and a release
// stops every sound and takes the name-change road through its loading screen.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class TitleBadge : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onRelease(const core::PointerEvent&) override;
};

void registerTitleBadge(core::KindRegistry& kinds);

}  // namespace velmo::shell

#pragma once
// The help screen's link buttons, one family over one table: each press opens its page, with no
// network check. The playlist button fades in by 0.01 a frame; the join button names the children's
// edition in the current language. The developer credit `o_gelistirici` only shows its picture;
// `o_yardim_arka` is the screen's backdrop.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class LinkButton : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onPress(const core::PointerEvent&) override;
};

class DeveloperCredit : public app::Object {
 public:
  void onDrawOverlay(gfx::Canvas&) override { setPicture("gelistirii"); }
};

void registerLinkButtons(core::KindRegistry& kinds);

}  // namespace velmo::shell

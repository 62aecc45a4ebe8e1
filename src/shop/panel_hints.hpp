#pragma once
// The for-you panel's moving hints: the hand `kaydirma_senin_icin` that shows the strip's sideways
// swipe for its first 240 frames, with its dark backing `o_b_geri_siyah`, and the invisible animation
// trigger at the panel's centre (`animasyon_baslatici`, state A, and `animasyon_baslatici_kapali`,
// state B) that restarts the badges of the tiles dragged across it, switching state each time.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shop {

class HandHint : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;

 private:
  bool growing_ = false;
};

class HandBacking : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
};

class AnimationTrigger : public app::Object {
 public:
  void onCreate() override;
  void onCollision(core::Instance& other) override;
};

void registerPanelHints(core::KindRegistry& kinds);

}  // namespace velmo::shop

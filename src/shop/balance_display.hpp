#pragma once
// The balance display `o_v_money_gosterge`: the currency label by language, and from its sixth frame
// the balance, read every frame, beside it. Its gain effect `o_v_money_gosterge_efekti` is the same
// label shrinking from scale 4 to 1 in front of it, gone after 20 frames. The sign
// `o_sosyal_v_money_nedir` explains points and does nothing else.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shop {

class BalanceDisplay : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onDrawOverlay(gfx::Canvas& canvas) override;

 private:
  bool showsNumber_ = false;
};

class GainEffect : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;

 private:
  bool shrinking_ = false;
};

class PointsSign : public app::Object {
 public:
  void onStep() override;
};

// A gain effect at every balance display there is.
void showGainEffects(core::World& world);

void registerBalanceDisplay(core::KindRegistry& kinds);

}  // namespace velmo::shop

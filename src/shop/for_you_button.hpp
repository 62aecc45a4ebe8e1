#pragma once
// The for-you button `o_satin_al_reklamx` of the keyboard screen and the gift banner `bizden_size_o`.
// Its press pays the one-time welcome gift (no network needed) and shows the banner; a release of the
// same touch over it stops the rhythm section and opens the for-you panel.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shop {

class ForYouButton : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onPress(const core::PointerEvent& p) override;
  void onRelease(const core::PointerEvent& p) override;
  void onReleaseAnywhere(const core::PointerEvent& p) override;

 private:
  int pointer_ = -1;
};

class GiftBanner : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
};

// The panel openers' form of the rhythm stop block: the rhythm section at rest, all sound stopped.
void stopRhythmSection(core::World& world);
// The stop block, then the panel backdrop that builds the panel.
void openForYouPanel(core::World& world);

void registerForYouButton(core::KindRegistry& kinds);

}  // namespace velmo::shop

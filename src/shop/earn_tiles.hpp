#pragma once
// The two earn tiles, `o_org_puankazan_izle` of the for-you strip and `o_org_puankazan_izle_2` of the
// rhythm pack shop: one rewarded video per creation of either pays 100 points. Offline a tap shows the
// no-internet message, once paid a tap does nothing, with no video loaded it asks for one and shows
// the not-loaded message; each message stays 100 frames.

#include "app/context.hpp"
#include "platform/core/kind.hpp"
#include "shop/strip.hpp"

namespace velmo::shop {

inline constexpr double kVideoReward = 100;

class EarnTile : public StripButton {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onDrawOverlay(gfx::Canvas& canvas) override;

 protected:
  void onTap() override;

 private:
  enum class Message { None, NoInternet, NotLoaded };
  Message message_ = Message::None;
};

void registerEarnTiles(core::KindRegistry& kinds);

}  // namespace velmo::shop

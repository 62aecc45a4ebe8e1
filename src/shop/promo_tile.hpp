#pragma once
// The promo tile `o_org_reklam_kare` of the for-you strip, which opens a sibling edition's store page,
// and its picture `o_org_reklam_on`, which the animation trigger makes grow in again.

#include "app/context.hpp"
#include "platform/core/kind.hpp"
#include "shop/strip.hpp"

namespace velmo::shop {

// The link kind of the sibling edition's store page.
inline constexpr const char* kPromoLink = "store_premium";

class PromoTile : public StripButton {
 public:
  void onCreate() override;
  void onDrawOverlay(gfx::Canvas& canvas) override;

 protected:
  void onTap() override;
};

class PromoPicture : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
};

void registerPromoTile(core::KindRegistry& kinds);

}  // namespace velmo::shop

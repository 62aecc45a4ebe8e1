#pragma once
// The social row at the far end of the for-you strip: five plain link buttons that open the maker's
// Facebook, Instagram, video channel, TikTok and privacy pages on a tap, with no network check and no
// reward.

#include "app/context.hpp"
#include "platform/core/kind.hpp"
#include "shop/strip.hpp"

namespace velmo::shop {

class SocialButton : public StripButton {
 public:
  void onCreate() override;
  void onStep() override;

 protected:
  void onTap() override;
};

void registerSocialRow(core::KindRegistry& kinds);

}  // namespace velmo::shop

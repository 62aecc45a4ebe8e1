#pragma once
// The rhythm pack shop over the frozen keyboard screen: its backdrop `o_ritim_arkplan`, which builds the
// shop, the fixed pieces (decorative picture, back arrow, back button, hint plate), the scroller that
// brings the squares beyond the right edge into view, and the two strip tiles that open it. Both back
// controls rebuild the for-you panel without its hand hint, silence a preview and remove the shop.

#include "app/context.hpp"
#include "platform/core/kind.hpp"
#include "shop/strip.hpp"

namespace velmo::shop {

inline constexpr const char* kPackShopBackdrop = "o_ritim_arkplan";

class PackShopBackdrop : public app::Object {
 public:
  void onCreate() override;
};

// A fixed piece of the shop: grows in by 0.1 a frame at once and follows the language; the two back
// controls leave the shop on a tap.
class PackShopPiece : public StripButton {
 public:
  void onCreate() override;
  void onStep() override;

 protected:
  void onTap() override;
};

// Drags the squares, their buttons and owned states, nothing else.
class PackShopScroller : public StripScroller {
 protected:
  std::span<const std::string_view> movingKinds() const override;
};

// `o_ritimler_karesi` opens the shop; `o_grani_ritim_karesi` opens it with square 2 selected and
// sounding.
class PackShopTile : public StripButton {
 public:
  void onStep() override;

 protected:
  void onTap() override;
};

void registerPackShop(core::KindRegistry& kinds);

}  // namespace velmo::shop

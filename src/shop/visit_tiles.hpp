#pragma once
// The two visit tiles of the for-you strip, one class over two rows: the web-page tile
// `o_sosyal_qorvit_logo` (200 points, `visit.ini` "score2") and the Instagram tile `o_insta_logo_tr`
// (100 points, "score3"). Online, a tap opens the page and, the first time, pays through the points
// module, the taken flag written before the balance. Offline a tap opens nothing and shows the
// no-internet text beside the tile for 100 frames from the last offline tap. A taken tile shows its
// taken picture and never pays again.

#include "app/context.hpp"
#include "platform/core/kind.hpp"
#include "shop/strip.hpp"

namespace velmo::shop {

inline constexpr const char* kVisitFile = "visit.ini";
inline constexpr const char* kVisitSection = "score";

class VisitTile : public StripButton {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int) override { offline_ = false; }
  void onDrawOverlay(gfx::Canvas& canvas) override;

 protected:
  void onTap() override;

 private:
  bool offline_ = false;
};

void registerVisitTiles(core::KindRegistry& kinds);

}  // namespace velmo::shop

#pragma once
// The one-time items of the update-news screen, each with its seen flag in a file of its own: the
// notice panel `guncel_sonuc` with its show-me button `o_goster_bana` (`guncx4b.ini`), which slide in
// from the right at frame 100; the two-step notice `o_mer_0` -> `o_mer_2` (`aaguncx4b.ini`), which
// unfolds from frame 120; and the glowing promo `parlat_reklam` (`guncocak.ini`), which fades in from
// frame 40. Each loads its flag at creation and goes away in every frame the flag is 1; the tap that
// dismisses it saves 1 at once. The show-me button loads the flag itself too, whatever the order of
// creation; it leads to the video page.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

inline constexpr const char* kVideoScreen = "oda_videolar";

class OneTimeItem : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int timer) override;
  void onPress(const core::PointerEvent&) override;
  void onRelease(const core::PointerEvent&) override;

 private:
  bool growing_ = false;
};

void registerUpdateNotices(core::KindRegistry& kinds);

}  // namespace velmo::shell

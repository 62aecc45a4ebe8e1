#pragma once
// The black fades over a whole screen and the see-you-soon picture that shows through the closing one.
//
// `bolumkapanis` darkens the keyboard screen from 0.2 by 0.03 a frame when the update button leaves it,
// and turns every see-you-soon holder `o_gorusmek_uzere_acma` into the picture `o_gosmek`, drawn on the
// overlay so it stays bright over the fade. `bolumacilis` opens a screen from black, 0.05 a frame, and
// is gone after 20 frames. Both paint in the world layer, under the overlay.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

inline constexpr const char* kClosingFade = "bolumkapanis";
inline constexpr const char* kOpeningFade = "bolumacilis";
inline constexpr const char* kSeeYouSoonHolder = "o_gorusmek_uzere_acma";
inline constexpr const char* kSeeYouSoon = "o_gosmek";

class ScreenFade : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onDraw(gfx::Canvas& canvas) override;
};

class SeeYouSoon : public app::Object {
 public:
  void onDraw(gfx::Canvas&) override {}
  void onDrawOverlay(gfx::Canvas& canvas) override;
};

void registerScreenFades(core::KindRegistry& kinds);

}  // namespace velmo::shell

#pragma once
// The lists' swipe hint. The starter `o_b_oklar` reads whether the hand demo has ever run to its end
// (`kay_yazi`, saved in kay_1.ini): if not, the hand demo `o_b_kaydirma_yazisi` shows a hand that
// swipes along `el_kaydirma` beside a back arrow and, at its 230th frame, saves the flag and leaves the
// caption `o_kaydir_yazisi` in its place; once it has, the starter shows only the caption. The caption
// goes at the next press anywhere.

#include <memory>

#include "app/context.hpp"
#include "platform/core/kind.hpp"
#include "platform/core/path.hpp"

namespace velmo::voices {

inline constexpr int kHandShowsAt = 30;
inline constexpr int kHandMovesAt = 60;
inline constexpr int kHandEndsAt = 230;
inline constexpr double kHandSpeed = 8;
inline constexpr double kCaptionBelow = 10;

// The hand's swipe, relative to where the demo stands.
std::shared_ptr<const core::Path> handPath();

class SwipeStarter : public app::Object {
 public:
  void onCreate() override;
};

class HandDemo : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;

 private:
  bool grown_ = false;
};

// The two arrows: they grow in; the forward one then fades out for good.
class SwipeArrow : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;

 private:
  bool grown_ = false;
};

class SwipeCaption : public app::Object {
 public:
  void onStep() override;
  void onPressAnywhere(const core::PointerEvent&) override { destroy(); }
};

void registerSwipeHint(core::KindRegistry& kinds);

}  // namespace velmo::voices

#pragma once
// The welcome banner of the loading screen and its companion streak.
//
// `o_wel` plays the welcome chord and the cymbals and slides in from the right at 5 px a frame, lingers
// at 0.5 px a frame from frame 80, leaves at 5 px a frame from frame 160, and hands over to the opening
// screen at frame 230. It shows `wel2` while the language is Turkish and `wel` otherwise, whatever the
// language is when it draws. `o_wel_efek` slides right at 3 px a frame and goes once wholly off screen.
//
// Both wait, hidden and still, while the sounds are still being read, and start the frame they are
// ready: the keyboard never opens before its samples, and the chord is heard. With the sounds already
// there (always so headless) they start in their creation step and keep the frame counts above.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class WelcomeBanner : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onDraw(gfx::Canvas& canvas) override;

 private:
  void start();
  bool started_ = false;
};

class WelcomeStreak : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onOutside() override { destroy(); }

 private:
  void start();
  bool started_ = false;
};

void registerWelcomeBanner(core::KindRegistry& kinds);

}  // namespace velmo::shell

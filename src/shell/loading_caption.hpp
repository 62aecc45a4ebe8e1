#pragma once
// The loading captions: "YUKLENIYOR" in Turkish, "LOADING" otherwise, drawn every frame in the caption
// font centred on the object's position; no picture. `loadin_room0` also turns the device's power
// saving off for the rest of the run. `loading_isimler` leads on to the name-change screen after 150
// frames, once it has asked the ad network to take its banner down.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class LoadingCaption : public app::Object {
 public:
  void onCreate() override;
  void onTimer(int index) override;
  void onDrawOverlay(gfx::Canvas& canvas) override;
  static const char* text(double dil) { return dil == 0 ? "YUKLENIYOR" : "LOADING"; }
};

void registerLoadingCaptions(core::KindRegistry& kinds);

}  // namespace velmo::shell

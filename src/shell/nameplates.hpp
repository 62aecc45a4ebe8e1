#pragma once
// The five nameplates: each shows the picture of title `isim` in the language `dil`, chosen afresh
// every frame (an id that names no title leaves the picture as it was).
//   AD_1      start-up plate: sets `isim` and `dil` to 0; slides left at 5, from its frame 100 at 0.5
//             and from its frame 190 at 10 px a frame; a release anywhere goes to the opening screen
//   ad11      the name screens' preview: sets `isim` to 0, so every start begins with title 0
//   ad11_new  sets `isim` to 0, stands 50 px left of its place and keeps its own fixed picture
//   ad_arada  the song rooms' plate, at 0.7
//   ad_org    the keyboard screen's plate, at 0.5, with title 34's button picture; made at level 50 or
//             more it brings nine sparkles, and at level 98 with title 34 the head object too

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class Nameplate : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onReleaseAnywhere(const core::PointerEvent&) override;

 private:
  bool leaveWhenLoaded_ = false;
};

void registerNameplates(core::KindRegistry& kinds);

}  // namespace velmo::shell

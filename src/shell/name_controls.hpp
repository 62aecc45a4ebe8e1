#pragma once
// Small controls around the nickname, for the screens that lead to a name change:
//   o_kullan_nick          use-nickname button: made transparent, fades in (0.05 a frame) from its frame
//                          25; a release at any opacity goes to the name-change loading screen
//   o_kullanici_ad_yazisi  "user name" caption in the current language
//   o_isism_degis          name-change banner: drops at 10 px a frame, stops at frame 160, rises at 10 px
//                          a frame from frame 300 on; a release anywhere goes to the opening screen
//   restart_o              a press sets `isim` to 0, nothing else

#include "app/context.hpp"
#include "app/language.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class UseNicknameButton : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onRelease(const core::PointerEvent&) override;

 private:
  double parxw_ = 0;  // 1 once it fades in
};

class UserNameCaption : public app::Object {
 public:
  void onStep() override { setPicture(app::byLanguage(g().dil, "kullanici_ad_tr", "kullanici_ad_ing")); }
};

class NameChangeBanner : public app::Object {
 public:
  void onCreate() override;
  void onTimer(int index) override;
  void onReleaseAnywhere(const core::PointerEvent&) override;
};

class FirstTitleButton : public app::Object {
 public:
  void onPress(const core::PointerEvent&) override { g().isim = 0; }
};

void registerNameControls(core::KindRegistry& kinds);

}  // namespace velmo::shell

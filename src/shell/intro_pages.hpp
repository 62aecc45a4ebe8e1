#pragma once
// The intro pages over the keyboard screen, a five-picture slideshow that leaves the screen live.
//   o_tanitim_kapali   the intro button (one of the main-screen set): its press sets `kapatbunu`,
//                      shows the next and close buttons, opens page 1 and takes the open form
//   o_tanitim_aciks    the open form: a press on it does nothing
//   taniitim_sayfalar  the pages: `sayfa` 0 at creation; shows `tt1` .. `tt5` by `sayfa`, past 5 back
//                      to 1. While open its page keeps the touches from the controls under it, and
//                      while closed it has no picture, so it keeps none
//   diger_sayfaya      next: hidden at creation; its release turns the page
//   syfas_kapat        close: hidden at creation; its press closes the pages from any page

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class IntroButton : public app::Object {
 public:
  void onStep() override;
  void onPress(const core::PointerEvent&) override;
};

class IntroPages : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
};

class PageButton : public app::Object {
 public:
  void onCreate() override;
  void onPress(const core::PointerEvent&) override;
  void onRelease(const core::PointerEvent&) override;
};

void registerIntroPages(core::KindRegistry& kinds);

}  // namespace velmo::shell

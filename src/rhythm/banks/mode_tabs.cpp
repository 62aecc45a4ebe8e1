#include "rhythm/banks/mode_tabs.hpp"

#include "app/context.hpp"
#include "rhythm/banks/bank_names.hpp"
#include "rhythm/banks/bank_switches.hpp"
#include "rhythm/banks/section_reset.hpp"
#include "rhythm/banks/variation_buttons.hpp"
#include "rhythm/players/object_looks.hpp"

namespace velmo::rhythm::banks {
namespace {

constexpr double kTabVarvarA = 20;  // matches no classic rhythm: the variation buttons play nothing
constexpr double kTabVarvarB = 0;
constexpr int kFirstLampTimer = 6;
constexpr int kLampTimers[] = {2, 4, 6, 8};
constexpr double kLitLampFrame = 2, kLitLampSpeed = 0.1;
constexpr double kTabLampASpeed = 0.05;
constexpr double kDepth = -10;

void showTabs(core::World& w, const char* a, const char* b) {
  showPicture(w, kTabA, a, 0, 1);
  showPicture(w, kTabB, b, 0, 1);
  showPicture(w, kTabC, "cccasd", 0, 1);
}

// The lamp on the tab's first bank, when that bank is the selected one after the swap.
bool lightFirstBank(core::World& w, const char* selectedForm) {
  w.destroyAll(names::kBankLamp);
  core::Instance* first = w.first(selectedForm);
  if (!first) return false;
  w.create(names::kBankLamp, first->x, first->y);
  return true;
}

// The held steps both tabs share, after their own.
void resetSection(core::World& w, const IdleRule& idles) {
  showBankLetter(w, 1);
  w.destroyAll(names::kAccentMark);
  w.sound().stopAll();
  tint(w, names::kStartLight, kWhite);
  restDisplay(w);
  showPicture(w, names::kStopButton, kRestingStopPicture, 0, 1);
  idlePlayers(w, idles);
  for (core::Instance* lamp : w.all(names::kPlayingLamp))
    for (int k = 0; k < 4; ++k) lamp->setTimer(kFirstLampTimer + k, kLampTimers[k]);
}

class TabA : public app::Object {
 public:
  void onPress(const core::PointerEvent&) override {
    core::World& w = world();
    showPicture(w, kBankPlate, "irimvabss", 0, 1);
    showPicture(w, kTabLampB, kDarkTabLamp, kLitLampFrame, kLitLampSpeed);
    showPicture(w, kTabLampA, kLitTabLamp, kLitLampFrame, kLitLampSpeed);
    showPicture(w, kTabLampC, kDarkTabLamp, 0, 1);
    showTabs(w, "ax", "bbbasd");
    swapSwitchesTo(w, Tab::A);
    if (lightFirstBank(w, switchForm(Tab::A, 1, true)->kind)) g().abank = 1;
  }
  void onHeld(const core::PointerEvent&) override {
    core::World& w = world();
    showPicture(w, kModeLabel, "lo_a", 0, 1);
    for (const char* info : kOtherInfos) w.activateAll(info);
    showPicture(w, names::kBankPicture, kBlankPicture, 0, 1);
    for (core::Instance* i : w.all(kClassicInfo)) w.changeKind(*i, kFirstInfo, false);
    g().varvar = kTabVarvarA;
    idleVariationButtons(w);
    resetSection(w, kTabAHeldIdles);
  }
};

class TabB : public app::Object {
 public:
  void onPress(const core::PointerEvent&) override {
    core::World& w = world();
    w.destroyAll(kTourBankHint);
    showPicture(w, kBankPlate, "irimvabss2", 0, 1);
    showPicture(w, kTabLampB, kLitTabLamp, kLitLampFrame, kLitLampSpeed);
    showPicture(w, kTabLampA, kDarkTabLamp, 0, 1);
    showPicture(w, kTabLampC, kDarkTabLamp, 0, 1);
    showTabs(w, "aaaasd", "bx");
    swapSwitchesTo(w, Tab::B);
    // Bank 6 only where its switch shows selected: pressed again with bank 7 or 8 selected, the
    // bank stays the one that shows.
    if (lightFirstBank(w, switchForm(Tab::B, 1, true)->kind)) g().abank = 6;
  }
  void onHeld(const core::PointerEvent&) override {
    core::World& w = world();
    showPicture(w, kModeLabel, "lo_b", 0, 1);
    for (const char* info : kOtherInfos) w.deactivateAll(info);
    showPicture(w, names::kBankPicture, kBlankPicture, 0, 1);
    for (core::Instance* i : w.all(kFirstInfo)) w.changeKind(*i, kClassicInfo, false);
    g().varvar = kTabVarvarB;
    activateVariationButtons(w);
    resetSection(w, kTabBHeldIdles);
    // Banks G and H are not idled by the tab, but their loops stop with all sound: their buttons go
    // back too, or they would stay lit, silent and deaf.
    idleButtonPlayers(w);
  }
};

class TabC : public app::Object {
 public:
  void onPress(const core::PointerEvent&) override {
    showPicture(world(), kTabC, "kullanyok", 0, 1);
    setTimer(0, kTabCNoticeFrames);
  }
  void onTimer(int index) override {
    if (index == 0) showPicture(world(), kTabC, "cccasd", 0, 1);
  }
};

class TabLampA : public app::Object {
 public:
  void onCreate() override { frameSpeed = kTabLampASpeed; }
};

}  // namespace

void registerModeTabs(core::KindRegistry& kinds) {
  kinds.add<TabA>(kTabA).picture("ax").depth(kDepth);
  kinds.add<TabB>(kTabB).picture("bbbasd").depth(kDepth);
  kinds.add<TabC>(kTabC).picture("cccasd").depth(kDepth);
  kinds.add<TabLampA>(kTabLampA).picture(kLitTabLamp).depth(kDepth - 1);
  kinds.add<app::Object>(kTabLampB).picture(kDarkTabLamp).depth(kDepth - 1);
  kinds.add<app::Object>(kTabLampC).picture(kDarkTabLamp).depth(kDepth - 1);
  kinds.add<app::Object>(kModeLabel).picture("lo_a").depth(-5);
}

}  // namespace velmo::rhythm::banks

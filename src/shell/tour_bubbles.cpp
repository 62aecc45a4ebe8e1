#include "shell/tour_bubbles.hpp"

#include "shell/menu_swaps.hpp"
#include "shell/saved_values.hpp"
#include "shell/tour_names.hpp"

namespace velmo::shell {
namespace {

using namespace tour;

// In front of the rhythm band's controls and displays, behind the menu (-55 and nearer) and every
// panel, whose backdrops then keep the touches from them. The two end buttons stand on the keys, in
// front of the note names (-100).
constexpr double kBubbleDepth = -45;
constexpr double kEndButtonDepth = -150;

constexpr int kFadeTimers = 5;
constexpr int kFirstFadeFrame = 50;
constexpr double kFadeStep = 0.2;

constexpr double kBubble2Dx = -15, kBubble2Dy = 75;
constexpr double kBubble6Dx = -270, kBubble6Dy = -100;
constexpr double kBubble5X = 0, kBubble5Y = 110;
constexpr double kRepeatX = 600, kRepeatY = 420;
constexpr int kDontShowAgainDelay = 2;
constexpr double kDontShowAgainDy = -60;

bool dismissed(const app::Globals& g) {
  return g.yok == 1;
}

}  // namespace

void FirstBubble::onCreate() {
  g().yok = 0;
  // The background stands before this bubble on the screen, so this writes the theme it loaded.
  saveTheme(services(), g().renk);
  alpha = 0;
  for (int t = 0; t < kFadeTimers; ++t) setTimer(t, kFirstFadeFrame + t);
}

void FirstBubble::onTimer(int index) {
  if (index < kFadeTimers) alpha = kFadeStep * (index + 1);
}

void FirstBubble::onStep() {
  if (dismissed(g())) world().destroy(*this);
}

void FirstBubble::onRelease(const core::PointerEvent&) {
  world().create(kBubble2, x + kBubble2Dx, y + kBubble2Dy);
  world().deactivate(*this);
}

void TourBubble::onCreate() {
  if ((isKind(kBubble3) || isKind(kBubble4)) && dismissed(g())) {
    world().destroy(*this);
    return;
  }
  // Bubble 6 waits hidden until variation 3 wakes it.
  if (isKind(kBubble6)) world().deactivateAll(kBubble6);
}

void TourBubble::onPress(const core::PointerEvent&) {
  if (!isKind(kBubble4)) return;
  world().create(kBubble6, x + kBubble6Dx, y + kBubble6Dy);
  core::Instance* bubble5 = world().changeKind(*this, kBubble5, true);
  bubble5->x = kBubble5X;
  bubble5->y = kBubble5Y;
}

void turnIntoRepeatButton(core::World& world, core::Instance& bubble6) {
  core::Instance* repeat = world.changeKind(bubble6, kRepeat, true);
  repeat->x = kRepeatX;
  repeat->y = kRepeatY;
  repeat->depth = kEndButtonDepth;
}

void RepeatButton::onCreate() {
  setTimer(0, kDontShowAgainDelay);
}

void RepeatButton::onTimer(int index) {
  if (index == 0) world().create(kDontShowAgain, x, y + kDontShowAgainDy);
}

void RepeatButton::onRelease(const core::PointerEvent&) {
  world().activateAll(kBubble1);
  world().destroyAll(kDontShowAgain);
  world().destroy(*this);
}

void DontShowAgainButton::onHeld(const core::PointerEvent&) {
  // Held from the frame of the press on; the file is written once, when the flag turns.
  if (dismissed(g())) return;
  g().yok = 1;
  saveValue(services(), kDismissedFile, g().yok);
}

void DontShowAgainButton::onRelease(const core::PointerEvent&) {
  for (core::Instance* bubble1 : world().all(kBubble1)) world().destroy(*bubble1);
  world().destroyAll(kRepeat);
  world().destroy(*this);
}

void TourFlagLoader::onCreate() {
  g().yok = loadSaved(services(), kDismissedFile);
}

void TourFlagLoader::onStep() {
  const char* look = g().yok == 0 ? "tan1" : dismissed(g()) ? "boo" : nullptr;
  if (!look) return;
  for (core::Instance* bubble1 : world().all(kBubble1)) bubble1->setPicture(look);
}

void TourFlagSaver::onHeld(const core::PointerEvent&) {
  saveValue(services(), kDismissedFile, g().yok);
  world().destroy(*this);
}

void registerTourBubbles(core::KindRegistry& kinds) {
  kinds.add<FirstBubble>(kBubble1).picture("tan1").depth(kBubbleDepth);
  struct Row {
    const char* kind;
    const char* picture;
  };
  for (Row r : {Row{kBubble2, "tan2"}, Row{kBubble3, "tan3"}, Row{kBubble4, "tan4"}, Row{kBubble5, "tan5"},
                Row{kBubble6, "tan6"}})
    kinds.add<TourBubble>(r.kind).picture(r.picture).depth(kBubbleDepth);
  kinds.add<RepeatButton>(kRepeat).picture("tekrarla").depth(kEndButtonDepth);
  kinds.add<DontShowAgainButton>(kDontShowAgain).picture("daha_gosterme").depth(kEndButtonDepth);
  kinds.add<TourFlagLoader>(kFlagLoader).visible(false);
  kinds.add<TourFlagSaver>(kFlagSaver).visible(false);
}

}  // namespace velmo::shell

#include "shell/update_button.hpp"

#include "app/ad_points.hpp"
#include "app/language.hpp"
#include "shell/saved_values.hpp"
#include "shell/screen_fades.hpp"

namespace velmo::shell {
namespace {

constexpr double kButtonDepth = -10, kNearer = 50;
constexpr int kLeaveFrames = 5;

enum BadgeRow { kTurning, kResting };
constexpr const char* kBadgeKinds[] = {"powder_logo", "powder_logo2"};
constexpr int kBadgeFrames[] = {50, 300};
constexpr double kBadgeDepth = -70, kBadgeNearer = 51, kTurn = 10;

}  // namespace

void UpdateButton::onCreate() {
  depth -= kNearer;
  // The shine reads `bitti` from the first frame on, so the screen loads it here as well as where the
  // lessons icon does: without it a used update button would shine again at every start.
  g().bitti = loadSaved(services(), kUpdateOpenedFile);
}

void UpdateButton::onStep() {
  setPicture(app::byLanguage(g().dil, "mmm", "mmm2"));
}

void UpdateButton::onPress(const core::PointerEvent&) {
  app::removeBannerAd(services());
  g().bitti = 1;
  saveValue(services(), kUpdateOpenedFile, g().bitti);
  sound().stopAll();
  world().create(kClosingFade, x, y);
  setTimer(0, kLeaveFrames);
}

void UpdateButton::onTimer(int) {
  world().gotoScreen(kUpdateScreen);
}

void UpdateBadge::onCreate() {
  // Set, not lowered: the badge changes kind every cycle and keeps its depth across the change.
  depth = kBadgeDepth - kBadgeNearer;
  setTimer(0, kBadgeFrames[row()]);
}

void UpdateBadge::onStep() {
  if (row() == kTurning) angle += kTurn;
}

void UpdateBadge::onTimer(int) {
  world().changeKind(*this, kBadgeKinds[row() == kTurning ? kResting : kTurning], true);
}

void UpdateShine::onStep() {
  if (g().bitti == 1) destroy();
}

void registerUpdateButton(core::KindRegistry& kinds) {
  kinds.add<UpdateButton>(kUpdateButton).picture("mmm").depth(kButtonDepth);
  kinds.add<UpdateBadge>(kBadgeKinds[kTurning], kTurning).picture("powder_logo").depth(kBadgeDepth);
  kinds.add<UpdateBadge>(kBadgeKinds[kResting], kResting).picture("powder_logo2").depth(kBadgeDepth);
  kinds.add<UpdateShine>("o_parlat_ikonu_o").picture("parlat_ikonu").depth(kBadgeDepth);
}

}  // namespace velmo::shell

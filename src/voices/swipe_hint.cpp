/*
 * Teaches the sideways swipe, choosing between an animated demo and a plain caption by a saved
 * flag. The starter copies the flag into the globals and creates one of the two. The demo then
 * runs on three timers set at its creation, and the last one saves the flag, swaps in the caption
 * and removes the demo with its back arrow.
 */
#include "voices/swipe_hint.hpp"

#include "app/panel_depths.hpp"
#include "voices/list_helpers.hpp"
#include "voices/list_names.hpp"

namespace velmo::voices {
namespace {

enum Timer { kShow, kMove, kEnd };
constexpr PopIn kGrowIn{PopIn::Grows::Both, 0.1, 1};
constexpr double kFadeStep = 0.05;

double readSwipeFlag(const services::Services& s) {
  // Without a settings service the flag reads as 0, so the demo is chosen each time a starter is
  // created.
  return s.settings ? s.settings->readReal(kSwipeHintFile, kScoreSection, kScoreKey) : 0;
}

}  // namespace

// One immutable path is built on the first call and shared by every demo.
std::shared_ptr<const core::Path> handPath() {
  // A finger pulling the list to the left, easing at both ends of the stroke.
  static const auto path = std::make_shared<const core::Path>(
      core::Path{{{0, 0}, {-20, -2}, {-70, -6}, {-130, -6}, {-170, -2}, {-180, 0}}});
  return path;
}

void SwipeStarter::onCreate() {
  g().kay_yazi = 0;
  g().kay_yazi = readSwipeFlag(services());
  // A stored value other than 0 or 1 creates neither the demo nor the caption.
  if (g().kay_yazi == 0)
    world().create(kHandDemo, x, y);
  else if (g().kay_yazi == 1)
    world().create(kSwipeCaption, x, y + kCaptionBelow);
}

void HandDemo::onCreate() {
  xscale = yscale = 0;
  setTimer(kShow, kHandShowsAt);
  setTimer(kMove, kHandMovesAt);
  setTimer(kEnd, kHandEndsAt);
}

void HandDemo::onStep() {
  popInStep(*this, kGrowIn, grown_);
}

void HandDemo::onTimer(int index) {
  switch (index) {
    case kShow:
      setPicture("el1");
      // This arrow lives until the kEnd timer destroys it, 200 frames later (30 to 230).
      world().create(kBackArrow, x, y);
      break;
    case kMove:
      startPath(handPath(), kHandSpeed, core::PathEnd::Restart);
      break;
    case kEnd:
      g().kay_yazi = 1;
      // The global is set even when there are no settings to write, so the flag then lasts only
      // until a starter reads it again.
      if (services().settings) services().settings->writeReal(kSwipeHintFile, kScoreSection, kScoreKey, 1);
      world().create(kSwipeCaption, x, y + kCaptionBelow);
      world().destroyAll(kBackArrow);
      destroy();
      break;
    default:
      break;
  }
}

void SwipeArrow::onCreate() {
  xscale = yscale = 0;
}

void SwipeArrow::onStep() {
  // Taken before popInStep can set grown_, so the step that completes the growth does not fade
  // yet. From alpha 1, twenty later steps of 0.05 bring the forward arrow to about 0, while the
  // back arrow keeps its alpha.
  bool wasGrown = grown_;
  popInStep(*this, kGrowIn, grown_);
  // The forward arrow fades from the frame after it is fully grown, without end.
  if (wasGrown && isKind(kForwardArrow)) alpha -= kFadeStep;
}

void SwipeCaption::onStep() {
  pictureByLanguage(*this, g().dil, {"kaydir_tr", "kaydir_in", "kaydir_ar"});
}

void registerSwipeHint(core::KindRegistry& kinds) {
  kinds.add<SwipeStarter>(kSwipeStarter);
  kinds.add<HandDemo>(kHandDemo).picture("b_kaydirma_yazisi").depth(app::kListFrontDepth);
  kinds.add<SwipeArrow>(kBackArrow).picture("b_geri").depth(app::kBackArrowDepth);
  kinds.add<SwipeArrow>(kForwardArrow).picture("b_ileri").depth(app::kListFrontDepth);
  kinds.add<SwipeCaption>(kSwipeCaption).picture("kaydir_tr").depth(app::kSwipeCaptionDepth);
}

}  // namespace velmo::voices

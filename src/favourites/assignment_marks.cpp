/*
 * Gives the cancel button and the done mark their behaviour and registers their kinds. Releasing
 * the cancel button takes down what the add button's press set up, and the add button with it.
 */
#include "favourites/assignment_marks.hpp"

#include "app/panel_depths.hpp"
#include "favourites/add_button.hpp"
#include "favourites/assignment_names.hpp"

namespace velmo::favourites {
namespace {

constexpr const char* kCancelPictures[] = {"fav_iptal", "fav_iptal_in", "fav_iptal_ar"};
constexpr double kRise = 0.1, kFall = 0.05;
constexpr double kFavouriteIconDepth = -11111112;

}  // namespace

void CancelButton::onStep() {
  // Set again in every step, so the picture follows a language change while the button stands.
  pictureByLanguage(*this, g().dil, kCancelPictures);
}

void CancelButton::onRelease(const core::PointerEvent&) {
  core::World& w = world();
  w.activateAll(kListCloseButton);
  destroySquares(w);
  w.destroyAll(kAddButton);
  g().sabitle = 0;
  // This takes the releasing button itself as well, so it comes last.
  w.destroyAll(kCancelButton);
}

void DoneMark::onCreate() {
  alpha = 0;
  rising_ = true;
}

void DoneMark::onStep() {
  if (rising_) alpha += kRise;
  // The step that passes 1 also takes the first fall: 1.1 becomes 1.05. Fading then runs at half
  // the speed of the rise.
  if (alpha > 1) rising_ = false;
  if (!rising_) alpha -= kFall;
  if (alpha < 0) rising_ = true;
}

void registerAssignmentMarks(core::KindRegistry& kinds) {
  kinds.add<CancelButton>(kCancelButton).picture("fav_iptal").depth(app::kFavouriteCancelDepth);
  kinds.add<DoneMark>(kDoneMark).picture("tamam_sutu").depth(app::kSlotSquareDepth);
  // A kind no code creates; a layout could stand it in a list, where the close button takes it away.
  kinds.add<core::Instance>("o_favori_icon").picture("favori_icon").depth(kFavouriteIconDepth);
}

}  // namespace velmo::favourites

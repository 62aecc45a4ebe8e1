/*
 * Runs the start of assigning a list entry to a favourite slot. Creating the button resets
 * `sabitle` and the squares, its steps grow it to full height, and its press sets `sabitle` to 1
 * and lays out new squares. The cancel button made here undoes the press and reactivates the close
 * button.
 */
#include "favourites/add_button.hpp"

#include "app/panel_depths.hpp"
#include "favourites/assignment_names.hpp"
#include "favourites/slot_squares.hpp"

namespace velmo::favourites {
namespace {

constexpr double kGrowStep = 0.1;
constexpr double kAnimation = 0.1;
constexpr const char* kOffered[] = {"fav_tr", "fav_in", "fav_ar"};
constexpr const char* kChooseASquare[] = {"n_sec_tr", "n_sec_ig", "n_sec_ar"};

}  // namespace

void pictureByLanguage(core::Instance& i, double dil, const char* const (&pictures)[3]) {
  // Comparing before the cast keeps nan and fractions away from the array index.
  if (dil == 0 || dil == 1 || dil == 2) i.setPicture(pictures[static_cast<int>(dil)]);
}

void destroySquares(core::World& world) {
  for (int k = 1; k <= kSquareCount; ++k) world.destroyAll(squareKind(k));
}

void AddToFavouritesButton::onCreate() {
  g().sabitle = 0;
  destroySquares(world());
  pictureByLanguage(*this, g().dil, kOffered);
  frameSpeed = kAnimation;
  xscale = 1;
  yscale = 0;
}

void AddToFavouritesButton::onStep() {
  if (grown_) return;
  yscale += kGrowStep;
  // Ten additions of 0.1 end just below 1 in doubles, so the eleventh step passes 1 and snaps to
  // full size.
  if (yscale > 1) {
    xscale = yscale = 1;
    grown_ = true;
  }
}

void AddToFavouritesButton::onPress(const core::PointerEvent&) {
  core::World& w = world();
  // Pressed again in the mode, the close button is already inactive: no second cancel button.
  if (core::Instance* close = w.first(kListCloseButton)) {
    w.create(kCancelButton, close->x, close->y);
    w.deactivate(*close);
  }
  pictureByLanguage(*this, g().dil, kChooseASquare);
  g().sabitle = 1;
  w.destroyAll(kDoneMark);
  // The old squares go first, so a second press leaves nine squares, not eighteen.
  destroySquares(w);
  for (int k = 1; k <= kSquareCount; ++k) w.create(squareKind(k), squareX(k), kSquareY);
}

void registerAddToFavouritesButton(core::KindRegistry& kinds) {
  kinds.add<AddToFavouritesButton>(kAddButton).picture("fav_tr").depth(app::kListFrontDepth);
}

}  // namespace velmo::favourites

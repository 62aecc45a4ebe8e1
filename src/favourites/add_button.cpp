#include "favourites/add_button.hpp"

#include <string>

#include "app/panel_depths.hpp"

namespace velmo::favourites {
namespace {

constexpr double kGrowStep = 0.1;

void pictureByLanguage(core::Instance& i, double dil) {
  static constexpr const char* kPictures[] = {"fav_tr", "fav_in", "fav_ar"};
  if (dil == 0 || dil == 1 || dil == 2) i.setPicture(kPictures[static_cast<int>(dil)]);
}

}  // namespace

void AddToFavouritesButton::onCreate() {
  g().sabitle = 0;
  for (int k = 1; k <= 9; ++k) world().destroyAll("o_kare_" + std::to_string(k));
  pictureByLanguage(*this, g().dil);
  xscale = 1;
  yscale = 0;
}

void AddToFavouritesButton::onStep() {
  if (!grown_) {
    yscale += kGrowStep;
    if (yscale > 1) {
      xscale = yscale = 1;
      grown_ = true;
    }
  }
  pictureByLanguage(*this, g().dil);
}

void registerAddToFavouritesButton(core::KindRegistry& kinds) {
  kinds.add<AddToFavouritesButton>("o_favor").picture("fav_tr").depth(app::kListFrontDepth);
}

}  // namespace velmo::favourites

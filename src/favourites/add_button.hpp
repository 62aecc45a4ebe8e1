#pragma once
// `o_favor`: the add-to-favourites button a list entry offers at (635, 16) when it is released. It comes
// in from zero height with its offered picture in the language of its creation, which leaves assignment
// mode and takes away any slot squares. Its press enters assignment mode: the cancel button stands in
// for the list's close button, which goes inactive (the list cannot close until the mode ends), and the
// nine slot squares are laid out anew, reloading the slots. A second press lays them out again.

#include <string>

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::favourites {

class AddToFavouritesButton : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onPress(const core::PointerEvent& e) override;

 private:
  bool grown_ = false;
};

// The picture for `dil` 0, 1 or 2; any other value leaves the picture as it was.
void pictureByLanguage(core::Instance& i, double dil, const char* const (&pictures)[3]);
// Every slot square gone.
void destroySquares(core::World& world);

void registerAddToFavouritesButton(core::KindRegistry& kinds);

}  // namespace velmo::favourites

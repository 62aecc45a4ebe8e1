#pragma once
// `o_favor`: the add-to-favourites button a list entry offers at (635, 16) when it is released. It comes
// in from zero height and shows its picture by language. Its creation leaves assignment mode and takes
// away any slot squares; the press that enters assignment mode is not built yet.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::favourites {

class AddToFavouritesButton : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;

 private:
  bool grown_ = false;
};

void registerAddToFavouritesButton(core::KindRegistry& kinds);

}  // namespace velmo::favourites

#pragma once
// The theme-following skins of the keyboard screen, pictures without touches whose look follows the
// colour theme for `renk` 0..7 and stays as it last was for the bought themes 8..12:
//   altin_tus         a trim over the keys' top edge
//   o_altin_sayilar   the key numbers along the keys' foot
//   tema_isim         the theme's name plate on the control band

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class ThemeSkin : public app::Object {
 public:
  void onStep() override;
};

// The picture skin `row` (0 altin_tus, 1 o_altin_sayilar, 2 tema_isim) shows for `renk`, or none when
// it keeps the one it has.
const char* skinPicture(int row, double renk);

void registerThemeSkins(core::KindRegistry& kinds);

}  // namespace velmo::shell

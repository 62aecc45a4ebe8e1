#pragma once
// Pictures that follow the colour theme: a picture `NAME` may have a form per theme, `NAME_t1` ..
// `NAME_t12`, of the same geometry, baked from that theme's palette row. Drawing asks for the form of
// the current theme `renk`; a picture without forms, and a `renk` that is no whole theme index, draw
// the picture itself. Only the look changes: the picture an object holds, and so its touch area, stay.

#include <array>
#include <cstddef>
#include <vector>

#include "platform/gfx/picture_catalogue.hpp"

namespace velmo::app {

inline constexpr int kThemeForms = 13;  // theme 0 is the picture itself

class ThemePictures {
 public:
  gfx::PictureId form(const gfx::PictureCatalogue& pictures, gfx::PictureId picture, double renk);

 private:
  void index(const gfx::PictureCatalogue& pictures);

  std::size_t indexed_ = 0;  // how many pictures of the catalogue were looked at
  std::vector<std::array<gfx::PictureId, kThemeForms>> forms_;  // by picture id, empty for none
  std::vector<bool> hasForms_;
};

}  // namespace velmo::app

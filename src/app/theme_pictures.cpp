/*
 * Turns a picture and a theme value into the picture to draw, searching by name once per picture
 * and answering later draws from tables indexed by picture id. form() calls index() when it meets
 * an id past those already looked at. A form counts if the catalogue holds it when its base
 * picture is indexed.
 */
#include "app/theme_pictures.hpp"

#include <string>

#include "app/theme_index.hpp"

namespace velmo::app {

void ThemePictures::index(const gfx::PictureCatalogue& pictures) {
  // Pictures are added to a catalogue, never removed: look at the new ones only.
  std::size_t size = pictures.size();
  forms_.resize(size);
  hasForms_.resize(size, false);
  for (std::size_t id = indexed_; id < size; ++id) {
    const gfx::Picture* p = pictures.get(static_cast<gfx::PictureId>(id));
    if (!p) continue;
    auto& forms = forms_[id];
    // Every theme starts as the picture itself, so with NAME_t3 alone theme 5 still draws NAME.
    forms.fill(static_cast<gfx::PictureId>(id));
    for (int theme = 1; theme < kThemeForms; ++theme) {
      gfx::PictureId found = pictures.find(p->name + "_t" + std::to_string(theme));
      if (found == gfx::kNoPicture) continue;
      forms[static_cast<std::size_t>(theme)] = found;
      hasForms_[id] = true;
    }
  }
  indexed_ = size;
}

gfx::PictureId ThemePictures::form(const gfx::PictureCatalogue& pictures, gfx::PictureId picture,
                                   double renk) {
  const auto theme = themeRow(renk, kThemeForms);
  if (picture == gfx::kNoPicture || !theme || *theme == 0) return picture;
  if (static_cast<std::size_t>(picture) >= indexed_) index(pictures);
  auto id = static_cast<std::size_t>(picture);
  // An id beyond the catalogue is still outside the tables after indexing.
  if (id >= forms_.size() || !hasForms_[id]) return picture;
  return forms_[id][*theme];
}

}  // namespace velmo::app

/*
 * Turns one row of the layout table into a working keyboard. Creation looks up the row's pictures
 * in both languages and binds its key rectangles to codes; from then on, steps and draws read only
 * the key state, never the touch position. The handle list doubles as the record of whether the
 * keys are bound, so hiding, showing and destroying can follow each other freely.
 */
#include "keyboard/keyboard_layout.hpp"

#include <algorithm>
#include <string>

#include "app/language.hpp"

namespace velmo::keyboard {

gfx::PictureId KeyboardLayout::pictureNamed(std::string_view name) {
  if (name.empty()) return gfx::kNoPicture;
  gfx::PictureId id = world().pictures().find(name);
  // Reported once per layout and name: a missing picture draws nothing and changes no touch area.
  if (id == gfx::kNoPicture && std::find(missing_.begin(), missing_.end(), name) == missing_.end()) {
    missing_.push_back(name);
    world().reportError("no picture " + std::string(name));
  }
  return id;
}

void KeyboardLayout::onCreate() {
  // The index comes from registerLayouts, which numbers kinds in table order: `o_ses_kontrol1` is
  // row 2.
  row_ = &layoutRows()[static_cast<std::size_t>(row())];
  guiWidth_ = kGuiWidth;
  guiHeight_ = kGuiHeight;
  // Every name any frame could draw: as if every key were pressed.
  forEachDrawn(
      *row_, [](int) { return true; },
      [this](std::string_view name, Point) {
        for (std::string_view form : {name, englishForm(name)}) {
          // Most names have the same English form, so `basik_tus` is stored once, while
          // `ritim_atak_dogme` gets two entries.
          bool known =
              std::any_of(pictures_.begin(), pictures_.end(), [&](const auto& p) { return p.first == form; });
          if (!known && !form.empty()) pictures_.emplace_back(form, pictureNamed(form));
        }
      });

  registerKeys();
}

void KeyboardLayout::onDestroy() {
  withdrawKeys();
}

void KeyboardLayout::registerKeys() {
  if (registered()) return;  // never twice at one time
  input::KeyCodes& codes = world().keys();
  codes.setLayerSize(guiWidth_, guiHeight_);
  for (const auto* spots : {&row_->white, &row_->black, &row_->accentPads, &row_->bendKeys})
    for (const KeySpot& k : *spots)
      if (k.code != 0) handles_.push_back(codes.addRect(k.code, k.rect.x, k.rect.y, k.rect.w, k.rect.h));
}

void KeyboardLayout::withdrawKeys() {
  for (input::RectHandle h : handles_) world().keys().removeRect(h);
  // Without this, registered() would stay true and the next activation would bind no keys.
  handles_.clear();
}

void KeyboardLayout::makeFlashes(const std::vector<KeySpot>& spots, std::string_view flash) {
  if (flash.empty()) return;
  for (const KeySpot& k : spots)
    if (k.code != 0 && keys().pressed(k.code)) world().create(flash, k.flash.x, k.flash.y);
}

void KeyboardLayout::onStep() {
  makeFlashes(row_->white, row_->whiteFlash);
  makeFlashes(row_->black, row_->blackFlash);
}

gfx::PictureId KeyboardLayout::resolved(std::string_view name) const {
  for (const auto& [n, id] : pictures_)
    if (n == name) return id;
  return gfx::kNoPicture;
}

void KeyboardLayout::onDraw(gfx::Canvas& canvas) {
  forEachDrawn(
      *row_, [this](int code) { return keys().pressed(code); },
      [&](std::string_view name, Point at) {
        // The language is chosen at each draw, so a change of `dil` shows at once without a new
        // lookup in the catalogue.
        gfx::PictureId id = themed(resolved(app::byLanguage(g().dil, name, englishForm(name))));
        if (id != gfx::kNoPicture) canvas.sprite(id, 0, at.x, at.y);
      });
}

void registerLayouts(core::KindRegistry& kinds) {
  int row = 0;
  for (const LayoutRow& layout : layoutRows()) kinds.add<KeyboardLayout>(std::string(layout.kind), row++);
}

}  // namespace velmo::keyboard

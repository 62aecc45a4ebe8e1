#include "keyboard/keyboard_layout.hpp"

#include <algorithm>
#include <string>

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
  row_ = &layoutRows()[static_cast<std::size_t>(row())];
  guiWidth_ = kGuiWidth;
  guiHeight_ = kGuiHeight;
  auto resolve = [this](const std::vector<KeySpot>& spots, std::vector<Drawn>& out) {
    for (const KeySpot& k : spots) out.push_back({pictureNamed(k.resting), pictureNamed(k.pressed)});
  };
  resolve(row_->white, white_);
  resolve(row_->black, black_);
  resolve(row_->accentPads, pads_);
  resolve(row_->bendKeys, bends_);
  for (std::size_t i = 0; i < row_->whiteResting.size() && i < whiteResting_.size(); ++i)
    whiteResting_[i] = pictureNamed(row_->whiteResting[i]);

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

void KeyboardLayout::drawKeys(gfx::Canvas& canvas, const std::vector<KeySpot>& spots,
                              const std::vector<Drawn>& drawn, bool pressedOnly) {
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const KeySpot& k = spots[i];
    gfx::PictureId shown = pressedOnly ? drawn[i].pressed : drawn[i].resting;
    if (pressedOnly && (k.code == 0 || !keys().pressed(k.code))) continue;
    if (shown != gfx::kNoPicture) canvas.sprite(shown, 0, k.picture.x, k.picture.y);
  }
}

void KeyboardLayout::onDraw(gfx::Canvas& canvas) {
  for (DrawStep step : row_->drawOrder) {
    switch (step) {
      case DrawStep::BlackResting:
        drawKeys(canvas, row_->black, black_, false);
        break;
      case DrawStep::BlackPressed:
        drawKeys(canvas, row_->black, black_, true);
        break;
      case DrawStep::WhiteResting:
      case DrawStep::WhiteRestingOver: {
        gfx::PictureId resting = whiteResting_[step == DrawStep::WhiteResting ? 0 : 1];
        if (resting == gfx::kNoPicture) break;
        for (const KeySpot& k : row_->white) canvas.sprite(resting, 0, k.picture.x, k.picture.y);
        break;
      }
      case DrawStep::WhitePressed:
        drawKeys(canvas, row_->white, white_, true);
        break;
      case DrawStep::AccentPads:
        drawKeys(canvas, row_->accentPads, pads_, false);
        break;
      case DrawStep::BendKeys:
        drawKeys(canvas, row_->bendKeys, bends_, false);
        break;
    }
  }
}

void registerLayouts(core::KindRegistry& kinds) {
  int row = 0;
  for (const LayoutRow& layout : layoutRows()) kinds.add<KeyboardLayout>(std::string(layout.kind), row++);
}

}  // namespace velmo::keyboard

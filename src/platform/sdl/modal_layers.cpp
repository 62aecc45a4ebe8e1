#include "platform/sdl/modal_layers.hpp"

#include <string>
#include <string_view>

#include "platform/core/world.hpp"
#include "platform/gfx/draw_list.hpp"
#include "platform/services/desktop_ads.hpp"
#include "platform/services/desktop_message_box.hpp"

namespace velmo::sdl {

namespace {

constexpr int kReturnKey = 13;
constexpr int kEscapeKey = 27;

constexpr double kW = core::kLayerWidth, kH = core::kLayerHeight;

// The message box: a panel in the middle of a dimmed layer, with its button under the text.
constexpr double kBoxWidth = 440, kBoxHeight = 200;
constexpr double kButtonWidth = 120, kButtonHeight = 36, kButtonMargin = 20;
constexpr Rgba kDim{0, 0, 0, 150};
constexpr Rgba kBoxFill{0x2c, 0x2e, 0x35, 255};
constexpr Rgba kBoxBorder{0x9a, 0x9e, 0xaa, 255};
constexpr Rgba kButtonFill{0x3d, 0x5a, 0x80, 255};
constexpr std::string_view kButtonWord = "OK";

// The placeholder ad: the whole layer, with a framed box where the ad's content would be.
constexpr double kAdMargin = 60;
constexpr Rgba kAdFill{0x10, 0x11, 0x14, 255};
constexpr Rgba kAdInnerFill{0x24, 0x26, 0x2c, 255};
constexpr Rgba kAdBorder{0xc8, 0xa0, 0x3c, 255};

// A line of words centred on (x, y), in the default font.
void paintWords(LayerPainter& painter, DrawResources& resources, std::string_view words, double x, double y) {
  gfx::TextCommand text;
  text.text = std::string(words);
  text.x = x;
  text.y = y;
  text.halign = gfx::HAlign::Center;
  text.valign = gfx::VAlign::Middle;
  gfx::DrawList list;
  list.push(gfx::Layer::Overlay, std::move(text));
  replayDrawList(painter, list, resources);
}

void paintMessageBox(LayerPainter& painter, DrawResources& resources, std::string_view text) {
  painter.fillRect(0, 0, kW, kH, kDim);
  double left = (kW - kBoxWidth) / 2, top = (kH - kBoxHeight) / 2;
  painter.fillRect(left, top, left + kBoxWidth, top + kBoxHeight, kBoxFill);
  painter.outlineRect(left, top, left + kBoxWidth, top + kBoxHeight, kBoxBorder);
  double bx = (kW - kButtonWidth) / 2, by = top + kBoxHeight - kButtonMargin - kButtonHeight;
  painter.fillRect(bx, by, bx + kButtonWidth, by + kButtonHeight, kButtonFill);
  painter.outlineRect(bx, by, bx + kButtonWidth, by + kButtonHeight, kBoxBorder);
  paintWords(painter, resources, text, kW / 2, (top + by) / 2);
  paintWords(painter, resources, kButtonWord, kW / 2, by + kButtonHeight / 2);
}

void paintAdPlaceholder(LayerPainter& painter, DrawResources& resources, std::string_view label) {
  painter.fillRect(0, 0, kW, kH, kAdFill);
  painter.fillRect(kAdMargin, kAdMargin, kW - kAdMargin, kH - kAdMargin, kAdInnerFill);
  painter.outlineRect(kAdMargin, kAdMargin, kW - kAdMargin, kH - kAdMargin, kAdBorder);
  paintWords(painter, resources, label, kW / 2, kH / 2);
}

}  // namespace

bool ModalLayers::messageBoxUp() const {
  return hooks_.messageBox && hooks_.messageBox->current();
}
bool ModalLayers::adUp() const {
  return hooks_.ads && hooks_.ads->placeholderLabel();
}

void ModalLayers::handle(const InputEvent& e) {
  using T = InputEvent::Type;
  bool press = e.type == T::PointerDown;
  bool closingKey = e.type == T::KeyDown && (e.key == kReturnKey || e.key == kEscapeKey);
  if (messageBoxUp()) {
    if (press || closingKey) hooks_.messageBox->dismiss();
    return;
  }
  if (adUp() && press) hooks_.ads->skipPlaceholder();
}

void ModalLayers::paint(LayerPainter& painter, DrawResources& resources) const {
  if (adUp()) paintAdPlaceholder(painter, resources, hooks_.ads->placeholderLabel());
  if (messageBoxUp()) paintMessageBox(painter, resources, *hooks_.messageBox->current());
}

}  // namespace velmo::sdl

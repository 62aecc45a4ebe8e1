/*
 * Paints the message box and the placeholder ad over the app, and turns input into closing or
 * skipping them. Neither has state here: both are looked up through the hooks at every call, so
 * what is painted and what takes input follow the services. The box comes first for input and last
 * in painting. Its text is wrapped and measured before anything is drawn, because the panel's
 * height depends on the number of lines.
 */
#include "platform/sdl/modal_layers.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/world.hpp"
#include "platform/gfx/draw_list.hpp"
#include "platform/services/desktop_ads.hpp"
#include "platform/services/desktop_message_box.hpp"

namespace velmo::sdl {

namespace {

constexpr int kReturnKey = 13;
constexpr int kEscapeKey = 27;

constexpr double kW = core::kLayerWidth, kH = core::kLayerHeight;

// The message box: a panel in the middle of a dimmed layer, its text wrapped to the panel's width and
// the panel as tall as its lines, with its button under the text.
constexpr double kBoxWidth = 440, kMinTextHeight = 104, kTextMargin = 24, kLineGap = 4;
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
gfx::TextCommand wordsCommand(std::string_view words, double x, double y) {
  // Serves both measuring and painting, so the widths the wrapping relies on are those of the
  // words as drawn. No font is set here, which leaves the default one.
  gfx::TextCommand text;
  text.text = std::string(words);
  text.x = x;
  text.y = y;
  text.halign = gfx::HAlign::Center;
  text.valign = gfx::VAlign::Middle;
  return text;
}

void paintWords(LayerPainter& painter, DrawResources& resources, std::string_view words, double x, double y) {
  // The list is replayed at once, so the words land over the rectangles painted before this call.
  gfx::DrawList list;
  list.push(gfx::Layer::Overlay, wordsCommand(words, x, y));
  replayDrawList(painter, list, resources);
}

// The text broken at blanks into lines no wider than `width` (a word wider than that stands alone),
// and the height of one line.
std::vector<std::string> wrapWords(DrawResources& resources, std::string_view text, double width,
                                   double& lineHeight) {
  std::vector<std::string> lines;
  lineHeight = 0;
  // Also raises `lineHeight` to the tallest text measured so far. Words without a size count as
  // width 0, so they never force a break.
  auto measure = [&](const std::string& line) {
    auto size = measureText(resources, wordsCommand(line, 0, 0));
    if (size) lineHeight = std::max(lineHeight, size->height);
    return size ? size->width : 0.0;
  };
  std::string line;
  for (std::size_t from = 0; from < text.size();) {
    std::size_t blank = text.find(' ', from);
    if (blank == std::string_view::npos) blank = text.size();
    std::string word(text.substr(from, blank - from));
    // Steps past the blank. After the last word this is one more than the text's size, which ends
    // the loop.
    from = blank + 1;
    // Blanks in a row give empty words; skipping them leaves one blank between words.
    if (word.empty()) continue;
    std::string longer = line.empty() ? word : line + " " + word;
    // The line is tried with the next word added. At a width of 392, a line that would grow to 400
    // is stored without the word, which starts the next one. An empty line takes its word
    // unmeasured, so an overlong word cannot loop or leave an empty line before it.
    if (!line.empty() && measure(longer) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  // An empty text still gives one empty line, so lines.front() below exists.
  if (!line.empty() || lines.empty()) lines.push_back(line);
  // A text of one word is never measured in the loop; this gives `lineHeight` its value in that
  // case.
  measure(lines.front());
  return lines;
}

void paintMessageBox(LayerPainter& painter, DrawResources& resources, std::string_view text) {
  double lineHeight = 0;
  std::vector<std::string> lines = wrapWords(resources, text, kBoxWidth - 2 * kTextMargin, lineHeight);
  // With a line height of 20, two lines take 48. Adding both margins gives 96, which is raised to
  // 104, and the button with its margin makes the box 160 tall.
  double linesHeight = static_cast<double>(lines.size()) * (lineHeight + kLineGap);
  double textHeight = std::max(kMinTextHeight, linesHeight + 2 * kTextMargin);
  // The cap keeps the panel, and the button placed from its bottom edge, within the layer.
  double boxHeight = std::min(kH, textHeight + kButtonHeight + kButtonMargin);
  painter.fillRect(0, 0, kW, kH, kDim);
  double left = (kW - kBoxWidth) / 2, top = (kH - boxHeight) / 2;
  painter.fillRect(left, top, left + kBoxWidth, top + boxHeight, kBoxFill);
  painter.outlineRect(left, top, left + kBoxWidth, top + boxHeight, kBoxBorder);
  double bx = (kW - kButtonWidth) / 2, by = top + boxHeight - kButtonMargin - kButtonHeight;
  painter.fillRect(bx, by, bx + kButtonWidth, by + kButtonHeight, kButtonFill);
  painter.outlineRect(bx, by, bx + kButtonWidth, by + kButtonHeight, kBoxBorder);
  // The lines are centred between the panel's top and the button's, and y is the middle of the
  // first. In the example above, top is 160 and by is 264, so the two lines sit at 200 and 224.
  double y = (top + by) / 2 - linesHeight / 2 + (lineHeight + kLineGap) / 2;
  for (const std::string& line : lines) {
    paintWords(painter, resources, line, kW / 2, y);
    y += lineHeight + kLineGap;
  }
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
    // Returns below even when the event closes nothing, so the press that closes the box does not
    // also skip an ad under it.
    if (press || closingKey) hooks_.messageBox->dismiss();
    return;
  }
  if (adUp() && press) hooks_.ads->skipPlaceholder();
}

void ModalLayers::paint(LayerPainter& painter, DrawResources& resources) const {
  // The ad covers the whole layer, so it has to be painted before the box.
  if (adUp()) paintAdPlaceholder(painter, resources, hooks_.ads->placeholderLabel());
  if (messageBoxUp()) paintMessageBox(painter, resources, *hooks_.messageBox->current());
}

}  // namespace velmo::sdl

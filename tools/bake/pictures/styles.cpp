/*
 * Turns a style name into the routine that draws it. The main table here is searched first, then
 * one table from each sibling module in a fixed order, so a new style becomes reachable by an
 * entry in one of them. styles() exposes the main table alone; findStyle covers them all.
 */
#include "pictures/styles.hpp"

#include <array>

#include "pictures/level_styles.hpp"
#include "pictures/list_styles.hpp"
#include "pictures/menu_styles.hpp"
#include "pictures/name_styles.hpp"
#include "pictures/shell_styles.hpp"
#include "pictures/tempo_styles.hpp"
#include "pictures/theme_styles.hpp"
#include "pictures/tour_styles.hpp"
#include "pictures/voice_styles.hpp"

namespace velmo::bake::pictures {
namespace {

constexpr std::array kStyles = {
    Style{"key", drawWhiteKey},
    Style{"bed", drawKeyBed},
    Style{"black_key", drawBlackKey},
    Style{"flash", drawKeyFlash},
    Style{"pad", drawPad},
    Style{"button", drawButton},
    Style{"ball", drawBall},
    Style{"blank", drawBlank},
    Style{"background", drawBackground},
    Style{"panel", drawPanel},
    Style{"mode_switch", drawModeSwitch},
    Style{"title_plate", drawTitlePlate},
    Style{"lamp_switch", drawLampSwitch},
    Style{"bend_lamp", drawBendLamp},
    Style{"note_names", drawNoteNames},
};

}  // namespace

std::span<const Style> styles() {
  return kStyles;
}

// The first match wins, so a name repeated in a later table is hidden by the earlier entry.
const Style* findStyle(std::string_view name) {
  // The loop variable must stay a reference: the address of a copy would dangle after the return.
  for (const auto& style : kStyles)
    if (style.name == name) return &style;
  for (const auto& style : shellStyles())
    if (style.name == name) return &style;
  for (const auto& style : nameStyles())
    if (style.name == name) return &style;
  for (const auto& style : menuStyles())
    if (style.name == name) return &style;
  for (const auto& style : listStyles())
    if (style.name == name) return &style;
  for (const auto& style : voiceStyles())
    if (style.name == name) return &style;
  for (const auto& style : levelStyles())
    if (style.name == name) return &style;
  for (const auto& style : tempoStyles())
    if (style.name == name) return &style;
  for (const auto& style : themeStyles())
    if (style.name == name) return &style;
  for (const auto& style : tourStyles())
    if (style.name == name) return &style;
  // An unknown name ends here, so callers must check for null before using draw.
  return nullptr;
}

}  // namespace velmo::bake::pictures

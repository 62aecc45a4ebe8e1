#include "pictures/styles.hpp"

#include <array>

#include "pictures/shell_styles.hpp"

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
    Style{"logo", drawLogo},
    Style{"emblem", drawEmblem},
    Style{"banner", drawBanner},
    Style{"tile", drawTile},
    Style{"badge", drawBadge},
    Style{"notes", drawNotes},
    Style{"balloons", drawBalloons},
    Style{"plaque", drawPlaque},
    Style{"picture", drawIllustration},
    Style{"effect", drawEffect},
    Style{"sparkle", drawSparkle},
    Style{"cloud", drawCloud},
    Style{"head", drawHead},
};

}  // namespace

std::span<const Style> styles() {
  return kStyles;
}

const Style* findStyle(std::string_view name) {
  for (const auto& style : kStyles)
    if (style.name == name) return &style;
  return nullptr;
}

}  // namespace velmo::bake::pictures

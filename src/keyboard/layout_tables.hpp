#pragma once
// The four keyboard layouts as data: every rectangle, picture point, pressed picture and draw order.
// Coordinates are those of the 800 x 480 overlay layer (origin top left, y down); the layouts draw their
// pictures in the world at the same numbers.

#include <span>
#include <string_view>
#include <vector>

namespace velmo::keyboard {

inline constexpr double kGuiWidth = 800;
inline constexpr double kGuiHeight = 480;

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

struct Point {
  double x = 0, y = 0;
};

// One key of a layout: the code it registers (none for a drawn-only picture), its rectangle, where its
// pictures stand and where its flash is made.
struct KeySpot {
  int code = 0;  // 0: a picture with no rectangle behind it
  Rect rect;
  Point picture;
  Point flash;
  std::string_view resting;  // its resting picture, for keys whose layout gives each its own
  std::string_view pressed;  // "" for keys with no pressed picture
};

// What one step of a layout's draw paints, later steps over earlier ones.
enum class DrawStep {
  Bed,  // the ivory band under all the white keys, which shows in their open top corners
  BlackResting,
  BlackPressed,
  WhiteResting,      // the first resting picture of the white keys
  WhiteRestingOver,  // the second one, over the first (only the low layout has two)
  WhitePressed,
  AccentPads,
  BendKeys,
};

struct LayoutRow {
  std::string_view kind;
  std::string_view bed;  // the key bed's picture, drawn at bedAt
  Point bedAt;
  std::vector<KeySpot> white;                  // do..sol', left to right
  std::vector<std::string_view> whiteResting;  // one picture, or two drawn in two steps
  std::vector<KeySpot> black;
  std::vector<KeySpot> accentPads;
  std::vector<KeySpot> bendKeys;
  std::string_view whiteFlash, blackFlash;  // the flash kind a pressed key makes, or ""
  std::vector<DrawStep> drawOrder;
};

std::span<const LayoutRow> layoutRows();

// The English form of a picture whose word changes with the language (Arabic shows it too); a picture
// that reads the same in every language is its own English form.
std::string_view englishForm(std::string_view picture);

// Every picture a layout draws in one frame, in its draw order: paint(name, point) for each, where
// pressed(code) says whether that key code was pressed in this frame.
template <class Pressed, class Paint>
void forEachDrawn(const LayoutRow& row, Pressed&& pressed, Paint&& paint) {
  auto keys = [&](const std::vector<KeySpot>& spots, bool pressedOnly) {
    for (const KeySpot& k : spots) {
      if (!pressedOnly) {
        paint(k.resting, k.picture);
      } else if (k.code != 0 && pressed(k.code)) {
        paint(k.pressed, k.picture);
      }
    }
  };
  for (DrawStep step : row.drawOrder) {
    switch (step) {
      case DrawStep::Bed:
        paint(row.bed, row.bedAt);
        break;
      case DrawStep::BlackResting:
        keys(row.black, false);
        break;
      case DrawStep::BlackPressed:
        keys(row.black, true);
        break;
      case DrawStep::WhiteResting:
      case DrawStep::WhiteRestingOver: {
        std::size_t which = step == DrawStep::WhiteResting ? 0 : 1;
        if (which < row.whiteResting.size())
          for (const KeySpot& k : row.white) paint(row.whiteResting[which], k.picture);
        break;
      }
      case DrawStep::WhitePressed:
        keys(row.white, true);
        break;
      case DrawStep::AccentPads:
        keys(row.accentPads, false);
        break;
      case DrawStep::BendKeys:
        keys(row.bendKeys, false);
        break;
    }
  }
}

inline constexpr std::string_view kWhiteFlash = "o_le_kara";
inline constexpr std::string_view kBlackFlash = "o_le_siyah";

}  // namespace velmo::keyboard

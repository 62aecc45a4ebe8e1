#include "keyboard/layout_tables.hpp"

#include "keyboard/key_codes.hpp"

namespace velmo::keyboard {
namespace {

constexpr double kWhiteStep = 60;

// Twelve white keys side by side: key i's rectangle at (rectX + 60 i, rectY) and its pictures at
// (pictureX + 60 i, pictureY), where its flash is made too.
std::vector<KeySpot> whiteKeys(Rect first, Point picture, std::string_view pressed) {
  std::vector<KeySpot> keys;
  for (std::size_t i = 0; i < kWhiteKeysOnScreen.size(); ++i) {
    double dx = kWhiteStep * static_cast<double>(i);
    Point at{picture.x + dx, picture.y};
    keys.push_back({kWhiteKeysOnScreen[i], {first.x + dx, first.y, first.w, first.h}, at, at, "", pressed});
  }
  return keys;
}

// Accent pads and bend keys have their picture at the rectangle's corner and no pressed picture.
KeySpot cornerKey(int code, Rect r, std::string_view picture) {
  return KeySpot{code, r, {r.x, r.y}, {r.x, r.y}, picture, ""};
}

std::vector<KeySpot> accentPads() {
  return {cornerKey(kLeftAccentPad, {32, 250, 60, 43}, "ritim_atak_dogme"),
          cornerKey(kRightAccentPad, {94, 250, 66, 43}, "ritim_atak_dogme2")};
}

std::vector<KeySpot> bendKeys() {
  auto key = cornerKey;
  return {
      // One column: raising keys above, dropping keys below a gap from y 382 to 410. Each is 32 high at
      // a step of 25, so neighbours overlap by a strip 7 high.
      // Each carries its step, +3 at the top to -3 at the bottom.
      key(27, {5, 300, 50, 32}, "ss_ince3"), key(36, {5, 325, 50, 32}, "ss_ince2"),
      key(16, {5, 350, 50, 32}, "ss_ince1"), key(32, {5, 410, 50, 32}, "ss_kal1"),
      key(164, {5, 435, 50, 32}, "ss_kal2"), key(105, {5, 460, 50, 32}, "ss_kal3"),
  };
}

// The playable black keys of black-key mode: rectangles at y 333, 55 high, ending at y 388 (the white
// ones begin at 390). The sol'# rectangle reaches past the right edge: only x 783..800 can be touched,
// and its picture stands beyond the edge, so a drawn-only end of the key shows that strip.
std::vector<KeySpot> blackKeysOverShortWhites() {
  struct Row {
    int code;
    double x, w, pictureX;
  };
  constexpr Row rows[] = {{112, 93, 60, 113},  {113, 153, 80, 173}, {114, 263, 70, 293},
                          {115, 333, 60, 353}, {116, 393, 80, 413}, {117, 503, 70, 533},
                          {118, 573, 80, 593}, {119, 683, 80, 713}, {120, 783, 60, 803}};
  std::vector<KeySpot> keys;
  for (const Row& r : rows) {
    Point at{r.pictureX, 322};
    keys.push_back({r.code, {r.x, 333, r.w, 55}, at, at, "siyah_tus", "siyah_tus_bas"});
  }
  keys.push_back({0, {}, {783, 322}, {783, 322}, "siyah_tus_ucu", ""});
  return keys;
}

// The narrow black keys of the low layout: 46 x 75 at y 333 (ending at 408; the whites begin at 410),
// pictures at the rectangle's corner and the flash a little inside it.
std::vector<KeySpot> narrowBlackKeys() {
  constexpr double xs[] = {50, 110, 230, 290, 350, 470, 530, 650, 710};
  std::vector<KeySpot> keys;
  for (std::size_t i = 0; i < kBlackKeys.size(); ++i)
    keys.push_back(
        {kBlackKeys[i], {xs[i], 333, 46, 75}, {xs[i], 333}, {xs[i] + 3, 343}, "siyah_tus", "bolsuk"});
  return keys;
}

// The main keyboard draws black keys that cannot be played: a touch on one lands in the white key
// beneath it.
std::vector<KeySpot> drawnBlackKeys() {
  std::vector<KeySpot> keys;
  for (double x : {113, 173, 293, 353, 413, 533, 593, 713})
    keys.push_back({0, {}, {x, 322}, {x, 322}, "siyah_tus2", ""});
  keys.push_back({0, {}, {803, 322}, {803, 322}, "siyah_tus", ""});
  return keys;
}

const std::vector<LayoutRow>& rows() {
  using enum DrawStep;
  static const std::vector<LayoutRow> table = {
      // Every layout draws its key bed first: the white keys' open top corners show it where no black
      // key stands. The two high keyboards share their white keys' places, so they share a bed.
      {"o_ses_kontrol",
       "klavye_yatagi",
       {65, 323},
       whiteKeys({65, 323, 60, 160}, {65, 323}, "basik_tus"),
       {"aaabb12"},
       drawnBlackKeys(),
       accentPads(),
       bendKeys(),
       "",
       "",
       {Bed, BlackResting, WhiteResting, AccentPads, BendKeys, WhitePressed}},
      // Only the lower part of each white key, below the black keys, is touchable.
      {"o_ses_kontrol_syh_acik",
       "klavye_yatagi",
       {65, 323},
       whiteKeys({65, 390, 60, 90}, {65, 323}, "basik_tus"),
       {"aaabb12"},
       blackKeysOverShortWhites(),
       accentPads(),
       bendKeys(),
       "",
       kBlackFlash,
       {Bed, BlackResting, WhiteResting, AccentPads, BendKeys, WhitePressed, BlackPressed}},
      // The white rectangles reach below the screen: the touchable part is y 410..480.
      {"o_ses_kontrol1",
       "klavye_yatagi1",
       {10, 343},
       whiteKeys({10, 410, 60, 160}, {10, 343}, "le_kara"),
       {"bolsuk", "lee"},
       narrowBlackKeys(),
       {},
       {},
       kWhiteFlash,
       kBlackFlash,
       {Bed, BlackResting, BlackPressed, WhiteResting, WhiteRestingOver, WhitePressed}},
      // 64 wide at a step of 60: neighbouring keys overlap by a strip 4 wide, where a touch holds both.
      {"o_ses_kontrol_2",
       "klavye_yatagi_2",
       {35, 323},
       whiteKeys({35, 323, 64, 160}, {35, 323}, "basik_3"),
       {"aaabb12"},
       {},
       {},
       {},
       "",
       "",
       {Bed, WhiteResting, WhitePressed}},
  };
  return table;
}

}  // namespace

std::span<const LayoutRow> layoutRows() {
  return rows();
}

std::string_view englishForm(std::string_view picture) {
  // BAS in Turkish, BASS in English; DARBUKA and the bend steps read the same in both.
  if (picture == "ritim_atak_dogme") return "ritim_atak_dogme_ing";
  return picture;
}

}  // namespace velmo::keyboard

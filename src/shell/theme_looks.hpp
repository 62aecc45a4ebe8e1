#pragma once
// What each colour theme index `renk` gives the theme-following pictures of the keyboard screen.
// nullptr means the object keeps whatever it shows; "kenar" is the blank picture.

#include <optional>
#include <string_view>

namespace velmo::shell {

inline constexpr const char* kBlankPicture = "kenar";
inline constexpr const char* kThemeFile = "Settings.ini";

struct ThemeLook {
  const char* background;  // `arkaplans`
  const char* shine;       // `o_cam_parlaklik`
  const char* glass;       // `o_camlar`
};

inline constexpr int kThemeCount = 13;  // 0 default, 1..7 swatches, 8..12 bought themes

// The look of theme `renk`; none outside 0..12, where every follower keeps its picture.
std::optional<ThemeLook> themeLook(double renk);
// `o_lamba`: lit only in the yellow theme.
const char* lampPicture(double renk);
// Blend colours (BGR integers): the knob's tint, and the backgrounds caption's.
int knobTint(double renk);
int captionTint(double renk);

}  // namespace velmo::shell

#pragma once
// The twelve theme tiles of the theme panel as one table, and the five previews of the paid themes.
// Themes 1..5 are paid (100 points, an ownership flag in `vmoney.ini`), 7..13 free; there is no
// theme 6. Arabic shows the English texts, except where a row gives its own.

#include <span>
#include <string_view>

#include "app/globals.hpp"

namespace velmo::shop {

inline constexpr double kThemePrice = 100;

struct Words {
  constexpr Words(std::string_view t, std::string_view e, std::string_view a = {}) : tr(t), en(e), ar(a) {}
  std::string_view tr, en, ar;  // an empty `ar` shows `en`
  std::string_view in(double dil) const { return dil == 0 ? tr : (dil == 2 && !ar.empty()) ? ar : en; }
};

struct ThemeRow {
  int number;                              // 1..5, 7..13
  double x, y;                             // the tile's centre on the panel
  double app::Globals::*owned;             // the ownership flag, null for a free theme
  double renk;                             // what selecting it sets
  int tileDelay, textsFrom, buttonsDelay;  // frames after the tile's creation
  Words title, tagline;
};

std::span<const ThemeRow> themeRows();
// The row of theme `number`, or none for 6 and numbers outside 1..13.
const ThemeRow* themeRow(int number);

struct PreviewRow {
  int number;  // the paid theme 1..5
  int buttonDelay;
  Words title, tagline;
};
const PreviewRow& previewRow(int number);  // number 1..5

}  // namespace velmo::shop

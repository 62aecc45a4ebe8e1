#pragma once
// The rhythm packs as the shop shows them: one row per pack with its square (place, pop-in, label,
// preview, highlight, code and names) and its buy button (which stands 43 px below the square, pops in
// with it and shows one of two pictures). Packs 19 and 20 are rows too, but the shop makes no square
// for them. The ownership flags and keys are those of app/rhythm_packs.hpp.

#include <span>
#include <string_view>

#include "app/rhythm_packs.hpp"

namespace velmo::shop {

inline constexpr double kPackPrice = 100;
inline constexpr double kButtonDrop = 43;
inline constexpr int kShownPacks = 18;
inline constexpr int kPackCount = 20;
// Every square's preview plays at this rate, as the pack's chord rhythm does in the list.
inline constexpr double kPreviewRate = 1.13;

struct PackRow {
  int number;
  double x, y;               // the square; the buy button stands kButtonDrop lower
  int popDelay;              // frames before square and button start to grow; 0 = at once
  int labelDelay;            // frames before the square shows its code and name
  std::string_view preview;  // "" for a pack without a recording
  int highlight;             // frames the square stays selected
  std::string_view code, nameTr, nameEn;
  bool pointsPicture;  // the buy button shows the points-purchase picture in every language
};

// Pack N is element N - 1.
std::span<const PackRow> packRows();
const PackRow& packRow(int number);
const app::RhythmPack& packFlag(int number);

// The kind names, made once: square, buy button and owned state of pack N.
std::string_view packSquareKind(int number);
std::string_view packButtonKind(int number);
std::string_view packOwnedKind(int number);
// Every kind of the squares, their buttons and owned states: what the shop's scroller moves and what
// its back controls remove.
std::span<const std::string_view> packShopMovingKinds();

}  // namespace velmo::shop

#pragma once
// One rhythm player kind as data: what its creation step writes and what it plays. The rows live in
// two tables, the style banks A to E and the classic banks with the list-only and chord rhythms.

#include <span>

namespace velmo::rhythm {

struct OneShot {
  const char* sound = nullptr;  // null: none
  int priority = 0;
};

struct PlayerRow {
  const char* kind;
  int favouriteId;  // 0: no list entry or pad starts it
  int bank;         // `global.abank` 1..8; 0 for the list-only players, which no style button becomes
  int style;        // 1..10; for a list-only player, the style whose idle button it turns into
  const char* loop;
  int accentSet;
  const char* stylePicture;
  double beatSpeed;
  int classicRhythm;       // written to `global.varvar`; kLeavesClassic for banks A to E
  bool fixedRate;          // the chord rhythms: 1.13 from the start, no tempo
  bool removesAccentMark;  // bank D, styles 6 to 10
  OneShot first[2];        // started before the loop
  OneShot then;            // started after the loop
};

inline constexpr int kLeavesClassic = -1;
inline constexpr double kChordRate = 1.13;

// Favourite ids 1..50, in id order.
std::span<const PlayerRow> styleBankPlayers();
// Banks F, G and H (styles 1..8 of H), then the list-only players `aa_8h_2` .. `aa_8h_21`.
std::span<const PlayerRow> classicBankPlayers();

}  // namespace velmo::rhythm

#pragma once
// What a tap on an accent pad adds to its drum hit, by accent set `global.atak`: one sound drawn
// uniformly from a list (a sound listed twice comes twice as often), or, for the right pad under set
// 3, the long loop `uzun` restarted. Sets without a row add nothing.

#include <span>
#include <string_view>

namespace velmo::rhythm {

inline constexpr int kLeftAccentCode = 161;
inline constexpr int kRightAccentCode = 17;

// A pick list: up to four sounds; empty entries end it.
struct SoundPick {
  const char* sounds[4] = {};
  std::size_t size() const;
};

struct AccentRow {
  int set;
  SoundPick left;
  SoundPick right;
  bool rightRestartsLongLoop = false;
};

inline constexpr const char* kLongLoop = "uzun";
inline constexpr SoundPick kLeftDrumHits{{"bass1", "bass2", "bass3"}};
inline constexpr SoundPick kRightDrumHits{{"dar1", "dar2", "dar3", "dar4"}};

std::span<const AccentRow> accentRows();
// The row of an accent set, null for a set that adds nothing.
const AccentRow* accentRow(double set);

}  // namespace velmo::rhythm

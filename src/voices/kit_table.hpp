#pragma once
// The voice browser's kit-hit buttons as data: 33 kinds `b_ses_51` .. `b_ses_83`, one row each. A
// release previews the hit once; the keyboard's voice stays as it was.

#include <span>

namespace velmo::voices {

struct KitRow {
  int number;         // NO:51 .. NO:83, the N of `b_ses_N`
  const char* title;  // first line of the face
  const char* style;  // second line of the face
  const char* sound;  // the hit played on release
  bool growsIn;       // the tile widens in when created
};

std::span<const KitRow> kitTable();

inline constexpr int kFirstKitHit = 51;
inline constexpr int kLastKitHit = 83;
// A kit hit plays under the notes (1) and the rhythm loops (10).
inline constexpr int kKitHitPriority = 0;

}  // namespace velmo::voices

#pragma once
// The keyboard's key codes: desktop virtual-key numbers, so that a touch on a key and the hardware key of
// the same code are one input (keypad 0..9 are 96..105, arrows 37..40, F1..F9 112..120).

#include <array>

namespace velmo::keyboard {

// White keys, lower octave do..si and upper octave do'..la'.
inline constexpr int kDo = 96;
inline constexpr int kRe = 37;
inline constexpr int kMi = 38;
inline constexpr int kFa = 40;
inline constexpr int kSol = 39;
inline constexpr int kLa = 97;
inline constexpr int kSi = 98;
inline constexpr int kDo2 = 99;
inline constexpr int kRe2 = 100;
inline constexpr int kMi2 = 101;
inline constexpr int kFa2 = 102;
inline constexpr int kSol2 = 103;
inline constexpr int kLa2 = 104;  // keypad 8: no layout registers it, only a hardware key plays it

// The twelve white keys as they stand on screen, left to right (la' has no key on screen).
inline constexpr std::array<int, 12> kWhiteKeysOnScreen = {kDo, kRe,  kMi,  kFa,  kSol, kLa,
                                                           kSi, kDo2, kRe2, kMi2, kFa2, kSol2};

// The order in which a note player tests the white codes. It decides which note of a monophonic set
// survives when several keys go down in one frame, and which handle ends in `yanki`: mi' stands
// between fa and sol.
inline constexpr int kKeyCount = 13;
inline constexpr std::array<int, kKeyCount> kKeyOrder = {kDo, kRe,  kMi,  kFa,  kMi2,  kSol, kLa,
                                                         kSi, kDo2, kRe2, kFa2, kSol2, kLa2};

// Black keys do# re# fa# sol# la# do'# re'# fa'# sol'#.
inline constexpr std::array<int, 9> kBlackKeys = {112, 113, 114, 115, 116, 117, 118, 119, 120};

// Accent pads and bend keys (top to bottom: three raising, three dropping).
inline constexpr int kLeftAccentPad = 161;
inline constexpr int kRightAccentPad = 17;
inline constexpr std::array<int, 6> kBendKeys = {27, 36, 16, 32, 164, 105};

// Position of a white code in key order, or -1.
constexpr int keyOrderIndex(int code) {
  for (int i = 0; i < kKeyCount; ++i)
    if (kKeyOrder[static_cast<std::size_t>(i)] == code) return i;
  return -1;
}

}  // namespace velmo::keyboard

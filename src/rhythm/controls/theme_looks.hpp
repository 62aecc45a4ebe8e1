#pragma once
// The stop button's resting picture and the start light's resting colour, by colour theme 0..12.
// While a rhythm runs (`global.kapkap` 1) the button shows `sprite5` and the light is red at every
// theme. Theme 12 takes the row of theme 0: without a row of its own it kept whatever was given last.

namespace velmo::rhythm {

struct SectionLook {
  const char* restingStopPicture;
  int restingLightColour;  // blue x 65536 + green x 256 + red
};

inline constexpr int kGreen128 = 128 * 256;                   // RGB (0, 128, 0)
inline constexpr int kCyan = 255 * 65536 + 255 * 256;         // RGB (0, 255, 255)
inline constexpr int kOrange = 64 * 65536 + 160 * 256 + 255;  // RGB (255, 160, 64)
inline constexpr int kPurple = 128 * 65536 + 128;             // RGB (128, 0, 128)

inline constexpr SectionLook kSectionLooks[] = {
    {"sprite21", kGreen128},        // 0
    {"sprite21", kGreen128},        // 1
    {"sprite21_mavi", kCyan},       // 2
    {"sprite21_mavi", kCyan},       // 3
    {"sprite21_turuncu", kOrange},  // 4
    {"sprite21_mavi", kCyan},       // 5
    {"sprite21_acik_mavi", kCyan},  // 6
    {"sprite21_turuncu", kCyan},    // 7
    {"sprite21_pembe", kPurple},    // 8
    {"sprite21_turuncu", kOrange},  // 9
    {"sprite21_mavi", kCyan},       // 10
    {"sprite21", kCyan},            // 11
    {"sprite21", kGreen128},        // 12: as theme 0
};

// The row for a theme index; null for a value that is no theme (the look then stays as it is).
const SectionLook* sectionLook(double renk);

}  // namespace velmo::rhythm

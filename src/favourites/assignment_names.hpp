#pragma once
// The objects of the favourite assignment inside an open list, and the list chrome they act on.

namespace velmo::favourites {

inline constexpr const char* kAddButton = "o_favor";
inline constexpr const char* kCancelButton = "o_favori_iptal";
inline constexpr const char* kSquareFlash = "o_favori_kare_secili";
inline constexpr const char* kDoneMark = "o_tamam_sutu";
inline constexpr const char* kListCloseButton = "o_b_kapat";
// Where the list openers lay the close button; the cancel button and the done mark take its place.
inline constexpr double kCloseX = 742, kCloseY = 37;

// The nine slot squares `o_kare_1` .. `o_kare_9` in a row along the bottom of the list.
inline constexpr int kSquareCount = 9;
inline constexpr double kFirstSquareX = 140, kSquareStep = 65, kSquareY = 445;

}  // namespace velmo::favourites

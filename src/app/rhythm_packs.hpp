#pragma once
// The rhythm packs of the chord rhythms: the flag that says a pack is owned and its key in `vmoney.ini`
// (section "score"). The points module, the shop and the rhythm list all go by this one table, so the keys
// already stored keep their meaning. Packs 19 and 20 have a flag and a key but no list entry, and the shop
// never offers them.

#include <array>

#include "app/globals.hpp"

namespace velmo::app {

struct RhythmPack {
  int number;              // 1 .. 20; pack N (up to 18) is the chord rhythm of list entry 80 + N
  double Globals::*owned;  // 1 = owned
  const char* key;         // in `vmoney.ini`, section "score"
};

// Pack N is element N - 1. Packs 7, 8, 12, 15 and 20 kept the flags and keys of an older shop.
inline constexpr std::array<RhythmPack, 20> kRhythmPacks = {{
    {1, &Globals::satinal_donustur_ritim_x1, "score21"},
    {2, &Globals::satinal_donustur_ritim_x2, "score22"},
    {3, &Globals::satinal_donustur_ritim_x3, "score23"},
    {4, &Globals::satinal_donustur_ritim_x4, "score24"},
    {5, &Globals::satinal_donustur_ritim_x5, "score25"},
    {6, &Globals::satinal_donustur_ritim_x6, "score26"},
    {7, &Globals::satinal_donustur_ritim_4, "score8"},
    {8, &Globals::satinal_donustur_ritim_5, "score9"},
    {9, &Globals::satinal_donustur_ritim_x9, "score29"},
    {10, &Globals::satinal_donustur_ritim_x10, "score30"},
    {11, &Globals::satinal_donustur_ritim_x11, "score31"},
    {12, &Globals::satinal_donustur_ritim_1, "score5"},
    {13, &Globals::satinal_donustur_ritim_x13, "score33"},
    {14, &Globals::satinal_donustur_ritim_x14, "score34"},
    {15, &Globals::satinal_donustur_ritim_2, "score6"},
    {16, &Globals::satinal_donustur_ritim_x16, "score36"},
    {17, &Globals::satinal_donustur_ritim_x17, "score37"},
    {18, &Globals::satinal_donustur_ritim_x18, "score38"},
    {19, &Globals::satinal_donustur_ritim_x19, "score39"},
    {20, &Globals::satinal_donustur_ritim_3, "score7"},
}};

inline constexpr int kListedPacks = 18;

// False for a number outside 1 .. 18: only those packs have a list entry.
inline bool packOwned(const Globals& g, int number) {
  return number >= 1 && number <= kListedPacks &&
         g.*kRhythmPacks[static_cast<std::size_t>(number - 1)].owned == 1;
}

}  // namespace velmo::app

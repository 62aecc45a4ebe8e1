/*
 * Holds the display data of the packs and the kind names derived from their numbers. The pack
 * number is the key to everything: the accessors subtract 1 and index the rows, the ownership
 * table or a name array without a range check, so callers must pass 1..20. The names are built on
 * first use in a function-local static, which keeps the returned views valid while the program
 * runs.
 */
#include "shop/pack_table.hpp"

#include <array>
#include <string>
#include <vector>

namespace velmo::shop {
namespace {

// Keep the rows in number order, since packRow() goes by position and does not look at the number
// field. The first twelve squares appear one after another, 3 frames apart: pack 5 waits (5 - 1) *
// 3 = 12 frames. The later ones start at once.
constexpr PackRow kRows[] = {
    {1, 86, 143, 0, 4, "ritim_2_4_80", 160, "ARA", "ARABESK", "ARABESQUE", false},
    {2, 222, 143, 3, 7, "arkara_1", 160, "GRN", "GRANI", "GRANI", false},
    {3, 358, 143, 6, 10, "rock_90_kisa", 160, "RCK", "ROCK", "ROCK", false},
    {4, 494, 143, 9, 13, "ritim_4_4_kisa", 300, "4/4", "4/4 BATARI", "4/4 BATARI", false},
    {5, 630, 143, 12, 16, "slow_90_kisa", 300, "SLW", "SLOW", "SLOW", false},
    {6, 766, 143, 15, 19, "super_halay", 140, "HLY!", "SUPER HALAY!", "SUPER HALAY!", false},
    {7, 86, 274, 18, 22, "ritim_4_4_arabesk_kisa", 300, "AR2", "ARABESK 2", "ARABESK 2", true},
    {8, 222, 274, 21, 25, "ritim_2_4_kisa", 140, "2/4", "OYUN HAVASI", "DANCE TUNE", true},
    {9, 358, 274, 24, 28, "ritim_5_8_kisa", 170, "5/8", "TURK HALK", "TURKISH FOLK", false},
    {10, 494, 274, 27, 31, "ritim_4_4_duble_kisa", 140, "DUB", "DUBLE 4/4", "DUBLE 4/4", false},
    {11, 630, 274, 30, 34, "ritim_slow_2", 320, "SL2", "SLOW 2", "SLOW 2", false},
    {12, 766, 274, 33, 37, "ciftetelli_kisa", 320, "CFT", "CIFTETELLI", "CIFTETELLI", true},
    {13, 902, 143, 0, 7, "ritim_oryantal", 320, "AR", "ARABIC", "ARABIC", false},
    {14, 1038, 143, 0, 7, "ritim_2_4_tr_kisa", 140, "2/4", "TURK", "TURKISH", false},
    {15, 1174, 143, 0, 7, "ritim_halay_2", 140, "HL2", "HALAY 2", "HALAY 2", true},
    {16, 1174, 274, 0, 7, "ritim_grani_2", 300, "GR2", "GRANI 2", "GRANI 2", false},
    {17, 902, 274, 0, 7, "ritim_cifte_2", 300, "CF2", "CIFTETELLI 2", "CIFTETELLI 2", false},
    {18, 1038, 274, 0, 7, "elektro_pop", 350, "90s", "POP 90's", "POP 90's", false},
    {19, 0, 0, 0, 7, "", 50, "2/4", "OYUN HAVASI", "DANCE TUNE", false},
    {20, 0, 0, 0, 7, "", 50, "2/4", "OYUN HAVASI", "DANCE TUNE", true},
};
// Both tables are read with the same index, so a row added to only one of them stops the build.
// Their order is not checked and has to be kept equal by hand.
static_assert(std::size(kRows) == app::kRhythmPacks.size());

struct Names {
  std::array<std::string, kPackCount> square, button, owned;
  // Views into the strings of this same object: a copy's views would still point into the source,
  // so names() hands out a reference.
  std::vector<std::string_view> all;
  Names() {
    for (int n = 1; n <= kPackCount; ++n) {
      const std::string i = std::to_string(n);
      square[n - 1] = "o_ritim_kare_" + i;
      button[n - 1] = "o_ritim_kare_satinal_" + i;
      owned[n - 1] = "o_ritim_kare_satinal_" + i + "_alindi";
    }
    // Runs after all strings are assigned, because a later assignment could move the characters a
    // view points to. The order is 20 squares, 20 buttons, 20 owned states.
    for (const auto* family : {&square, &button, &owned})
      for (const std::string& name : *family) all.push_back(name);
  }
};

const Names& names() {
  static const Names n;
  return n;
}

// Pack 1 gives 0 and pack 20 gives 19; 0 would wrap to a huge index.
std::size_t index(int number) {
  return static_cast<std::size_t>(number - 1);
}

}  // namespace

std::span<const PackRow> packRows() {
  return kRows;
}

const PackRow& packRow(int number) {
  return kRows[index(number)];
}

const app::RhythmPack& packFlag(int number) {
  return app::kRhythmPacks[index(number)];
}

std::string_view packSquareKind(int number) {
  return names().square[index(number)];
}

std::string_view packButtonKind(int number) {
  return names().button[index(number)];
}

std::string_view packOwnedKind(int number) {
  return names().owned[index(number)];
}

std::span<const std::string_view> packShopMovingKinds() {
  return names().all;
}

}  // namespace velmo::shop

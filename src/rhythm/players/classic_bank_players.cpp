/*
 * Data for 48 players, which buildForms turns into forms and RhythmForm::startPlayer plays. Every
 * row has a classicRhythm of 0 or more, so a start also puts the variation buttons at rest and
 * writes `global.varvar`: 0 to 9 across bank F, 0 in the other rows. From `aa_8h_4` (id 181) on,
 * fixedRate is true: the loop starts at 1.13 and onStep leaves its rate alone, while `aa_8h_2` and
 * `aa_8h_3` still follow the tempo. Bank 0 keeps the list-only rows out of the style table and
 * without a picture.
 */
#include "rhythm/players/player_row.hpp"

namespace velmo::rhythm {
namespace {

// Banks F, G and H, then the players only the rhythm list and the favourite pads start. A list-only
// player k (`aa_8h_k`) stands for style ((k - 1) mod 10) + 1: the idle button an idling turns it into.
// Bank H lists style 1 under id 72 and style 2 under id 71.
constexpr PlayerRow kRows[] = {
    {"aa_1f", 51, 6, 1, "yk2", 4, "ek_1", 2, 0, false, false, {}, {}},
    {"aa_2f", 52, 6, 2, "yeni4b", 4, "dorttt", 2, 1, false, false, {}, {}},
    {"aa_3f", 53, 6, 3, "wah2", 4, "darvaht", 0.5, 2, false, false, {}, {}},
    {"aa_4f", 54, 6, 4, "buk2", 4, "arabb", 2, 3, false, false, {}, {}},
    {"aa_5f", 55, 6, 5, "oy3", 4, "ek2", 2, 4, false, false, {}, {}},
    {"aa_6f", 56, 6, 6, "sira2", 4, "sira", 0.5, 5, false, false, {}, {}},
    {"aa_7f", 57, 6, 7, "we2", 4, "slowwa", 0.2, 6, false, false, {}, {}},
    {"aa_8f", 58, 6, 8, "az2", 4, "hll", 3, 7, false, false, {}, {}},
    {"aa_9f", 59, 6, 9, "or2", 4, "arabb", 2, 8, false, false, {}, {}},
    {"aa_10f", 60, 6, 10, "cak2", 4, "dorttt", 2, 9, false, false, {}, {}},
    {"aa_1g", 61, 7, 1, "poppo", 4, "ek_1", 2, 0, false, false, {}, {}},
    {"aa_2g", 62, 7, 2, "pop24", 4, "ek_1", 2, 0, false, false, {}, {}},
    {"aa_3g", 63, 7, 3, "ankaram", 4, "anks", 2, 0, false, false, {}, {}},
    {"aa_4g", 64, 7, 4, "azeri68", 4, "tuu", 2, 0, false, false, {}, {}},
    {"aa_5g", 65, 7, 5, "agir", 4, "ctll", 2, 0, false, false, {}, {}},
    {"aa_6g", 66, 7, 6, "vatte", 4, "darvaht", 2, 0, false, false, {}, {}},
    {"aa_7g", 67, 7, 7, "topal", 4, "anks", 2, 0, false, false, {}, {}},
    {"aa_8g", 68, 7, 8, "zpop", 4, "ek2", 2, 0, false, false, {}, {}},
    {"aa_9g", 69, 7, 9, "turtur", 4, "tuu", 2, 0, false, false, {}, {}},
    {"aa_10g", 70, 7, 10, "bayon", 4, "ek_1", 2, 0, false, false, {}, {}},
    {"aa_1h", 72, 8, 1, "arabic44", 4, "dorttt", 2, 0, false, false, {}, {"Alla", 1}},
    {"aa_2h", 71, 8, 2, "davul_halayi", 4, "hll", 2, 0, false, false, {}, {"zilgit1", 1}},
    {"aa_3h", 73, 8, 3, "grani_ritim", 4, "ek_1", 2, 0, false, false, {OneShot{"grani_giris", 10}}, {}},
    {"aa_4h",
     74,
     8,
     4,
     "yeni2_4",
     4,
     "ek_1",
     2,
     0,
     false,
     false,
     {OneShot{"isliko1", 10}, OneShot{"zillers", 10}},
     {}},
    {"aa_5h", 75, 8, 5, "pop2", 4, "ek_1", 2, 0, false, false, {}, {}},
    {"aa_6h", 76, 8, 6, "or3", 6, "arabb", 2, 0, false, false, {}, {}},
    {"aa_7h", 77, 8, 7, "az3", 4, "hll", 2, 0, false, false, {}, {"isliko1", 10}},
    {"aa_8h", 78, 8, 8, "turku58", 4, "tuu", 2, 0, false, false, {}, {}},
    {"aa_8h_2", 79, 0, 2, "kasiko1", 4, "arabb", 2, 0, false, false, {}, {}},
    {"aa_8h_3", 80, 0, 3, "oryantal_rit", 6, "arabb", 2, 0, false, false, {}, {}},
    {"aa_8h_4", 181, 0, 4, "ritim_2_4_80", 6, "arabb", 2, 0, true, false, {}, {}},
    {"aa_8h_5", 182, 0, 5, "arkara_1", 6, "hll", 2, 0, true, false, {}, {}},
    {"aa_8h_6", 183, 0, 6, "rock_90_kisa", 6, "slowwa", 2, 0, true, false, {}, {}},
    {"aa_8h_7", 184, 0, 7, "ritim_4_4_kisa", 6, "dorttt", 2, 0, true, false, {}, {}},
    {"aa_8h_8", 185, 0, 8, "slow_90_kisa", 6, "slowwa", 2, 0, true, false, {}, {}},
    {"aa_8h_9", 186, 0, 9, "super_halay", 6, "hll", 2, 0, true, false, {}, {}},
    {"aa_8h_10", 187, 0, 10, "ritim_4_4_arabesk_kisa", 6, "arabb", 2, 0, true, false, {}, {}},
    {"aa_8h_11", 188, 0, 1, "ritim_2_4_kisa", 6, "ek_1", 2, 0, true, false, {}, {}},
    {"aa_8h_12", 189, 0, 2, "ritim_5_8_kisa", 6, "tuu", 2, 0, true, false, {}, {}},
    {"aa_8h_13", 190, 0, 3, "ritim_4_4_duble_kisa", 6, "dorttt", 2, 0, true, false, {}, {}},
    {"aa_8h_14", 191, 0, 4, "ritim_slow_2", 6, "slowwa", 2, 0, true, false, {}, {}},
    {"aa_8h_15", 192, 0, 5, "ciftetelli_kisa", 6, "ctll", 2, 0, true, false, {}, {}},
    {"aa_8h_16", 193, 0, 6, "ritim_oryantal", 6, "arabb", 2, 0, true, false, {}, {}},
    {"aa_8h_17", 194, 0, 7, "ritim_2_4_tr_kisa", 6, "ek_1", 2, 0, true, false, {}, {}},
    {"aa_8h_18", 195, 0, 8, "ritim_halay_2", 6, "hll", 2, 0, true, false, {}, {}},
    {"aa_8h_19", 196, 0, 9, "ritim_grani_2", 6, "hll", 2, 0, true, false, {}, {}},
    {"aa_8h_20", 197, 0, 10, "ritim_cifte_2", 6, "ctll", 2, 0, true, false, {}, {}},
    {"aa_8h_21", 198, 0, 1, "elektro_pop", 6, "slowwa", 2, 0, true, false, {}, {}},
};

}  // namespace

// The span views a static table, so the row addresses that buildForms keeps in Form::player stay
// valid for the whole run. Row order sets the form index: after 10 idle forms and 50 style-bank
// players, `aa_1f` is form 60 and `aa_1h` form 80. A favourite id is found by its field and not by
// position, so 72 gives `aa_1h` although that row stands before id 71. When started, `aa_4h` plays
// isliko1 and zillers at priority 10 and then its loop yeni2_4; `aa_1h` begins its loop arabic44
// first and then plays Alla at priority 1.
std::span<const PlayerRow> classicBankPlayers() {
  return kRows;
}

}  // namespace velmo::rhythm

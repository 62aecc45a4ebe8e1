/*
 * Data for the 50 players of banks A to E; starting one hands its row to RhythmForm::startPlayer.
 * With kLeavesClassic in every row, that method skips the reset of the variation buttons as well,
 * so the look a classic player gave them is not touched. No row has a one-shot or a fixed rate:
 * each starts its loop alone at rate 1 and then follows the tempo step. The accent set goes into
 * `global.atak`, the number accentRow looks up: `aa_1d` writes 10, whose left list is heyheyhey
 * and crash1.
 */
#include "rhythm/players/player_row.hpp"

namespace velmo::rhythm {
namespace {
// Banks A to E: favourite id 10 x (bank - 1) + style. Bank D styles 6 to 10 (accent set 3) remove the
// accent mark. None of them touches the classic index.
constexpr PlayerRow kRows[] = {
    {"aa_1", 1, 1, 1, "snd_CarEngine", 4, "ek2", 0.5, kLeavesClassic, false, false, {}, {}},
    {"aa_2", 2, 1, 2, "sound1", 4, "ek_1", 0.39, kLeavesClassic, false, false, {}, {}},
    {"aa_3", 3, 1, 3, "ritim3", 4, "ek2", 0.9, kLeavesClassic, false, false, {}, {}},
    {"aa_4", 4, 1, 4, "ritim4", 4, "ek2", 1, kLeavesClassic, false, false, {}, {}},
    {"aa_5", 5, 1, 5, "ritim5", 4, "ek2", 0.4, kLeavesClassic, false, false, {}, {}},
    {"aa_6", 6, 1, 6, "ritim6", 6, "dorttt", 0.6, kLeavesClassic, false, false, {}, {}},
    {"aa_7", 7, 1, 7, "ritim7", 6, "dorttt", 0.5, kLeavesClassic, false, false, {}, {}},
    {"aa_8", 8, 1, 8, "ritim8", 6, "dorttt", 0.5, kLeavesClassic, false, false, {}, {}},
    {"aa_9", 9, 1, 9, "ritim9", 6, "dorttt", 0.8, kLeavesClassic, false, false, {}, {}},
    {"aa_10", 10, 1, 10, "ritim10", 6, "dorttt", 0.8, kLeavesClassic, false, false, {}, {}},
    {"aa_1b", 11, 2, 1, "snd_CarEngineb", 5, "darvaht", 0.9, kLeavesClassic, false, false, {}, {}},
    {"aa_2b", 12, 2, 2, "sound1b", 5, "darvaht", 2, kLeavesClassic, false, false, {}, {}},
    {"aa_3b", 13, 2, 3, "ritim3b", 5, "darvaht", 0.8, kLeavesClassic, false, false, {}, {}},
    {"aa_4b", 14, 2, 4, "ritim4b", 5, "darvaht", 2, kLeavesClassic, false, false, {}, {}},
    {"aa_5b", 15, 2, 5, "ritim5b", 5, "darvaht", 0.2, kLeavesClassic, false, false, {}, {}},
    {"aa_6b", 16, 2, 6, "ritim6b", 5, "slowwa", 0.5, kLeavesClassic, false, false, {}, {}},
    {"aa_7b", 17, 2, 7, "ritim7b", 5, "slowwa", 0.8, kLeavesClassic, false, false, {}, {}},
    {"aa_8b", 18, 2, 8, "ritim8b", 5, "slowwa", 0.7, kLeavesClassic, false, false, {}, {}},
    {"aa_9b", 19, 2, 9, "ritim9b", 5, "slowwa", 0.8, kLeavesClassic, false, false, {}, {}},
    {"aa_10b", 20, 2, 10, "ritim10b", 5, "slowwa", 0.8, kLeavesClassic, false, false, {}, {}},
    {"aa_1c", 21, 3, 1, "snd_CarEnginec", 2, "anks", 0.5, kLeavesClassic, false, false, {}, {}},
    {"aa_2c", 22, 3, 2, "sound1c", 2, "anks", 0.8, kLeavesClassic, false, false, {}, {}},
    {"aa_3c", 23, 3, 3, "ritim3c", 2, "anks", 1, kLeavesClassic, false, false, {}, {}},
    {"aa_4c", 24, 3, 4, "ritim4c", 2, "anks", 1, kLeavesClassic, false, false, {}, {}},
    {"aa_5c", 25, 3, 5, "ritim5c", 2, "anks", 0.6, kLeavesClassic, false, false, {}, {}},
    {"aa_6c", 26, 3, 6, "ritim6c", 1, "hll", 2, kLeavesClassic, false, false, {}, {}},
    {"aa_7c", 27, 3, 7, "ritim7c", 1, "hll", 2, kLeavesClassic, false, false, {}, {}},
    {"aa_8c", 28, 3, 8, "ritim8c", 1, "hll", 2, kLeavesClassic, false, false, {}, {}},
    {"aa_9c", 29, 3, 9, "ritim9c", 1, "hll", 1, kLeavesClassic, false, false, {}, {}},
    {"aa_10c", 30, 3, 10, "ritim10c", 1, "hll", 1, kLeavesClassic, false, false, {}, {}},
    {"aa_1d", 31, 4, 1, "snd_CarEngined", 10, "ctll", 0.4, kLeavesClassic, false, false, {}, {}},
    {"aa_2d", 32, 4, 2, "sound1d", 10, "ctll", 0.6, kLeavesClassic, false, false, {}, {}},
    {"aa_3d", 33, 4, 3, "ritim3d", 10, "ctll", 0.8, kLeavesClassic, false, false, {}, {}},
    {"aa_4d", 34, 4, 4, "ritim4d", 10, "ctll", 0.8, kLeavesClassic, false, false, {}, {}},
    {"aa_5d", 35, 4, 5, "ritim5d", 10, "ctll", 0.8, kLeavesClassic, false, false, {}, {}},
    {"aa_6d", 36, 4, 6, "ritim6d", 3, "tuu", 0.9, kLeavesClassic, false, true, {}, {}},
    {"aa_7d", 37, 4, 7, "ritim7d", 3, "tuu", 2, kLeavesClassic, false, true, {}, {}},
    {"aa_8d", 38, 4, 8, "ritim8d", 3, "tuu", 2, kLeavesClassic, false, true, {}, {}},
    {"aa_9d", 39, 4, 9, "ritim9d", 3, "tuu", 1, kLeavesClassic, false, true, {}, {}},
    {"aa_10d", 40, 4, 10, "ritim10d", 3, "tuu", 1, kLeavesClassic, false, true, {}, {}},
    {"aa_1e", 41, 5, 1, "snd_CarEnginee", 7, "arabb", 2, kLeavesClassic, false, false, {}, {}},
    {"aa_2e", 42, 5, 2, "sound1e", 7, "arabb", 2, kLeavesClassic, false, false, {}, {}},
    {"aa_3e", 43, 5, 3, "ritim3e", 7, "arabb", 1, kLeavesClassic, false, false, {}, {}},
    {"aa_4e", 44, 5, 4, "ritim4e", 7, "arabb", 1, kLeavesClassic, false, false, {}, {}},
    {"aa_5e", 45, 5, 5, "ritim5e", 7, "arabb", 1, kLeavesClassic, false, false, {}, {}},
    {"aa_6e", 46, 5, 6, "ritim6e", 4, "arabb", 1, kLeavesClassic, false, false, {}, {}},
    {"aa_7e", 47, 5, 7, "ritim7e", 4, "rmn", 2, kLeavesClassic, false, false, {}, {}},
    {"aa_8e", 48, 5, 8, "ritim8e", 4, "rmn", 0.4, kLeavesClassic, false, false, {}, {}},
    {"aa_9e", 49, 5, 9, "ritim9e", 4, "trrr", 2, kLeavesClassic, false, false, {}, {}},
    {"aa_10e", 50, 5, 10, "ritim10e", 33, "kard", 2, kLeavesClassic, false, false, {}, {}},
};

}  // namespace

// buildForms reads this table before the classic one, so row n, counted from 0, becomes form n +
// 10: `aa_1d`, row 30, is form 40, and the starter `ritim_baslat_31` carries that same number. A
// row's kind must equal what styleKindName makes of its style and bank, because styleFormOf
// returns names built that way: style 1 in bank 4 gives `aa_1` plus d. The style must stay within
// 1 to 10, since idle() hands it to idleFormOf as an index. The rows are static, so the pointers
// the forms keep to them stay valid.
std::span<const PlayerRow> styleBankPlayers() {
  return kRows;
}

}  // namespace velmo::rhythm

#pragma once
// What shows the current bank around the switches:
//   ritimisik         the bank lamp on the selected switch, fading in over 12 frames
//   bankalar          the indicator with the bank's letter; fades in and unfolds once with the screen,
//                     and makes its second layer `aabankalar2`, which does the same from its own start
//   b_a .. b_e        the bank info buttons (`son_bank` in b_a's place under tab B): a press shows a
//                     picture about the bank on `banka_ekrani`
//   o_kap_tusluklar   the bank-8 cover: seen only at bank 8, where a press makes the update caption
// None of them is in the main-screen set.

#include "platform/core/kind.hpp"

namespace velmo::rhythm::banks {

void registerBankDisplay(core::KindRegistry& kinds);

}  // namespace velmo::rhythm::banks

#pragma once
// The three display objects of the keyboard screen that the rhythm and voice controls fill:
// `neonlar` (the neon glow strip), `o_as_ekran_sesleri` (the open voice bank's picture) and
// `banka_ekrani` (a bank's information picture). They have no behaviour of their own; the menu and the
// voice bank blank them with the picture `kenar`.

#include "platform/core/world.hpp"

namespace velmo::app {

inline constexpr const char* kNeonDisplay = "neonlar";
inline constexpr const char* kVoiceBankDisplay = "o_as_ekran_sesleri";
inline constexpr const char* kBankInfoDisplay = "banka_ekrani";
inline constexpr const char* kBlankDisplayPicture = "kenar";

// `banka_ekrani` shows `kenar` from its first frame at animation speed 1.
void blankBankInfo(core::World& world);
// `neonlar` and `o_as_ekran_sesleri` show `kenar`.
void blankGlowAndVoiceBank(core::World& world);

}  // namespace velmo::app

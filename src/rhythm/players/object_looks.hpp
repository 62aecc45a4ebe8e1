#pragma once
// Writes to every active instance of a kind, doing nothing when there is none: how the rhythm section
// reaches the display objects, lights and markers of the keyboard screen, built or not.

#include <string_view>

#include "platform/core/world.hpp"

namespace velmo::rhythm {

// Picture from `frame` at animation speed `speed`.
void showPicture(core::World& world, std::string_view kind, std::string_view picture, double frame,
                 double speed);
// The picture only: frame and animation speed stay as they were.
void swapPicture(core::World& world, std::string_view kind, std::string_view picture);
void setFrameSpeed(core::World& world, std::string_view kind, double speed);
// Blend colour (blue x 65536 + green x 256 + red) at alpha 1.
void tint(core::World& world, std::string_view kind, int colour);

// The names the rhythm section shares with the other parts of the keyboard screen.
namespace names {
inline constexpr const char* kBankPicture = "banka_ekrani";
inline constexpr const char* kGlowStrip = "neonlar";
inline constexpr const char* kVoiceBankDisplay = "o_as_ekran_sesleri";
inline constexpr const char* kStyleDisplay = "o_ekran_ritims";
inline constexpr const char* kBeatLight = "o_ritt";
inline constexpr const char* kDisc = "o_cd";
inline constexpr const char* kStopButton = "stopp";
inline constexpr const char* kStartLight = "start_efeki";
inline constexpr const char* kPlayingLamp = "sayi_isik";
inline constexpr const char* kBankLamp = "ritimisik";
inline constexpr const char* kAccentMark = "Atakim2";
inline constexpr const char* kTempoFigure = "o_yuz20";
inline constexpr const char* kKnobTouchArea = "object23";
inline constexpr const char* kWheelShine = "o_teker_parla_efekt";
inline constexpr const char* kPinkPadMarker = "o_dpad_efekt_pembe";
inline constexpr const char* kBluePadMarker = "o_dpad_efekt2";
inline constexpr const char* kBankASelected = "bankA_acik";
inline constexpr const char* kVariation1 = "o_varvar1_acik";
inline constexpr const char* kVariation2 = "o_varvar2_acik";
inline constexpr const char* kVariation3 = "o_varvar3_acik";
}  // namespace names

inline constexpr const char* kBlankPicture = "kenar";
inline constexpr const char* kRunningStopPicture = "sprite5";
inline constexpr const char* kRestingStopPicture = "sprite21";
inline constexpr const char* kRestingStylePicture = "ekran_ritims";
inline constexpr int kRed = 255;
inline constexpr int kWhite = 16777215;

// The variation buttons' resting look, given by every classic player and by the rhythm stop block.
void restVariationButtons(core::World& world);

}  // namespace velmo::rhythm

#pragma once
// The kinds and pictures the bank switches, mode tabs and classic variations reach by name: their own
// and those of the display objects, hints and lights they write to (built or not).

namespace velmo::rhythm::banks {

inline constexpr const char* kIndicator = "bankalar";
inline constexpr const char* kIndicatorLayer = "aabankalar2";
inline constexpr const char* kBank8Cover = "o_kap_tusluklar";
inline constexpr const char* kUpdateCaption = "o_ekran_update_yazi";
inline constexpr const char* kTabA = "o_aaa";
inline constexpr const char* kTabB = "o_bbb";
inline constexpr const char* kTabC = "o_ccc";
inline constexpr const char* kTabLampA = "o_ak1";
inline constexpr const char* kTabLampB = "o_ak2";
inline constexpr const char* kTabLampC = "o_ak3";
inline constexpr const char* kModeLabel = "o_ritt2";
inline constexpr const char* kBankPlate = "o_riti_ust_bank";
inline constexpr const char* kFirstInfo = "b_a";
inline constexpr const char* kClassicInfo = "son_bank";
inline constexpr const char* kOtherInfos[] = {"b_b", "b_c", "b_d", "b_e"};
// Guided-tour hints these controls remove or wake.
inline constexpr const char* kTourBankHint = "o_tan2";
inline constexpr const char* kTourClassicHint = "o_tan3";
inline constexpr const char* kTourVariationHint = "o_tan5";
inline constexpr const char* kTourNextHint = "o_tan6";

inline constexpr const char* kClick = "dugme_ses";
inline constexpr const char* kRightGlow = "sag_neon";
inline constexpr const char* kSwitchFlash = "sprite16";
inline constexpr const char* kLitTabLamp = "isaxc";
inline constexpr const char* kDarkTabLamp = "iskxc";
inline constexpr const char* kLitVariation = "varvaracik";
inline constexpr const char* kDarkVariation = "varvar1";

}  // namespace velmo::rhythm::banks

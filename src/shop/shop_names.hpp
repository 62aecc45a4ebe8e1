/*
 * Gives the shop's shared kind names and display values one definition each. A name must equal the
 * string its kind is registered under, and the strip's tables spell some of them out again as
 * literals, such as o_v_money_gosterge and o_org_puankazan_izle, so a rename has to reach both
 * places.
 */
#pragma once
// Kind names, pictures, fonts and colours the shop's objects share.

namespace velmo::shop {

inline constexpr const char* kBalanceDisplay = "o_v_money_gosterge";
inline constexpr const char* kGainEffect = "o_v_money_gosterge_efekti";
inline constexpr const char* kForYouButton = "o_satin_al_reklamx";
inline constexpr const char* kGiftBanner = "bizden_size_o";
inline constexpr const char* kTitleBadge = "org_rank_yazisi";
inline constexpr const char* kKeyboardNameplate = "ad_org";
inline constexpr const char* kPanelBackdrop = "o_senin_icin_arkaplan";
inline constexpr const char* kTileBuilder = "o_senin_icin_ikon";
inline constexpr const char* kHandHint = "kaydirma_senin_icin";
inline constexpr const char* kHandBacking = "o_b_geri_siyah";
inline constexpr const char* kTriggerA = "animasyon_baslatici";
inline constexpr const char* kTriggerB = "animasyon_baslatici_kapali";
inline constexpr const char* kStripScroller = "o_senin_icin_serit";
inline constexpr const char* kEarnTile = "o_org_puankazan_izle";
inline constexpr const char* kShopEarnTile = "o_org_puankazan_izle_2";
inline constexpr const char* kStopBlock = "ritim_durdur";

// Red is the low byte: 0x00FFFF is blue 0, green 255, red 255, where an RGB reading would give
// cyan.
inline constexpr int kYellow = 0x00FFFF;  // blend colours are BGR
inline constexpr int kMessageFrames = 100;

}  // namespace velmo::shop

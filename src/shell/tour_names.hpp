#pragma once
// The kinds and files of the keyboard screen's guided tour, its note-name key and its intro pages.

namespace velmo::shell::tour {

// The bubbles, in the order the tour reaches them, and its two end buttons.
inline constexpr const char* kBubble1 = "o_tan_t_m";
inline constexpr const char* kBubble2 = "o_tan2";
inline constexpr const char* kBubble3 = "o_tan3";
inline constexpr const char* kBubble4 = "o_tan4";
inline constexpr const char* kBubble5 = "o_tan5";
inline constexpr const char* kBubble6 = "o_tan6";
inline constexpr const char* kRepeat = "o_tekrarla";
inline constexpr const char* kDontShowAgain = "o_daha_gosterme";
inline constexpr const char* kFlagLoader = "goster_ayar";
inline constexpr const char* kFlagSaver = "savelik";

// The tour-dismissed flag `yok`, one real.
inline constexpr const char* kDismissedFile = "Settingsx.ini";

// The note-name key, its invisible form, its hint and the glow it lights.
inline constexpr const char* kNoteKey = "tus_aca";
inline constexpr const char* kSpentNoteKey = "tus_kapa";
inline constexpr const char* kNoteKeyHint = "tus_kapa_isik";
inline constexpr const char* kSharpGlow = "diyez_isik";

// The intro pages.
inline constexpr const char* kIntroClosed = "o_tanitim_kapali";
inline constexpr const char* kIntroOpen = "o_tanitim_aciks";
inline constexpr const char* kPages = "taniitim_sayfalar";
inline constexpr const char* kNextPage = "diger_sayfaya";
inline constexpr const char* kClosePages = "syfas_kapat";

}  // namespace velmo::shell::tour

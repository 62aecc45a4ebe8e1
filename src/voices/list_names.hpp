#pragma once
// The names the list panels share: the chrome's kinds, the kinds other subsystems own that the chrome
// creates or watches, and the swipe hint's settings file.

namespace velmo::voices {

// The chrome of both lists.
inline constexpr const char* kBackdrop = "o_b_ekran_arka";
inline constexpr const char* kCloseButton = "o_b_kapat";
inline constexpr const char* kVoiceTitle = "o_b_sesler";
inline constexpr const char* kSwipeStarter = "o_b_oklar";
inline constexpr const char* kHandDemo = "o_b_kaydirma_yazisi";
inline constexpr const char* kBackArrow = "o_b_geri";
inline constexpr const char* kForwardArrow = "o_b_ileri";
inline constexpr const char* kSwipeCaption = "o_kaydir_yazisi";
inline constexpr const char* kSelectionFrame = "b_ses_secildi";
inline constexpr const char* kEmptyTile = "b_ses_bos";
inline constexpr const char* kDrumKitTile = "b_ses_darbuka_kit";
inline constexpr const char* kScrollStrip = "sesler_kaydirma";
inline constexpr const char* kScroller = "serit_kaydirma";

// Favourite assignment's blink marker over the close button.
inline constexpr const char* kBlinkMarker = "o_tamam_sutu";

// Where the openers lay the shared chrome.
inline constexpr double kCloseX = 742, kCloseY = 37;
inline constexpr double kTitleX = 118, kTitleY = 58;
inline constexpr double kSwipeX = 405, kSwipeY = 435;
inline constexpr double kStripX = 26, kStripY = 400;

// The swipe hint's flag: 1 once the hand demo has run to its end.
inline constexpr const char* kSwipeHintFile = "kay_1.ini";
inline constexpr const char* kScoreSection = "Score";
inline constexpr const char* kScoreKey = "Score2";

}  // namespace velmo::voices

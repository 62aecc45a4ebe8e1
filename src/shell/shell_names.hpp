#pragma once
// Screens and files the start-up chain hands over to and reads.

namespace velmo::shell {

inline constexpr const char* kLoadingScreen = "room0";
inline constexpr const char* kOpeningScreen = "acilis";
inline constexpr const char* kNameScreen = "isimlik";
inline constexpr const char* kLogoScreen = "ilk_sahne";
inline constexpr const char* kKeyboardScreen = "room261";
inline constexpr const char* kNameChangeLoading = "yuklenme_ekrani";
inline constexpr const char* kNameChangeScreen = "isimlik_geriye";

// The nickname id and the nickname-confirmed flag, written by the name screen.
inline constexpr const char* kNicknameFile = "isims.ini";
inline constexpr const char* kNicknameSection = "kayit";
inline constexpr const char* kNicknameKey = "kayit1";
inline constexpr const char* kConfirmedFile = "isims2.ini";
inline constexpr const char* kConfirmedSection = "kayitx";
inline constexpr const char* kConfirmedKey = "kayitxx";

// Start-up sounds: all played once, at priority 0, without looping.
inline constexpr const char* kMakerJingle = "qorvitsesi";
inline constexpr const char* kIntroTune = "intro_1";
inline constexpr const char* kBalloonPop = "balon_ses";
inline constexpr const char* kCymbals = "zillers";
inline constexpr const char* kWelcomeChord = "acilis_ses";

}  // namespace velmo::shell

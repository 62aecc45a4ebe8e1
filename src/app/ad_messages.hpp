#pragma once
// The message boxes of the rewarded places, both languages in one text. Each ends in one blank.

namespace velmo::app {

inline constexpr const char* kAdNotReadyMessage =
    "REKLAM HAZIR DEGIL. DAHA SONRA DENEYINIZ. / ADVERTISEMENT NOT READY. TRY LATER. ";
inline constexpr const char* kInternetRequiredMessage = "İNTERNET GEREKLİDİR / INTERNET REQUIRED ";

}  // namespace velmo::app

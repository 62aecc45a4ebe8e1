#pragma once
// The one place a picture is chosen by the language `dil` (0 Turkish, 1 English, 2 Arabic). Turkish
// shows only for 0. Arabic shows its own form where a picture has one, else the English form, never
// the Turkish one; any other value reads as English, as the nameplates' table has it.

#include <string_view>

namespace velmo::app {

inline constexpr double kTurkish = 0, kEnglish = 1, kArabic = 2;

constexpr std::string_view byLanguage(double dil, std::string_view turkish, std::string_view english,
                                      std::string_view arabic = {}) {
  if (dil == kTurkish) return turkish;
  if (dil == kArabic && !arabic.empty()) return arabic;
  return english;
}

}  // namespace velmo::app

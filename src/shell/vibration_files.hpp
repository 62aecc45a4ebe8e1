#pragma once
// The vibration flag `titres` in `vib.ini`, and the pattern every vibration plays.

#include <vector>

#include "platform/services/settings.hpp"
#include "shell/theme_looks.hpp"

namespace velmo::shell {

inline constexpr const char* kVibrationFile = "vib.ini";
inline constexpr const char* kVibrationArea = "titresim_alani";

inline double loadVibration(const services::Settings& settings) {
  return settings.readReal(kVibrationFile, kScoreSection, kScoreKey);
}
inline void saveVibration(services::Settings& settings, double titres) {
  settings.writeReal(kVibrationFile, kScoreSection, kScoreKey, titres);
}

inline const std::vector<int>& vibrationPattern() {
  static const std::vector<int> pattern = {30, 30, 30};
  return pattern;
}

}  // namespace velmo::shell

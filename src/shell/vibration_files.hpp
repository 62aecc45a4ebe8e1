#pragma once
// The vibration flag `titres` in `vib.ini`, and the pattern every vibration plays. The file is the
// user's to edit: only 1 reads as on, anything else (2, -1, nan) as 0, so the switch, the area and the
// vibrate-on-touch area never disagree about it.

#include <vector>

#include "shell/saved_values.hpp"

namespace velmo::shell {

inline constexpr const char* kVibrationFile = "vib.ini";
inline constexpr const char* kVibrationArea = "titresim_alani";

inline double loadVibration(const services::Services& s) {
  return loadSaved(s, kVibrationFile) == 1 ? 1 : 0;
}
inline void saveVibration(const services::Services& s, double titres) {
  saveValue(s, kVibrationFile, titres);
}

inline const std::vector<int>& vibrationPattern() {
  static const std::vector<int> pattern = {30, 30, 30};
  return pattern;
}

}  // namespace velmo::shell

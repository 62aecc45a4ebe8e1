#pragma once
// The keyboard screen's saved settings: one real per file, section "Score", key "Score2". A missing
// file or key reads 0; so does a world run without a settings service (some tests build one), where
// a save is dropped.

#include "platform/services/services.hpp"

namespace velmo::shell {

inline constexpr const char* kScoreSection = "Score";
inline constexpr const char* kScoreKey = "Score2";

inline double loadSaved(const services::Services& s, const char* file) {
  return s.settings ? s.settings->readReal(file, kScoreSection, kScoreKey) : 0;
}
inline void saveValue(const services::Services& s, const char* file, double value) {
  if (s.settings) s.settings->writeReal(file, kScoreSection, kScoreKey, value);
}

}  // namespace velmo::shell

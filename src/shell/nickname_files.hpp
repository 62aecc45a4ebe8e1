#pragma once
// Reading the two nickname files the name screen writes; a missing file or key reads 0.

#include "platform/services/settings.hpp"
#include "shell/shell_names.hpp"

namespace velmo::shell {

inline double readNickname(const services::Settings& settings) {
  return settings.readReal(kNicknameFile, kNicknameSection, kNicknameKey);
}
inline double readConfirmed(const services::Settings& settings) {
  return settings.readReal(kConfirmedFile, kConfirmedSection, kConfirmedKey);
}

}  // namespace velmo::shell

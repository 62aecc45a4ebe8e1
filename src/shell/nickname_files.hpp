#pragma once
// Reading the two nickname files the name screen writes; a missing file or key reads 0, and so does a
// saved id that names no title (the file is the user's to edit: it must never index past the titles).

#include "platform/services/settings.hpp"
#include "shell/shell_names.hpp"
#include "shell/title_table.hpp"

namespace velmo::shell {

inline double readNickname(const services::Settings& settings) {
  return savedTitleOrFirst(settings.readReal(kNicknameFile, kNicknameSection, kNicknameKey));
}
inline double readConfirmed(const services::Settings& settings) {
  return settings.readReal(kConfirmedFile, kConfirmedSection, kConfirmedKey);
}

}  // namespace velmo::shell

#pragma once
// Reading the two nickname files the name screen writes; a missing file or key reads 0, and so does a
// saved id that names no title (the file is the user's to edit: it must never index past the titles),
// and a confirmed flag that is not above 0 (a negative one or nan would match neither way out of the
// first-run gate and leave every start on its blank screen).

#include "platform/services/settings.hpp"
#include "shell/shell_names.hpp"
#include "shell/title_table.hpp"

namespace velmo::shell {

inline double readNickname(const services::Settings& settings) {
  return savedTitleOrFirst(settings.readReal(kNicknameFile, kNicknameSection, kNicknameKey));
}
inline double readConfirmed(const services::Settings& settings) {
  const double flag = settings.readReal(kConfirmedFile, kConfirmedSection, kConfirmedKey);
  return flag > 0 ? flag : 0;
}

}  // namespace velmo::shell

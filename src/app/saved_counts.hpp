#pragma once
// Counts and scores kept in the small settings files: a value that is no finite number of at least 0
// reads 0 and a fraction is rounded down, so a hand-edited or damaged file cannot lock a counter out of
// its range. A bad value is told once per file on standard error; the file itself is left as it is.

#include <string_view>

#include "platform/services/settings.hpp"

namespace velmo::app {

double readCount(const services::Settings& settings, std::string_view file, std::string_view section,
                 std::string_view key);

}  // namespace velmo::app

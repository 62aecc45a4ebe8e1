#pragma once
// Counts and scores kept in the small settings files: a value that is no number of at least 0 reads 0,
// a fraction is rounded down and anything above a billion reads a billion, so a hand-edited or damaged
// file can neither lock a counter out of its range nor overflow a score drawn as a whole number. What a
// reader saves back is the value as read, so the file heals at its next write. A bad value is told once
// per file on standard error.

#include <string>
#include <string_view>

#include "platform/services/settings.hpp"

namespace velmo::app {

inline constexpr double kMaxCount = 1e9;

// 0..top and whole: a fraction is floored, a negative value or no number reads 0.
double wholeWithin(double value, double top);
// A count as it is drawn: whole and within 0..a billion, so no value in memory (one a script set, say)
// can overflow the conversion to a whole number.
std::string wholeText(double value);
double readCount(const services::Settings& settings, std::string_view file, std::string_view section,
                 std::string_view key);

}  // namespace velmo::app

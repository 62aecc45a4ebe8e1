#pragma once
// Reading a room's chart from assets/songs. A chart that cannot be read or breaks a rule is named once
// on standard error (file, line, reason) and gives nothing: its room opens without notes, markers or
// end, so it never ends and never writes a score.

#include <optional>
#include <string>

#include "songgame/chart.hpp"

namespace velmo::songgame {

std::optional<Chart> loadChart(const std::string& path);

}  // namespace velmo::songgame

/*
 * Reads a whole chart file into memory and gives it to parseChart; a failure of either is printed
 * and becomes nullopt.
 */
#include "songgame/chart_file.hpp"

#include <fstream>
#include <iostream>
#include <sstream>

namespace velmo::songgame {

std::optional<Chart> loadChart(const std::string& path) {
  // Binary mode leaves carriage returns in the text; parseChart strips them at line ends.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "velmo: " << path << ": cannot be read\n";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto parsed = parseChart(text.str());
  if (const auto* e = std::get_if<ChartError>(&parsed)) {
    std::cerr << "velmo: " << path << ":" << e->line << ": " << e->reason << '\n';
    return std::nullopt;
  }
  return std::get<Chart>(std::move(parsed));
}

}  // namespace velmo::songgame

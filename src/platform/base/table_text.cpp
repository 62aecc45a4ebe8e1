/*
 * Finds table files, reads them whole and cuts their lines into cells. The cells are views into
 * the line they came from, so the text that was read must outlive them. Files are opened in
 * binary, which leaves any carriage returns in the text.
 */
#include "platform/base/table_text.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/base/parse.hpp"

namespace velmo::base {

std::vector<std::string_view> splitTabs(std::string_view line) {
  return splitAt(line, '\t');
}

std::optional<std::string> readTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(buffer).str();
}

std::optional<std::vector<std::filesystem::path>> tableFiles(const std::string& directory,
                                                             std::string_view what, std::string* error,
                                                             bool missingIsEmpty) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (missingIsEmpty && !fs::exists(directory, ec)) return std::vector<fs::path>{};
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(directory, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".tsv") files.push_back(entry.path());
  // A directory that cannot be opened gives the loop nothing to visit, so only the error code
  // tells it from an empty one.
  if (ec) {
    if (error) *error = "cannot read the " + std::string(what) + " in " + directory + ": " + ec.message();
    return std::nullopt;
  }
  // Directory order is unspecified; sorting gives the same load order everywhere.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace velmo::base

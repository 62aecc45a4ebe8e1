#pragma once
// Reading the tab-separated tables that hold the app's data (catalogues, fonts, palettes): one row a
// line, '#' starts a comment line, blank lines are skipped. Shared by the app and the asset baker.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo::base {

std::vector<std::string_view> splitTabs(std::string_view line);

// Calls `row(number, line)` for every line of `text` (numbered from 1, a trailing '\r' removed) that
// is neither blank nor a comment, or for every line with `withComments`. Stops at the first false
// and returns it.
template <class RowFn>
bool forEachTableLine(std::string_view text, RowFn&& row, bool withComments = false) {
  int number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!withComments && (line.empty() || line.front() == '#')) continue;
    if (!row(number, line)) return false;
  }
  return true;
}

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readTextFile(const std::string& path);

// The *.tsv files of `directory`, sorted by name; nothing when it cannot be listed, with `error` set to
// "cannot read the <what> in <directory>: why". A directory that does not exist holds no tables when
// `missingIsEmpty`.
std::optional<std::vector<std::filesystem::path>> tableFiles(const std::string& directory,
                                                             std::string_view what, std::string* error,
                                                             bool missingIsEmpty = false);

}  // namespace velmo::base

#include "pictures/picture_row.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace velmo::bake::pictures {
namespace {

std::vector<std::string_view> splitTabs(std::string_view line) {
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  while (true) {
    std::size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return cells;
}

bool wholeInt(std::string_view text, int& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

bool fail(std::string* error, const std::string& where, const std::string& message) {
  if (error) *error = where + ": " + message;
  return false;
}

}  // namespace

bool parseCatalogue(std::string_view text, const std::string& file, std::vector<PictureRow>& rows,
                    std::string* error) {
  int lineNumber = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;

    PictureRow row;
    row.file = file;
    row.line = lineNumber;
    auto cells = splitTabs(line);
    if (cells.size() < 6 || cells[0].empty() || !wholeInt(cells[1], row.width) ||
        !wholeInt(cells[2], row.height) || !wholeInt(cells[3], row.originX) ||
        !wholeInt(cells[4], row.originY) || !wholeInt(cells[5], row.frames)) {
      return fail(error, row.where(), "expected name, width, height, origin x, origin y, frames");
    }
    row.name = std::string(cells[0]);
    if (row.width < 1 || row.height < 1 || row.frames < 1)
      return fail(error, row.where(), "width, height and frames must be at least 1");
    if (cells.size() < 7 || cells[6].empty()) return fail(error, row.where(), "no style for " + row.name);
    row.style = std::string(cells[6]);
    for (std::size_t i = 7; i < cells.size(); ++i) {
      std::string_view cell = cells[i];
      if (cell.empty()) continue;
      std::size_t eq = cell.find('=');
      if (eq == std::string_view::npos || eq == 0)
        return fail(error, row.where(), "parameter '" + std::string(cell) + "' is not key=value");
      auto [it, added] =
          row.params.emplace(std::string(cell.substr(0, eq)), std::string(cell.substr(eq + 1)));
      if (!added) return fail(error, row.where(), "parameter '" + it->first + "' given twice");
    }
    rows.push_back(std::move(row));
  }
  return true;
}

bool readCatalogueDir(const std::string& dir, std::vector<PictureRow>& rows, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".tsv") files.push_back(entry.path());
  if (ec) {
    if (error) *error = "cannot read catalogue directory " + dir;
    return false;
  }
  std::sort(files.begin(), files.end());
  std::map<std::string, std::string, std::less<>> seen;  // name -> where
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      if (error) *error = "cannot open " + path.string();
      return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::size_t first = rows.size();
    if (!parseCatalogue(buffer.str(), path.filename().string(), rows, error)) return false;
    for (std::size_t i = first; i < rows.size(); ++i) {
      auto [it, added] = seen.emplace(rows[i].name, rows[i].where());
      if (!added) return fail(error, rows[i].where(), rows[i].name + " is already defined at " + it->second);
    }
  }
  return true;
}

}  // namespace velmo::bake::pictures

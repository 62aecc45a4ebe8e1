/*
 * Parses picture catalogues, one row per table line, into PictureRow values and reports the first
 * error with its file and line. readCatalogueDir feeds the files to parseCatalogue and then checks
 * the new rows for names already taken, across files as well. Rows are appended as they parse, so
 * after a failure `rows` still holds those read before it.
 */
#include "pictures/picture_row.hpp"

#include <charconv>
#include <map>
#include <optional>

#include "platform/base/table_text.hpp"

namespace velmo::bake::pictures {
namespace {

// Accepts a minus sign but no trailing text: "-3" passes, "12a" and a number too large for int
// fail.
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
  return base::forEachTableLine(text, [&](int lineNumber, std::string_view line) {
    PictureRow row;
    row.file = file;
    row.line = lineNumber;
    auto cells = base::splitTabs(line);
    // The count is tested first, which keeps the indexing after it within the row. The origin may
    // be negative; only the sizes and frames are held to at least 1 below.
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
      // Empty cells are skipped, so trailing tabs do no harm.
      if (cell.empty()) continue;
      std::size_t eq = cell.find('=');
      // The first '=' splits the cell: "text=a=b" gives the key "text" and the value "a=b". An
      // empty value is allowed, an empty key is not.
      if (eq == std::string_view::npos || eq == 0)
        return fail(error, row.where(), "parameter '" + std::string(cell) + "' is not key=value");
      auto [it, added] =
          row.params.emplace(std::string(cell.substr(0, eq)), std::string(cell.substr(eq + 1)));
      // emplace leaves an existing entry alone, so a repeated key is caught instead of replacing
      // the first value.
      if (!added) return fail(error, row.where(), "parameter '" + it->first + "' given twice");
    }
    rows.push_back(std::move(row));
    return true;
  });
}

bool readCatalogueDir(const std::string& dir, std::vector<PictureRow>& rows, std::string* error) {
  auto files = base::tableFiles(dir, "picture catalogues", error);
  if (!files) return false;
  // Starts empty on each call, so names are compared only among the rows read by this call, not
  // with rows the caller already had.
  std::map<std::string, std::string, std::less<>> seen;  // name -> where
  for (const auto& path : *files) {
    std::optional<std::string> text = base::readTextFile(path.string());
    if (!text) {
      if (error) *error = "cannot open " + path.string();
      return false;
    }
    // Marks where this file's rows begin, so the check below passes over the ones already entered
    // in `seen`.
    std::size_t first = rows.size();
    if (!parseCatalogue(*text, path.filename().string(), rows, error)) return false;
    for (std::size_t i = first; i < rows.size(); ++i) {
      auto [it, added] = seen.emplace(rows[i].name, rows[i].where());
      if (!added) return fail(error, rows[i].where(), rows[i].name + " is already defined at " + it->second);
    }
  }
  return true;
}

}  // namespace velmo::bake::pictures

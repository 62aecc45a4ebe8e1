/*
 * Builds a name-to-face index from tab-separated text and answers lookups from it. faces_ holds
 * the faces and byName_ their positions, so the two must change together.
 */
#include "platform/gfx/font_table.hpp"

#include <optional>

#include "platform/base/parse.hpp"
#include "platform/base/table_text.hpp"

namespace velmo::gfx {

bool FontTable::loadFile(const std::string& path, std::string* error) {
  std::optional<std::string> text = base::readTextFile(path);
  if (!text) {
    if (error) *error = "cannot open " + path;
    return false;
  }
  return loadText(*text, error);
}

bool FontTable::loadText(std::string_view text, std::string* error) {
  return base::forEachTableLine(text, [&](int number, std::string_view line) {
    auto cells = base::splitTabs(line);
    FontFace face;
    // The parse has to come before the size test because it fills face.size. Cells after the third
    // are ignored.
    if (cells.size() < 3 || cells[0].empty() || cells[1].empty() || !base::parseWhole(cells[2], face.size) ||
        !(face.size > 0)) {
      // Rows added before the bad one stay in the table.
      if (error) *error = "line " + std::to_string(number) + ": expected name, face file, size";
      return false;
    }
    face.name = std::string(cells[0]);
    face.file = std::string(cells[1]);
    add(std::move(face));
    return true;
  });
}

void FontTable::add(FontFace face) {
  // A repeated name overwrites its old slot, so the last row wins and the positions in byName_
  // stay valid.
  if (auto found = byName_.find(face.name); found != byName_.end()) {
    faces_[found->second] = std::move(face);
    return;
  }
  byName_.emplace(face.name, faces_.size());
  faces_.push_back(std::move(face));
}

const FontFace* FontTable::find(std::string_view name) const {
  auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : &faces_[found->second];
}

const FontFace& FontTable::fallback() const {
  const FontFace* named = find(kDefaultFontName);
  return named ? *named : builtIn_;
}

}  // namespace velmo::gfx

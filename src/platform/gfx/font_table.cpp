#include "platform/gfx/font_table.hpp"

#include <fstream>
#include <sstream>

#include "platform/core/parse.hpp"

namespace velmo::gfx {

bool FontTable::loadFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + path;
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  return loadText(buffer.str(), error);
}

bool FontTable::loadText(std::string_view text, std::string* error) {
  int lineNumber = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    std::size_t tab1 = line.find('\t');
    std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    FontFace face;
    if (tab2 == std::string_view::npos || tab1 == 0 || tab2 == tab1 + 1 ||
        !core::parseWhole(line.substr(tab2 + 1), face.size) || !(face.size > 0)) {
      if (error) *error = "line " + std::to_string(lineNumber) + ": expected name, face file, size";
      return false;
    }
    face.name = std::string(line.substr(0, tab1));
    face.file = std::string(line.substr(tab1 + 1, tab2 - tab1 - 1));
    add(std::move(face));
  }
  return true;
}

void FontTable::add(FontFace face) {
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

#include "platform/gfx/picture_catalogue.hpp"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/core/parse.hpp"

namespace velmo::gfx {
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

}  // namespace

bool PictureCatalogue::loadFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + path;
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  return loadText(buffer.str(), error);
}

bool PictureCatalogue::loadText(std::string_view text, std::string* error) {
  int lineNumber = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    auto cells = splitTabs(line);
    Picture p;
    if (cells.size() < 6 || cells[0].empty() || !core::parseWhole(cells[1], p.width) ||
        !core::parseWhole(cells[2], p.height) || !core::parseWhole(cells[3], p.originX) ||
        !core::parseWhole(cells[4], p.originY) || !core::parseWhole(cells[5], p.frames) || p.frames < 1) {
      if (error)
        *error = "line " + std::to_string(lineNumber) +
                 ": expected name, width, height, origin x, origin y, frames";
      return false;
    }
    p.name = std::string(cells[0]);
    add(std::move(p));
  }
  return true;
}

PictureId PictureCatalogue::add(Picture picture) {
  auto found = byName_.find(picture.name);
  if (found != byName_.end()) {
    pictures_[static_cast<std::size_t>(found->second)] = std::move(picture);
    return found->second;
  }
  auto id = static_cast<PictureId>(pictures_.size());
  byName_.emplace(picture.name, id);
  pictures_.push_back(std::move(picture));
  return id;
}

PictureId PictureCatalogue::find(std::string_view name) const {
  auto found = byName_.find(name);
  return found == byName_.end() ? kNoPicture : found->second;
}

const Picture* PictureCatalogue::get(PictureId id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= pictures_.size()) return nullptr;
  return &pictures_[static_cast<std::size_t>(id)];
}

}  // namespace velmo::gfx

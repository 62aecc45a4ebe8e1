/*
 * Gives each picture name a small integer id and looks pictures up by either. The id is the
 * position in pictures_, and byName_ maps the name to it, so entries must not be reordered or
 * removed while ids are in use.
 */
#include "platform/gfx/picture_catalogue.hpp"

#include <optional>

#include "platform/base/parse.hpp"
#include "platform/base/table_text.hpp"

namespace velmo::gfx {

bool PictureCatalogue::loadFile(const std::string& path, std::string* error) {
  std::optional<std::string> text = base::readTextFile(path);
  if (!text) {
    if (error) *error = "cannot open " + path;
    return false;
  }
  return loadText(*text, error);
}

bool PictureCatalogue::loadText(std::string_view text, std::string* error) {
  return base::forEachTableLine(text, [&](int number, std::string_view line) {
    auto cells = base::splitTabs(line);
    Picture p;
    // The name may not be empty and there must be at least one frame; width, height and origin
    // only have to parse. Pictures from earlier rows remain when a row is refused.
    if (cells.size() < 6 || cells[0].empty() || !base::parseWhole(cells[1], p.width) ||
        !base::parseWhole(cells[2], p.height) || !base::parseWhole(cells[3], p.originX) ||
        !base::parseWhole(cells[4], p.originY) || !base::parseWhole(cells[5], p.frames) || p.frames < 1) {
      if (error)
        *error =
            "line " + std::to_string(number) + ": expected name, width, height, origin x, origin y, frames";
      return false;
    }
    p.name = std::string(cells[0]);
    add(std::move(p));
    return true;
  });
}

PictureId PictureCatalogue::add(Picture picture) {
  auto found = byName_.find(picture.name);
  // A known name keeps its id and gets the new data, so ids handed out before still work.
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

// Out-of-range ids, kNoPicture among them, give null. The pointer leads into pictures_, and a
// later add may invalidate it.
const Picture* PictureCatalogue::get(PictureId id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= pictures_.size()) return nullptr;
  return &pictures_[static_cast<std::size_t>(id)];
}

}  // namespace velmo::gfx

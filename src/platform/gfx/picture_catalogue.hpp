#pragma once
// The pictures the app knows by name: their logical size, origin and frame count.
// The size is behaviour, not just looks: it is the area that answers touches and collides.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/string_map.hpp"

namespace velmo::gfx {

using PictureId = int;
inline constexpr PictureId kNoPicture = -1;

struct Picture {
  std::string name;
  double width = 0;
  double height = 0;
  double originX = 0;
  double originY = 0;
  int frames = 1;
};

class PictureCatalogue {
 public:
  // Reads a tab-separated catalogue: name, width, height, origin x, origin y, frames; more columns
  // are ignored here (they belong to the baker). Lines starting with '#' and blank lines are skipped.
  // Returns false and leaves `error` set when a line cannot be read.
  bool loadFile(const std::string& path, std::string* error = nullptr);
  bool loadText(std::string_view text, std::string* error = nullptr);

  PictureId add(Picture picture);
  PictureId find(std::string_view name) const;
  const Picture* get(PictureId id) const;
  std::size_t size() const { return pictures_.size(); }

 private:
  std::vector<Picture> pictures_;
  base::StringMap<PictureId> byName_;
};

}  // namespace velmo::gfx

#pragma once
// The fonts the app draws text in, by name: a face (a TrueType file) and a size in layer pixels.
// The table is data (assets/fonts.tsv); the backend opens the faces. An empty name is the default
// font, which a draw gets when it sets none.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/string_map.hpp"

namespace velmo::gfx {

struct FontFace {
  std::string name;
  std::string file;  // path of the TrueType face
  double size = 12;  // in 800 x 480 layer pixels
};

class FontTable {
 public:
  // Tab-separated: name, face file, size. A row named `default` is the default font. Lines
  // starting with '#' and blank lines are skipped. False with `error` set when a line cannot be read.
  bool loadFile(const std::string& path, std::string* error = nullptr);
  bool loadText(std::string_view text, std::string* error = nullptr);

  void add(FontFace face);
  // The face for a name, or null when the table has none of that name.
  const FontFace* find(std::string_view name) const;
  // The default row, else a plain face the table does not have to name.
  const FontFace& fallback() const;
  const std::vector<FontFace>& faces() const { return faces_; }

 private:
  std::vector<FontFace> faces_;
  base::StringMap<std::size_t> byName_;
  FontFace builtIn_{"default", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12};
};

inline constexpr std::string_view kDefaultFontName = "default";

}  // namespace velmo::gfx

#pragma once
// Colour themes as data: one row per theme in assets/palettes/*.tsv, one named colour per column.
// Pictures take their theme colours from a palette row, so a theme is a new row, not new code.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmo::bake::pictures {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

// "#rrggbb" or "#rrggbbaa".
bool parseColour(std::string_view text, Rgba& out);

struct Palette {
  std::string name;
  std::map<std::string, Rgba, std::less<>> colours;  // slot name -> colour
};

class PaletteBook {
 public:
  // Reads every *.tsv in `dir`: a header line "# name<TAB>slot<TAB>slot..." names the slots, then one
  // row per theme. A missing directory is an empty book (catalogues may then use no "$slot" colours).
  bool readDir(const std::string& dir, std::string* error);
  bool parse(std::string_view text, const std::string& file, std::string* error);
  const Palette* find(std::string_view name) const;

 private:
  std::vector<Palette> palettes_;
};

}  // namespace velmo::bake::pictures

#pragma once
// One row of a picture catalogue as the baker reads it: the runtime's six columns, then the style and
// its parameters. The column layout is documented at the top of assets/pictures/keyboard.tsv.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmo::bake::pictures {

struct PictureRow {
  std::string file;  // catalogue file name, for messages
  int line = 0;      // 1-based line in that file
  std::string name;
  int width = 0;
  int height = 0;
  int originX = 0;
  int originY = 0;
  int frames = 1;
  std::string style;
  std::map<std::string, std::string, std::less<>> params;  // key=value cells after the style

  // "keyboard.tsv:12" — how every message about this row starts.
  std::string where() const { return file + ":" + std::to_string(line); }
};

// Parses one catalogue's text. On failure returns false with `error` naming the file and line.
bool parseCatalogue(std::string_view text, const std::string& file, std::vector<PictureRow>& rows,
                    std::string* error);

// Reads every *.tsv in `dir` (sorted by name) into `rows`. A name defined twice is an error.
bool readCatalogueDir(const std::string& dir, std::vector<PictureRow>& rows, std::string* error);

}  // namespace velmo::bake::pictures

/*
 * Reads colour themes from tab-separated text into a list of palettes and looks them up by name.
 * readDir hands the files one by one to parse, which takes the slot names from the file's header
 * line and turns the rows after it into palettes through parseColour. The first bad line or
 * unreadable file stops the reading, and palettes added before it stay in the book.
 */
#include "pictures/palette.hpp"

#include <optional>

#include "platform/base/table_text.hpp"

namespace velmo::bake::pictures {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool parseColour(std::string_view text, Rgba& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  double channel[4] = {0, 0, 0, 1};
  // Takes digit pairs after the '#': "#ff8000" gives 1, 128 / 255 = 0.502 and 0, and alpha stays 1
  // unless a fourth pair follows. `out` is written only once the whole text has parsed.
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    int hi = hexDigit(text[i + 1]);
    int lo = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
    if (hi < 0 || lo < 0) return false;
    channel[i / 2] = (hi * 16 + lo) / 255.0;
  }
  out = {channel[0], channel[1], channel[2], channel[3]};
  return true;
}

bool PaletteBook::parse(std::string_view text, const std::string& file, std::string* error) {
  // Slot names live for one call, so a file cannot lean on the header of another.
  std::vector<std::string> slots;
  return base::forEachTableLine(
      text,
      [&](int lineNumber, std::string_view line) {
        if (line.empty()) return true;
        std::string where = file + ":" + std::to_string(lineNumber);
        if (line.front() == '#') {
          // The first comment line that starts with "# name" is the header.
          if (slots.empty() && line.starts_with("# name\t")) {
            // Cutting "# " leaves "name" as the first cell, so the slots start at index 1.
            auto cells = base::splitTabs(line.substr(2));
            for (std::size_t i = 1; i < cells.size(); ++i) slots.emplace_back(cells[i]);
          }
          return true;
        }
        if (slots.empty()) {
          if (error) *error = where + ": palette row before the \"# name<TAB>slot...\" header";
          return false;
        }
        auto cells = base::splitTabs(line);
        if (cells.size() != slots.size() + 1 || cells[0].empty()) {
          if (error) *error = where + ": expected a name and " + std::to_string(slots.size()) + " colours";
          return false;
        }
        Palette palette;
        palette.name = std::string(cells[0]);
        for (std::size_t i = 0; i < slots.size(); ++i) {
          Rgba colour;
          if (!parseColour(cells[i + 1], colour)) {
            if (error) *error = where + ": '" + std::string(cells[i + 1]) + "' is not a #rrggbb colour";
            return false;
          }
          // A slot named twice in the header keeps the colour of its later column.
          palette.colours[slots[i]] = colour;
        }
        palettes_.push_back(std::move(palette));
        return true;
      },
      /*withComments=*/true);
}

bool PaletteBook::readDir(const std::string& dir, std::string* error) {
  auto files = base::tableFiles(dir, "palettes", error, /*missingIsEmpty=*/true);
  if (!files) return false;
  for (const auto& path : *files) {
    std::optional<std::string> text = base::readTextFile(path.string());
    if (!text || !parse(*text, path.filename().string(), error)) {
      // parse has already named the line if it failed; this text is for a file that could not be
      // read, and it is set only while `error` is still empty.
      if (error && error->empty()) *error = "cannot read " + path.string();
      return false;
    }
  }
  return true;
}

// The pointer leads into the vector, so reading more palettes can invalidate it. With equal names
// the first one read wins.
const Palette* PaletteBook::find(std::string_view name) const {
  for (const auto& p : palettes_)
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace velmo::bake::pictures

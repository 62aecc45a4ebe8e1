#include "platform/audio/sound_catalogue.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace velmo::audio {
namespace {

constexpr std::array<std::pair<std::string_view, SampleKind>, 5> kKinds{{
    {"note", SampleKind::Note},
    {"hit", SampleKind::Hit},
    {"oneshot", SampleKind::Oneshot},
    {"shout", SampleKind::Shout},
    {"loop", SampleKind::Loop},
}};

constexpr std::array<std::pair<std::string_view, GainGroup>, 2> kGroups{{
    {"notes", GainGroup::Notes},
    {"rhythm", GainGroup::Rhythm},
}};

template <typename Table, typename Value>
bool lookUp(const Table& table, std::string_view word, Value& out) {
  for (const auto& [name, value] : table) {
    if (name == word) {
      out = value;
      return true;
    }
  }
  return false;
}

// The first `count` tab-separated cells of a line; fewer when the line has fewer.
std::vector<std::string_view> leadingCells(std::string_view line, std::size_t count) {
  std::vector<std::string_view> cells;
  while (cells.size() < count) {
    std::size_t tab = line.find('\t');
    cells.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) break;
    line.remove_prefix(tab + 1);
  }
  return cells;
}

}  // namespace

bool SoundCatalogue::loadText(std::string_view text, std::string* error) {
  int lineNumber = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(lineNumber) + ": " + why;
    return false;
  };
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    auto cells = leadingCells(line, 3);
    if (cells.size() < 3 || cells[0].empty()) return fail("expected name, kind and group");
    CatalogueEntry entry;
    entry.name = std::string(cells[0]);
    if (!lookUp(kKinds, cells[1], entry.kind)) return fail("unknown kind " + std::string(cells[1]));
    if (!lookUp(kGroups, cells[2], entry.group)) return fail("unknown group " + std::string(cells[2]));
    if (find(entry.name)) return fail(entry.name + " is catalogued twice");
    byName_.emplace(entry.name, entries_.size());
    entries_.push_back(std::move(entry));
  }
  return true;
}

bool SoundCatalogue::loadFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + path;
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string why;
  if (loadText(buffer.str(), &why)) return true;
  if (error) *error = path + ": " + why;
  return false;
}

bool SoundCatalogue::loadDirectory(const std::string& directory, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::exists(directory, ec)) return true;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(directory, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".tsv") files.push_back(entry.path());
  if (ec) {
    if (error) *error = "cannot read the sound catalogues in " + directory + ": " + ec.message();
    return false;
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files)
    if (!loadFile(file.string(), error)) return false;
  return true;
}

const CatalogueEntry* SoundCatalogue::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &entries_[it->second];
}

}  // namespace velmo::audio

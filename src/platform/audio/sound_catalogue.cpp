/*
 * Builds the list of playable samples from tab-separated rows. A directory is read file by file
 * and a file line by line, all into the same entries and name index, so a name must be unique
 * across everything loaded into one catalogue. The first bad row or unreadable file ends the load,
 * and what was added before it stays.
 */
#include "platform/audio/sound_catalogue.hpp"

#include <array>
#include <optional>
#include <utility>

#include "platform/base/table_text.hpp"

namespace velmo::audio {
namespace {

constexpr std::array<std::pair<std::string_view, SampleKind>, 5> kKinds{{
    {"note", SampleKind::Note},
    {"hit", SampleKind::Hit},
    {"oneshot", SampleKind::Oneshot},
    {"shout", SampleKind::Shout},
    {"loop", SampleKind::Loop},
}};

// Bass has no row here, so a catalogue that names it is refused as an unknown group.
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

}  // namespace

bool SoundCatalogue::loadText(std::string_view text, std::string* error) {
  return base::forEachTableLine(text, [&](int number, std::string_view line) {
    auto fail = [&](const std::string& why) {
      if (error) *error = "line " + std::to_string(number) + ": " + why;
      return false;
    };
    auto cells = base::splitTabs(line);
    if (cells.size() < 3 || cells[0].empty()) return fail("expected name, kind and group");
    CatalogueEntry entry;
    entry.name = std::string(cells[0]);
    if (!lookUp(kKinds, cells[1], entry.kind)) return fail("unknown kind " + std::string(cells[1]));
    if (!lookUp(kGroups, cells[2], entry.group)) return fail("unknown group " + std::string(cells[2]));
    if (find(entry.name)) return fail(entry.name + " is catalogued twice");
    // The size is taken before the push, so it is the index the entry is about to fill. The name
    // is copied first because the move below takes it away.
    byName_.emplace(entry.name, entries_.size());
    entries_.push_back(std::move(entry));
    return true;
  });
}

bool SoundCatalogue::loadFile(const std::string& path, std::string* error) {
  std::optional<std::string> text = base::readTextFile(path);
  if (!text) {
    if (error) *error = "cannot open " + path;
    return false;
  }
  // Kept apart from `error` so that the path can be put in front.
  std::string why;
  if (loadText(*text, &why)) return true;
  if (error) *error = path + ": " + why;
  return false;
}

bool SoundCatalogue::loadDirectory(const std::string& directory, std::string* error) {
  auto files = base::tableFiles(directory, "sound catalogues", error, /*missingIsEmpty=*/true);
  if (!files) return false;
  for (const auto& file : *files)
    if (!loadFile(file.string(), error)) return false;
  return true;
}

// The pointer leads into the vector, so loading more rows may leave it dangling.
const CatalogueEntry* SoundCatalogue::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &entries_[it->second];
}

}  // namespace velmo::audio

/*
 * Loads tab-separated catalogue tables into SoundRow records, checking every column before a row
 * is kept. Each row records its path and line first, so that later messages can point at it.
 * Reading a directory appends the rows of its files to one list and then looks for repeated names
 * across that list.
 */
#include "support/sound_catalogue.hpp"

#include <charconv>
#include <optional>
#include <set>
#include <string_view>

#include "platform/base/parse.hpp"
#include "platform/base/table_text.hpp"

namespace velmo::bake {

namespace {

constexpr std::size_t kColumns = 9;

std::optional<SoundKind> parseKind(std::string_view text) {
  if (text == "note") return SoundKind::note;
  if (text == "hit") return SoundKind::hit;
  if (text == "oneshot") return SoundKind::oneshot;
  if (text == "shout") return SoundKind::shout;
  if (text == "loop") return SoundKind::loop;
  return std::nullopt;
}

// Why the row is wrong, or empty when it is fine.
std::string parseRow(std::string_view line, SoundRow& row) {
  // Empty fields are dropped from the end, so trailing tabs do no harm, but a row with an empty
  // last column counts as too short. Empty fields further left keep their place and meet their own
  // column's check.
  auto fields = base::splitTabs(line);
  while (!fields.empty() && fields.back().empty()) fields.pop_back();
  if (fields.size() != kColumns)
    return "expected 9 tab-separated columns, found " + std::to_string(fields.size());
  row.name = std::string(fields[0]);
  // Without slashes, dots or blanks a name can't carry a directory or an extension.
  if (row.name.empty() || row.name.find_first_of("/\\. ") != std::string::npos)
    return "bad sample name '" + row.name + "'";
  auto kind = parseKind(fields[1]);
  if (!kind) return "unknown kind '" + std::string(fields[1]) + "'";
  row.kind = *kind;
  row.group = std::string(fields[2]);
  if (row.group != "notes" && row.group != "rhythm") return "unknown group '" + row.group + "'";
  row.source = std::string(fields[3]);
  if (row.source.empty()) return "empty source";
  if (fields[4] != "-") {
    row.pitch = parseNoteName(fields[4]);
    if (!row.pitch) return "bad pitch '" + std::string(fields[4]) + "'";
  }
  if (!base::parseWhole(fields[5], row.hold) || row.hold < 0 || row.hold > 60) return "bad hold";
  if (!base::parseWhole(fields[6], row.tail) || row.tail < 0 || row.tail > 60) return "bad tail";
  if (!base::parseWhole(fields[7], row.velocity) || row.velocity < 1 || row.velocity > 127)
    return "bad velocity";
  if (!base::parseWhole(fields[8], row.gainDb) || row.gainDb < -60 || row.gainDb > 24) return "bad gain_db";
  // Kept with its original spacing and any trailing tabs, so even a change of layout alters this
  // text.
  row.text = std::string(line);
  return {};
}

}  // namespace

bool readSoundCatalogue(const std::string& path, std::vector<SoundRow>& rows, std::string* error) {
  std::optional<std::string> text = base::readTextFile(path);
  if (!text) {
    if (error) *error = path + ": cannot open";
    return false;
  }
  // Rows accepted before a bad one stay in the caller's list when this returns false.
  return base::forEachTableLine(*text, [&](int number, std::string_view line) {
    SoundRow row;
    row.file = path + ":" + std::to_string(number);
    std::string why = parseRow(line, row);
    if (!why.empty()) {
      if (error) *error = row.file + ": " + why;
      return false;
    }
    rows.push_back(std::move(row));
    return true;
  });
}

bool readSoundCatalogues(const std::string& directory, std::vector<SoundRow>& rows, std::string* error) {
  auto files = base::tableFiles(directory, "sound catalogues", error);
  if (!files) return false;
  for (const auto& file : *files)
    if (!readSoundCatalogue(file.string(), rows, error)) return false;
  // The set holds views into the names inside rows, so rows must not grow or move while it is in
  // use; hence the check follows all the reading. It also catches repeats within a single file,
  // which readSoundCatalogue lets through, and the message gives the place of the later row.
  std::set<std::string_view> seen;
  for (const auto& row : rows) {
    if (!seen.insert(row.name).second) {
      if (error) *error = row.file + ": sample '" + row.name + "' is already catalogued";
      return false;
    }
  }
  return true;
}

}  // namespace velmo::bake

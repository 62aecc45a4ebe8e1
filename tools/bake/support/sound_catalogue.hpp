#pragma once
// The rows of the sound catalogues (assets/sounds/*.tsv), as the baker and the asset checks read them.
// Columns: name kind group source pitch hold tail velocity gain_db, tab-separated; '#' lines are comments.

#include <optional>
#include <string>
#include <vector>

#include "support/note_name.hpp"

namespace velmo::bake {

enum class SoundKind { note, hit, oneshot, shout, loop };

struct SoundRow {
  std::string name;
  SoundKind kind = SoundKind::note;
  std::string group;
  std::string source;
  std::optional<NotePitch> pitch;  // empty for '-'
  double hold = 0;
  double tail = 0;
  int velocity = 100;
  double gainDb = 0;
  std::string file;  // where the row was read, "path:line", for messages
  std::string text;  // the row as written, for the bake cache
};

// Parses one catalogue file. False with `error` ("path:line: why") on the first bad row.
bool readSoundCatalogue(const std::string& path, std::vector<SoundRow>& rows, std::string* error);

// Every *.tsv in `directory`, sorted by file name; names must be unique across files.
bool readSoundCatalogues(const std::string& directory, std::vector<SoundRow>& rows, std::string* error);

}  // namespace velmo::bake

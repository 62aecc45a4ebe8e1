#pragma once
// The samples the app can play, as the sound catalogues name them: each with its kind and the gain
// group it sounds in. Only these three columns matter to the app; the rest tell the baker how to
// make the sound.

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/sound.hpp"
#include "platform/base/string_map.hpp"

namespace velmo::audio {

enum class SampleKind { Note, Hit, Oneshot, Shout, Loop };

struct CatalogueEntry {
  std::string name;
  SampleKind kind = SampleKind::Note;
  GainGroup group = GainGroup::Notes;
};

class SoundCatalogue {
 public:
  // Tab-separated rows of name, kind, group and the baker's columns; lines starting with '#' and blank
  // lines are skipped. On a bad row returns false with `error` naming the line; rows before it stay.
  bool loadText(std::string_view text, std::string* error = nullptr);
  bool loadFile(const std::string& path, std::string* error = nullptr);
  // Every *.tsv in `directory`, in name order. A directory that does not exist holds no samples.
  bool loadDirectory(const std::string& directory, std::string* error = nullptr);

  const std::vector<CatalogueEntry>& entries() const { return entries_; }
  const CatalogueEntry* find(std::string_view name) const;

 private:
  std::vector<CatalogueEntry> entries_;
  base::StringMap<std::size_t> byName_;
};

}  // namespace velmo::audio

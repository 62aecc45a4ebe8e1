// Every sample the note tables start or stop has a row in the sound catalogues, so every key of every
// voice is baked into a real note.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/asset_paths.hpp"
#include "keyboard/black_key_table.hpp"
#include "keyboard/voice_tables.hpp"

namespace velmo::keyboard {
namespace {

std::set<std::string> catalogued() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(app::assetDirectory() + "/sounds")) {
    if (entry.path().extension() != ".tsv") continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      names.insert(line.substr(0, line.find('\t')));
    }
  }
  return names;
}

TEST(KeyboardSounds, EverySampleOfTheNoteTablesIsCatalogued) {
  const std::set<std::string> names = catalogued();
  for (const NoteTable* table :
       {&whiteVoiceTable(), &mixedVoiceTable(), &newVoiceTable(), &blackKeyTable()}) {
    for (const NoteBlock& b : table->blocks()) {
      EXPECT_TRUE(names.count(b.sample)) << b.sample << " (voice " << b.voice << ")";
      if (!b.stopSet) continue;
      for (const std::string& stopped : *b.stopSet)
        EXPECT_TRUE(names.count(stopped)) << stopped << " stopped by voice " << b.voice;
    }
  }
}

}  // namespace
}  // namespace velmo::keyboard

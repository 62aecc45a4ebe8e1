// Voices 32..40. The layered voices 32..38 mix the sets of two plain voices, each layer's samples and stops
// exactly as its plain voice plays them, at a level that keeps the pair as loud as one plain voice; 39 and 40
// are plain voices of their own.

#include <vector>

#include "keyboard/layer_level.hpp"
#include "keyboard/voice_tables.hpp"

namespace velmo::keyboard {
namespace {

struct LayeredRow {
  int voice;
  const char* title;
  int firstLayer, secondLayer;  // the plain voices whose sets the layers play
  double levelDb;               // both layers this far under their plain voices (keyboard/layer_level.hpp)
};

constexpr LayeredRow kLayeredRows[] = {
    {32, "ARABIC 1", 10, 12, -2.6}, {33, "HALAY", 5, 3, -4.1},      {34, "ARABIC 2", 15, 7, -2.0},
    {35, "THM 3", 4, 15, -2.3},     {36, "KUVEN SAZ", 5, 23, -4.6}, {37, "SAZ+KAVAL", 1, 5, -2.8},
    {38, "UZUN HAVA", 3, 4, -4.3},
};

const std::vector<SetRow>& plainRows() {
  static const std::vector<SetRow> rows = {
      // The samples of voice 20's set, played without its stop set.
      {39, "GRANI SAZ2", "aa_", "aai_", "maci_la", Stop::None},
      {40, "4 TELLI", "ezl_", "ezl_ince_", "maci_la", Stop::None},
  };
  return rows;
}

}  // namespace

const NoteTable& mixedVoiceTable() {
  static const NoteTable table = [] {
    NoteTable t(32, 40);
    for (const LayeredRow& row : kLayeredRows) {
      double level = layerLevel(row.levelDb);
      t.addLayer(row.voice, plainVoiceSet(row.firstLayer), Yanki::Writes, level);
      t.addLayer(row.voice, plainVoiceSet(row.secondLayer), Yanki::Writes, level);
    }
    for (const SetRow& row : plainRows()) t.addLayer(row.voice, makeSet(row));
    return t;
  }();
  return table;
}

}  // namespace velmo::keyboard

// Voices 1..31. The plain voices 1..25 each play one sample set of their own; the layered voices 26..31
// play the sets of two plain voices, the first layer and then the second.

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "keyboard/layer_level.hpp"
#include "keyboard/voice_tables.hpp"

namespace velmo::keyboard {
namespace {

const std::vector<SetRow>& plainRows() {
  static const std::vector<SetRow> rows = {
      {1, "KAVAL", "kavakk_", "kavaki_", "kavaki_la", Stop::AllKeys},
      {2, "MEY", "mey_", "meyi_", "meyi_la", Stop::AllKeys},
      {3, "ZURNA 2", "z_", "zi_", "zi_la", Stop::AllKeys},
      {4, "NEY", "ney_", "neyi_", "neyi_la", Stop::AllKeys},
      // Only do' has an upper recording; the other upper keys and la' replay the low notes.
      {5,
       "E.BAGLAMA",
       "e_",
       "ei_",
       "e_la",
       Stop::None,
       {{kDo2, "ei_do"}, {kRe2, "e_re"}, {kMi2, "e_mi"}, {kFa2, "e_fa"}, {kSol2, "e_sol"}}},
      {6, "SAZ", "sazk_", "sazi_", "sazi_la", Stop::None},
      {7, "KANUN", "kanunk_", "kanuni_", "kanuni_la", Stop::None},
      {8, "KEMENCE", "kem_", "kemi_", "kemi_la", Stop::None},
      {9, "PIANO", "pi_", "pi_ince_", "kanuni_la", Stop::None},
      {10, "UD", "udk_", "udi_", "udi_la", Stop::None, {{kMi, "ud_mi"}}},
      {11, "AKORDEON", "ake_", "akei_", "akei_la", Stop::AllKeys},
      {12, "MACUN", "mac_", "maci_", "maci_la", Stop::None},
      {13, "KEMANE", "cc_", "cc_i_", "e_la", Stop::BelowLa2},
      {14, "TAMBUR", "ta_", "ta_i_", "e_la", Stop::None},
      // Named note by note: these recordings follow no prefix.
      {15,
       "YAYLI",
       "",
       "",
       "kemanincela",
       Stop::AllKeys,
       {{kDo, "kelmankalindo"},
        {kRe, "kelmankalinre"},
        {kMi, "kemankalinmi"},
        {kFa, "kemankalinfa"},
        {kSol, "kelamkalinsol"},
        {kLa, "kemankalinla"},
        {kSi, "kemankalinsi"},
        {kDo2, "kemanincedo"},
        {kRe2, "kemanincere"},
        {kMi2, "kemanincemi"},
        {kFa2, "kemanincefa"},
        {kSol2, "kemanincesol"}}},
      // No upper recordings: the upper octave replays the low samples.
      {16,
       "ORGAN",
       "q_",
       "",
       "kemi_la",
       Stop::None,
       {{kDo2, "q_do"}, {kRe2, "q_re"}, {kMi2, "q_mi"}, {kFa2, "q_fa"}, {kSol2, "q_sol"}}},
      {17, "KLARNET", "kl_", "kli_", "kanuni_la", Stop::BelowLa2},
      {18, "VIOLIN", "ko_", "koi_", "ei_la", Stop::BelowLa2},
      {19, "KAVAL WD", "uf_", "ufi_", "neyi_la", Stop::BelowLa2},
      {20, "GRANI 1", "aa_", "aai_", "maci_la", Stop::BelowLa2},
      {21, "GUITAR", "h_", "hi_", "mac_la", Stop::None},  // la' borrows the low la of voice 12
      {22, "KANUN VIB", "uk_", "uki_", "ei_la", Stop::BelowLa2},
      {23, "ABDAL SAZ", "ab_", "abi_", "kemi_la", Stop::None},
      {24, "UD THM", "kkk_", "kkk_i_", "e_la", Stop::BelowLa2},
      {25, "TR SAZ", "es_", "es_ince_", "e_la", Stop::None},
  };
  return rows;
}

// Voice 25's notes are started but never become the last note.
constexpr int kVoiceKeepingYanki = 25;

struct LayeredRow {
  int voice;
  const char* title;
  int firstLayer, secondLayer;  // the plain voices whose sets the layers play
  double levelDb;               // both layers this far under their plain voices (keyboard/layer_level.hpp)
  std::vector<std::pair<int, std::string_view>> firstLayerExceptions = {};
};

const std::vector<LayeredRow>& layeredRows() {
  static const std::vector<LayeredRow> rows = {
      {26, "ARABESK 1", 5, 15, -2.2, {{kDo2, "e_do"}}},  // its first layer's do' is the low do
      {27, "TURKU 1", 23, 1, -2.2},
      {28, "TSM 1", 22, 14, -3.2},
      {29, "THM 1", 18, 4, -2.4},
      {30, "THM 2", 2, 15, -3.4},
      {31, "ARABESK 2", 15, 1, -3.3},
  };
  return rows;
}

const std::vector<SampleSet>& plainSets() {
  static const std::vector<SampleSet> sets = [] {
    std::vector<SampleSet> out;
    for (const SetRow& row : plainRows()) out.push_back(makeSet(row));
    return out;
  }();
  return sets;
}

}  // namespace

const SampleSet& plainVoiceSet(int voice) {
  const auto& rows = plainRows();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].voice == voice) return plainSets()[i];
  std::fprintf(stderr, "velmo: voice %d has no plain sample set\n", voice);
  std::abort();
}

const NoteTable& whiteVoiceTable() {
  static const NoteTable table = [] {
    NoteTable t(1, 31);
    for (const SetRow& row : plainRows())
      t.addLayer(row.voice, plainVoiceSet(row.voice),
                 row.voice == kVoiceKeepingYanki ? Yanki::Keeps : Yanki::Writes);
    for (const LayeredRow& row : layeredRows()) {
      double level = layerLevel(row.levelDb);
      t.addLayer(row.voice, withExceptions(plainVoiceSet(row.firstLayer), row.firstLayerExceptions),
                 Yanki::Writes, level);
      t.addLayer(row.voice, plainVoiceSet(row.secondLayer), Yanki::Writes, level);
    }
    return t;
  }();
  return table;
}

}  // namespace velmo::keyboard

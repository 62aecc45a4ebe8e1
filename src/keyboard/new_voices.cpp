// Voices 41..50: nine plain voices with sets no other voice plays, and the drum kit. None of the nine has
// an upper la: la' borrows `e_la`, which is in no stop set.

#include <memory>
#include <string>
#include <vector>

#include "keyboard/voice_tables.hpp"

namespace velmo::keyboard {
namespace {

const std::vector<SetRow>& plainRows() {
  static const std::vector<SetRow> rows = {
      {41, "E.SAZ 2", "lens_", "lensi_", "e_la", Stop::None},
      // No upper recordings: the upper octave replays the low notes, do' included. `zuri_do` is stopped
      // but never started.
      {42,
       "YK ZURNA",
       "zur_",
       "",
       "e_la",
       Stop::Listed,
       {{kDo2, "zur_do"}, {kRe2, "zur_re"}, {kMi2, "zur_mi"}, {kFa2, "zur_fa"}, {kSol2, "zur_sol"}},
       {"zur_do", "zur_re", "zur_mi", "zur_fa", "zur_sol", "zur_la", "zur_si", "zuri_do"}},
      // Only do' has an upper recording.
      {43,
       "ARAB YAYLI",
       "dok_",
       "doki_",
       "e_la",
       Stop::Listed,
       {{kRe2, "dok_re"}, {kMi2, "dok_mi"}, {kFa2, "dok_fa"}, {kSol2, "dok_sol"}},
       {"dok_do", "dok_re", "dok_mi", "dok_fa", "dok_sol", "dok_la", "dok_si", "doki_do"}},
      {44, "KANUN 2", "kan_", "kani_", "e_la", Stop::None},
      {45,
       "4 TELLI 2",
       "d_",
       "di_",
       "e_la",
       Stop::None,
       {{kRe2, "d_re"}, {kMi2, "d_mi"}, {kFa2, "d_fa"}, {kSol2, "d_sol"}}},
      {46,
       "BAGLAMA 2",
       "ss_",
       "ssi_",
       "e_la",
       Stop::None,
       {{kRe2, "ss_re"}, {kMi2, "ss_mi"}, {kFa2, "ss_fa"}, {kSol2, "ss_sol"}}},
      {47, "YAYLI KISA", "elz_", "elzi_", "e_la", Stop::None},
      {48, "VOCALS", "uh_", "uhi_", "e_la", Stop::BelowLa2},
      {49, "E.SAZ", "xo_", "xoi_", "e_la", Stop::None},
  };
  return rows;
}

// Voice 50 lays drum hits over the keys. Its stop set is not its own: every hit first silences the `g_`
// set, which only the black key sol'# ever starts; the re' hit stops its own previous `dar2` in place of
// `g_do`, so repeated re' hits do not pile up.
constexpr int kDrumKit = 50;

SampleSet drumKit() {
  SetRow row{kDrumKit,
             "DRUM KITS",
             "",
             "",
             "amana",
             Stop::Listed,
             {{kDo, "tekno1"},
              {kRe, "tekno2"},
              {kMi, "bass1"},
              {kFa, "bass2"},
              {kMi2, "amana"},
              {kSol, "bass3"},
              {kLa, "crash1"},
              {kSi, "dav_do"},
              {kDo2, "dar1"},
              {kRe2, "dar2"},
              {kFa2, "dar3"},
              {kSol2, "dar4"}},
             {"g_do", "g_re", "g_mi", "g_fa", "g_sol", "g_la", "g_si", "gi_do", "gi_re", "gi_mi", "gi_fa",
              "gi_sol"}};
  SampleSet set = makeSet(row);
  std::vector<std::string> reStop = *set.stopFor(kRe2);
  reStop.front() = "dar2";  // in place of g_do
  set.stops[static_cast<std::size_t>(keyOrderIndex(kRe2))] =
      std::make_shared<const std::vector<std::string>>(std::move(reStop));
  return set;
}

}  // namespace

const NoteTable& newVoiceTable() {
  static const NoteTable table = [] {
    NoteTable t(41, 50);
    for (const SetRow& row : plainRows()) t.addLayer(row.voice, makeSet(row));
    t.addLayer(kDrumKit, drumKit());
    return t;
  }();
  return table;
}

}  // namespace velmo::keyboard

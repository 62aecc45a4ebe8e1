// The keyboard's sample catalogue is hand-written data hundreds of rows long: these checks catch what only
// the data can get wrong (a missing note of a set, a name given twice, a pitch typed in the wrong octave).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/asset_paths.hpp"

namespace velmo {
namespace {

struct Row {
  std::string file;
  int line = 0;
  std::vector<std::string> cols;
  const std::string& name() const { return cols[0]; }
};

std::vector<Row> readCatalogue(const std::filesystem::path& path) {
  std::vector<Row> rows;
  std::ifstream in(path);
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    if (text.empty() || text[0] == '#') continue;
    Row row{path.filename().string(), line, {}};
    std::stringstream split(text);
    for (std::string col; std::getline(split, col, '\t');) row.cols.push_back(col);
    rows.push_back(row);
  }
  return rows;
}

std::filesystem::path soundDir() {
  return std::filesystem::path(app::assetDirectory()) / "sounds";
}

std::map<std::string, Row> keyboardRows() {
  std::map<std::string, Row> byName;
  for (const Row& row : readCatalogue(soundDir() / "keyboard.tsv")) byName.emplace(row.name(), row);
  return byName;
}

constexpr std::string_view kNotes[] = {"do", "re", "mi", "fa", "sol", "la", "si"};
constexpr char kLetters[] = "CDEFGAB";

// The semitone of a pitch such as "F#3" or "Bb2+15" as MIDI note, or -1 when it does not parse.
int midiNote(const std::string& pitch) {
  static const std::regex grammar(R"(([A-G])(#|b)?(-?\d)([+-]\d{1,2})?)");
  std::smatch m;
  if (!std::regex_match(pitch, m, grammar)) return -1;
  static constexpr int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  int note = kSemis[m[1].str()[0] - 'A'] + 12 * (std::stoi(m[3].str()) + 1);
  if (m[2] == "#") ++note;
  if (m[2] == "b") --note;
  return note;
}

TEST(KeyboardCatalogueTest, NoNameIsCataloguedTwiceAcrossAllSoundCatalogues) {
  std::map<std::string, std::string> seen;
  ASSERT_TRUE(std::filesystem::exists(soundDir() / "keyboard.tsv"));
  for (const auto& entry : std::filesystem::directory_iterator(soundDir())) {
    if (entry.path().extension() != ".tsv") continue;
    for (const Row& row : readCatalogue(entry.path())) {
      std::string where = row.file + ":" + std::to_string(row.line);
      auto [it, fresh] = seen.emplace(row.name(), where);
      EXPECT_TRUE(fresh) << row.name() << " at " << where << " and " << it->second;
    }
  }
}

TEST(KeyboardCatalogueTest, EveryRowHasWellFormedColumns) {
  static const std::regex layer(
      R"(((gm|ms|tm):(0|8|16)/\d{1,3}|drum:((0|8|16|24|25|32|40|48)/)?\d{1,3}|avl:[01]/\d{1,3}))"
      R"((@-?\d+(\.\d+)?)?)");
  static const std::regex filter(R"((lp|hp)=\d+|partials|key=-\d+|pick=-?\d+/\d+|course=\d+(@-\d+)?)");
  static const std::regex number(R"(\d+(\.\d+)?)");
  for (const auto& [name, row] : keyboardRows()) {
    SCOPED_TRACE(name + " at line " + std::to_string(row.line));
    ASSERT_EQ(row.cols.size(), 9u);
    const std::string& kind = row.cols[1];
    EXPECT_TRUE(kind == "note" || kind == "hit") << kind;
    EXPECT_EQ(row.cols[2], kind == "note" ? "notes" : "rhythm");

    std::string source = row.cols[3];
    std::vector<std::string> parts;
    std::stringstream pipes(source);
    for (std::string p; std::getline(pipes, p, '|');) parts.push_back(p);
    ASSERT_FALSE(parts.empty());
    std::stringstream layers(parts[0]);
    for (std::string l; std::getline(layers, l, '+');) {
      EXPECT_TRUE(std::regex_match(l, layer)) << l;
      EXPECT_EQ(l.starts_with("drum:") || l.starts_with("avl:"), kind == "hit") << l;
      std::string num = l.substr(l.find_last_of("/:") + 1);
      EXPECT_LE(std::stoi(num), 127) << l;
    }
    for (std::size_t i = 1; i < parts.size(); ++i)
      EXPECT_TRUE(std::regex_match(parts[i], filter)) << parts[i];

    if (kind == "hit") {
      EXPECT_EQ(row.cols[4], "-");
    } else {
      EXPECT_GE(midiNote(row.cols[4]), 24) << row.cols[4];
      EXPECT_LE(midiNote(row.cols[4]), 96) << row.cols[4];
    }
    for (int c : {5, 6, 7}) EXPECT_TRUE(std::regex_match(row.cols[static_cast<std::size_t>(c)], number));
    // Hold 0: a note that is never let go and rings for its tail.
    EXPECT_GT(std::stod(row.cols[5]) + std::stod(row.cols[6]), 0.0);
    int velocity = std::stoi(row.cols[7]);
    EXPECT_TRUE(velocity >= 1 && velocity <= 127) << velocity;
    EXPECT_NO_THROW((void)std::stod(row.cols[8]));
  }
}

TEST(KeyboardCatalogueTest, ANameEndingInANoteWordSoundsThatNote) {
  // kemankalinmi, ud_mi, sfa, gi_sol ...: the note word is the last thing in the name.
  for (const auto& [name, row] : keyboardRows()) {
    if (row.cols[1] != "note") continue;
    for (std::size_t i = 0; i < std::size(kNotes); ++i) {
      if (!name.ends_with(kNotes[i])) continue;
      EXPECT_EQ(row.cols[4].substr(0, 1), std::string(1, kLetters[i])) << name << " " << row.cols[4];
      EXPECT_EQ(row.cols[4].find_first_of("#b+-"), std::string::npos) << name << " " << row.cols[4];
    }
  }
}

// A set of the keyboard: the low prefix with its notes, the upper prefix with the first `upperNotes` of
// do..sol and, where it has one, its own upper la.
struct PrefixSet {
  std::string_view low;
  std::string_view upper;
  int upperNotes;
  bool upperLa;
  std::string_view lowMissing;  // ud plays ud_mi on its mi key
};

constexpr PrefixSet kSets[] = {
    {"kavakk_", "kavaki_", 5, true, ""}, {"mey_", "meyi_", 5, true, ""},    {"z_", "zi_", 5, true, ""},
    {"ney_", "neyi_", 5, true, ""},      {"e_", "ei_", 5, true, ""},        {"sazk_", "sazi_", 5, true, ""},
    {"kanunk_", "kanuni_", 5, true, ""}, {"kem_", "kemi_", 5, true, ""},    {"pi_", "pi_ince_", 5, false, ""},
    {"udk_", "udi_", 5, true, "mi"},     {"ake_", "akei_", 5, true, ""},    {"mac_", "maci_", 5, true, ""},
    {"cc_", "cc_i_", 5, false, ""},      {"ta_", "ta_i_", 5, false, ""},    {"q_", "", 0, false, ""},
    {"kl_", "kli_", 5, false, ""},       {"ko_", "koi_", 5, false, ""},     {"uf_", "ufi_", 5, false, ""},
    {"aa_", "aai_", 5, false, ""},       {"h_", "hi_", 5, false, ""},       {"uk_", "uki_", 5, false, ""},
    {"ab_", "abi_", 5, false, ""},       {"kkk_", "kkk_i_", 5, false, ""},  {"es_", "es_ince_", 5, false, ""},
    {"ezl_", "ezl_ince_", 5, false, ""}, {"lens_", "lensi_", 5, false, ""}, {"zur_", "zuri_", 1, false, ""},
    {"dok_", "doki_", 1, false, ""},     {"kan_", "kani_", 5, false, ""},   {"d_", "di_", 1, false, ""},
    {"ss_", "ssi_", 1, false, ""},       {"elz_", "elzi_", 5, false, ""},   {"uh_", "uhi_", 5, false, ""},
    {"xo_", "xoi_", 5, false, ""},       {"g_", "gi_", 5, false, ""},
};

TEST(KeyboardCatalogueTest, EverySetIsCompleteWithItsUpperOctaveOneOctaveUp) {
  auto rows = keyboardRows();
  for (const PrefixSet& set : kSets) {
    SCOPED_TRACE(std::string(set.low));
    std::vector<std::pair<std::string, int>> names;  // name, octave above the low one
    for (std::string_view note : kNotes)
      if (note != set.lowMissing) names.emplace_back(std::string(set.low) + std::string(note), 0);
    for (int i = 0; i < set.upperNotes; ++i)
      names.emplace_back(std::string(set.upper) + std::string(kNotes[i]), 1);
    if (set.upperLa) names.emplace_back(std::string(set.upper) + "la", 1);

    int lowDo = -1;
    for (const auto& [name, up] : names) {
      auto it = rows.find(name);
      ASSERT_NE(it, rows.end()) << name << " is missing";
      int midi = midiNote(it->second.cols[4]);
      int octaveDo = midi - (midi % 12) - 12 * up;  // the low do this note belongs to
      if (lowDo < 0) lowDo = octaveDo;
      EXPECT_EQ(octaveDo, lowDo) << name << " " << it->second.cols[4];
      // The same instrument; a top note may come from a lower string's sample ('|key=-N').
      auto instrument = [](std::string source) { return source.substr(0, source.find("|key=")); };
      EXPECT_EQ(instrument(it->second.cols[3]), instrument(rows.at(names.front().first).cols[3]))
          << name << " changes instrument";
    }
  }
}

TEST(KeyboardCatalogueTest, TheSamplesOutsideThePrefixRuleAreCatalogued) {
  auto rows = keyboardRows();
  const std::vector<std::string> irregular = {
      "kemankalinsi", "ud_mi",
      // drum-kit voice (zillers belongs to the start-up catalogue)
      "tekno1", "tekno2", "bass1", "bass2", "bass3", "amana", "crash1", "dav_do", "dar1", "dar2", "dar3",
      "dar4", "dav_i_sol", "dav_sol", "atako2", "dav_son", "dav_i_re", "dav_i_fa", "clap",
      // auto-bass, and its samples under the voice "GRANI SAZ2"
      "basdo1", "basmi2", "basla4", "basince_do5", "basfa3", "aa_34", "mix", "lax", "idox",
      // the practice keyboard's nudge notes
      "sdo", "sre", "smi", "sfa"};
  for (const std::string& name : irregular) EXPECT_TRUE(rows.contains(name)) << name << " is missing";

  // The bowed set spelt note by note: each upper note an octave above its low one.
  const std::pair<std::string, std::string> octaves[] = {
      {"kelmankalindo", "kemanincedo"}, {"kelmankalinre", "kemanincere"},  {"kemankalinmi", "kemanincemi"},
      {"kemankalinfa", "kemanincefa"},  {"kelamkalinsol", "kemanincesol"}, {"kemankalinla", "kemanincela"}};
  for (const auto& [low, upper] : octaves) {
    ASSERT_TRUE(rows.contains(low)) << low;
    ASSERT_TRUE(rows.contains(upper)) << upper;
    EXPECT_EQ(midiNote(rows.at(upper).cols[4]) - midiNote(rows.at(low).cols[4]), 12) << upper;
  }
}

}  // namespace
}  // namespace velmo

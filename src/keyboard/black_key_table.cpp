// The black-key rows of all 50 voices, one row per voice or layer, a cell per black key from do# to
// sol'#. A cell raises its sample by 1.05 unless written x104(...): the 1.04 cells are where the raised
// white note would stand too high in the maqam (most sol#, and a few do# and do'#).
//
// A row names the stop set that each of its cells stops first (a monophonic voice or layer), or "" for a
// row whose notes ring over one another.

#include "keyboard/black_key_table.hpp"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard/key_codes.hpp"

namespace velmo::keyboard {
namespace {

// What one black key plays in one row: a recorded white note and the rate that raises it. Having a
// constructor of its own, Cell has no default one, so a row with fewer than nine cells does not
// compile instead of leaving a key silent.
struct Cell {
  // A view, not a copy: it must point at a string literal or other text that lives as long as the
  // table data.
  std::string_view sample;
  double rate = kBlackRaise;
  // Left implicit on purpose of the tables' notation: a bare "kavakk_do" in a row converts to a
  // cell with rate kBlackRaise. Marked explicit, the rows would stop compiling.
  constexpr Cell(const char* s, double r = kBlackRaise)
      : sample(s), rate(r) {}  // NOLINT: a bare name is a 1.05 cell
};

// The lower raise for one cell. In pitch, 1.05 is about 84 cents and 1.04 about 68, where an
// equal-tempered semitone is 100, so a cell moved between the two forms shifts by some 17 cents.
constexpr Cell x104(const char* sample) {
  return Cell(sample, kBlackLowRaise);
}

// Unscoped so that the rows can write A and B bare. Voices 26 .. 38 have a row for each layer; the
// other voices have a single row, under A.
enum Layer { A = 0, B = 1 };

// One voice, or one layer of a voice, across the nine black keys. The stop set belongs to the row,
// so by default all its keys silence the same samples; `ownStops` replaces that set for single
// keys and does not add to it.
struct Row {
  int voice;
  Layer layer;
  std::string_view stops;  // a stop set's name, "" for none
  // Position alone ties a cell to its key: cells[k] is played by kBlackKeys[k]. Index 3 is sol#,
  // for example, which is why most x104 cells stand fourth. Reordering either side without the
  // other moves notes to wrong keys.
  std::array<Cell, 9> cells;
  // Blocks that stop a list of their own: black key code, stop set name.
  std::vector<std::pair<int, std::string_view>> ownStops = {};
};

// A list gives its own samples or names another list in `sameAs`; when `sameAs` is set, `samples`
// is not read. The name is the key by which rows find the list, so it must be unique: a later list
// of the same name would take the place of the earlier one.
struct StopList {
  std::string_view name;
  std::vector<std::string_view> samples;  // in the order they are stopped
  std::string_view sameAs = "";           // a set that is another's list under a second name
};

// clang-format off
const std::vector<StopList>& stopLists() {
  // The names are plain lookup keys and nothing takes them apart: "26 A" is matched whole against
  // a row's `stops`. A list may hold samples that no black cell of its voice starts. List "1" has
  // `kavakk_mi` and `kavakk_si`, though row 1 plays neither, so a black key cuts those notes as
  // well if they are sounding.
  static const std::vector<StopList> lists = {
      {"1", {"kavakk_do", "kavakk_re", "kavakk_mi", "kavakk_fa", "kavakk_sol", "kavakk_la", "kavakk_si",
             "kavaki_do", "kavaki_re", "kavaki_mi", "kavaki_fa", "kavaki_sol", "kavaki_la"}},
      {"2", {"mey_do", "mey_re", "mey_mi", "mey_fa", "mey_sol", "mey_la", "mey_si",
             "meyi_do", "meyi_re", "meyi_fa", "meyi_sol", "meyi_la", "meyi_mi"}},
      {"3", {"z_do", "z_re", "z_mi", "z_fa", "z_sol", "z_la", "z_si",
             "zi_do", "zi_re", "zi_fa", "zi_sol", "zi_la", "zi_mi"}},
      {"4", {"ney_do", "ney_re", "ney_mi", "ney_fa", "ney_sol", "ney_la", "ney_si",
             "neyi_do", "neyi_re", "neyi_fa", "neyi_sol", "neyi_la", "neyi_mi"}},
      {"11", {"ake_do", "ake_re", "ake_mi", "ake_fa", "ake_sol", "ake_la", "ake_si",
              "akei_do", "akei_re", "akei_fa", "akei_sol", "akei_mi"}},
      {"13", {"cc_do", "cc_re", "cc_mi", "cc_fa", "cc_sol", "cc_la", "cc_si",
              "cc_i_do", "cc_i_re", "cc_i_mi", "cc_i_fa", "cc_i_sol"}},
      {"15", {"kelmankalindo", "kelmankalinre", "kemankalinmi", "kemankalinfa", "kelamkalinsol", "kemankalinla",
              "kemankalinsi", "kemanincedo", "kemanincere", "kemanincemi", "kemanincefa", "kemanincesol",
              "kemanincela"}},
      {"17", {"kl_do", "kl_re", "kl_mi", "kl_fa", "kl_sol", "kl_la", "kl_si",
              "kli_do", "kli_re", "kli_fa", "kli_sol", "kli_mi"}},
      {"18", {"ko_do", "ko_re", "ko_mi", "ko_fa", "ko_sol", "ko_la", "ko_si",
              "koi_do", "koi_re", "koi_fa", "koi_sol", "koi_mi"}},
      {"19", {"uf_do", "uf_re", "uf_mi", "uf_fa", "uf_sol", "uf_la", "uf_si",
              "ufi_do", "ufi_re", "ufi_fa", "ufi_sol", "ufi_mi"}},
      // Without `aa_do`: voice 20's do and do# ring on under its other notes.
      {"20", {"aa_re", "aa_mi", "aa_fa", "aa_sol", "aa_la", "aa_si",
              "aai_do", "aai_re", "aai_fa", "aai_sol", "aai_mi"}},
      {"22", {"uk_do", "uk_re", "uk_mi", "uk_fa", "uk_sol", "uk_la", "uk_si",
              "uki_do", "uki_re", "uki_mi", "uki_fa", "uki_sol"}},
      {"24", {"kkk_do", "kkk_re", "kkk_mi", "kkk_fa", "kkk_sol", "kkk_la", "kkk_si",
              "kkk_i_do", "kkk_i_re", "kkk_i_fa", "kkk_i_sol", "kkk_i_mi"}},

      {"26 A", {"kelmankalindo", "kelmankalinre", "kemankalinmi", "kemankalinfa", "kelamkalinsol",
                "kemankalinla", "kemankalinsi", "kemanincedo", "kemanincere", "kemanincemi", "kemanincefa",
                "kemanincesol", "kemanincela"}},
      {"27 B", {"kavakk_do", "kavakk_re", "kavakk_mi", "kavakk_fa", "kavakk_sol", "kavakk_la", "kavakk_si",
                "kavaki_do", "kavaki_re", "kavaki_mi", "kavaki_fa", "kavaki_sol", "kavaki_la"}},
      {"28 A", {"uk_do", "uk_re", "uk_mi", "uk_fa", "uk_sol", "uk_la", "uk_si",
                "uki_do", "uki_re", "uki_mi", "uki_fa", "uki_sol"}},
      {"29 A", {"ko_do", "ko_re", "ko_mi", "ko_fa", "ko_sol", "ko_la", "ko_si",
                "koi_do", "koi_re", "koi_fa", "koi_sol", "koi_mi"}},
      {"29 B", {"ney_do", "ney_re", "ney_mi", "ney_fa", "ney_sol", "ney_la", "ney_si",
                "neyi_do", "neyi_re", "neyi_fa", "neyi_sol", "neyi_la", "neyi_mi"}},
      {"30 A", {"mey_do", "mey_re", "mey_mi", "mey_fa", "mey_sol", "mey_la", "mey_si",
                "meyi_do", "meyi_re", "meyi_fa", "meyi_sol", "meyi_la", "meyi_mi"}},
      {"30 B", {}, "26 A"},
      {"31 A", {}, "26 A"},
      {"31 B", {}, "27 B"},
      {"33 B", {"z_do", "z_re", "z_mi", "z_fa", "z_sol", "z_la", "z_si",
                "zi_do", "zi_re", "zi_fa", "zi_sol", "zi_la", "zi_mi"}},
      {"34 B", {}, "26 A"},
      {"35 A", {}, "26 A"},
      {"35 B", {}, "29 B"},
      {"37 B", {}, "27 B"},
      {"38 A", {}, "33 B"},
      {"38 B", {}, "29 B"},

      {"42", {"zur_do", "zur_re", "zur_mi", "zur_fa", "zur_sol", "zur_la", "zur_si", "zuri_do"}},
      {"43", {"dok_do", "dok_re", "dok_mi", "dok_fa", "dok_sol", "dok_la", "dok_si", "doki_do"}},
      {"48", {"uh_do", "uh_re", "uh_mi", "uh_fa", "uh_sol", "uh_la", "uh_si",
              "uhi_do", "uhi_re", "uhi_mi", "uhi_fa", "uhi_sol"}},
      // The drum kit cuts the `g_` series, which only its sol'# starts, and never its own hits...
      {"50", {"g_do", "g_re", "g_mi", "g_fa", "g_sol", "g_la", "g_si",
              "gi_do", "gi_sol", "gi_re", "gi_mi", "gi_fa"}},
      // ...except the cymbal, which its own key chokes before striking it again.
      {"50 la#", {"g_do", "g_re", "g_mi", "g_fa", "g_sol", "g_la", "g_si",
                  "gi_do", "gi_sol", "gi_re", "gi_mi", "zillers"}},
  };
  return lists;
}

const std::vector<Row>& rows() {
  // Voices 1 .. 25 and 39 .. 50 have one row and 26 .. 38 two, 63 rows in all. The order of rows
  // is the order in which blocks are added, so it matters within a layered voice. A sample may
  // stand under two keys: voice 16 has `q_do` at the same rate for do# and do'#, and both give the
  // same pitch. Each `stops` must be "" or a name from stopLists(), else building the table
  // aborts.
  static const std::vector<Row> table = {
      //                do#              re#               fa#              sol#                      la#                do'#                    re'#                fa'#                sol'#
      {1, A, "1",   {"kavakk_do",     "kavakk_re",     "kavakk_fa",     x104("kavakk_sol"),     "kavakk_la",     "kavaki_do",          "kavaki_re",     "kavaki_fa",     "kavaki_sol"}},
      {2, A, "2",   {x104("mey_do"),  "mey_re",        "mey_fa",        x104("mey_sol"),        "mey_la",        "meyi_do",            "meyi_re",       "meyi_fa",       "meyi_sol"}},
      {3, A, "3",   {"z_do",          "z_re",          "z_fa",          x104("z_sol"),          "z_la",          "zi_do",              "zi_re",         "zi_fa",         "zi_sol"}},
      {4, A, "4",   {"ney_do",        "ney_re",        "ney_fa",        x104("ney_sol"),        "ney_la",        "neyi_do",            "neyi_re",       "neyi_fa",       "neyi_sol"}},
      {5, A, "",    {"e_do",          "e_re",          "e_fa",          x104("e_sol"),          "e_la",          "ei_do",              "e_re",          "e_fa",          "e_sol"}},
      {6, A, "",    {"sazk_do",       "sazk_re",       "sazk_fa",       x104("sazk_sol"),       "sazk_la",       "sazi_do",            "sazi_re",       "sazi_fa",       "sazi_sol"}},
      {7, A, "",    {"kan_do",        "kan_re",        "kan_fa",        "kan_sol",              "kan_la",        "kani_do",            "kani_re",       "kani_fa",       "kani_sol"}},
      {8, A, "",    {"kem_do",        "kem_re",        "kem_fa",        x104("kem_sol"),        "kem_la",        "kemi_do",            "kemi_re",       "kemi_fa",       "kemi_sol"}},
      {9, A, "",    {"pi_do",         "pi_re",         "pi_fa",         x104("pi_sol"),         "pi_la",         "pi_ince_do",         "pi_ince_re",    "pi_ince_fa",    "pi_ince_sol"}},
      {10, A, "",   {"udk_do",        "udk_re",        "udk_fa",        x104("udk_sol"),        "udk_la",        "udi_do",             "udi_re",        "udi_fa",        "sazi_sol"}},
      {11, A, "11", {x104("ake_do"),  "ake_re",        "ake_fa",        x104("ake_sol"),        "ake_la",        "akei_do",            "akei_re",       "akei_fa",       "akei_sol"}},
      {12, A, "",   {"mac_do",        "mac_re",        "mac_fa",        x104("mac_sol"),        "mac_la",        "maci_do",            "maci_re",       "maci_fa",       "maci_sol"}},
      {13, A, "13", {x104("cc_do"),   "cc_re",         "cc_fa",         x104("cc_sol"),         "cc_la",         "cc_i_do",            "cc_i_re",       "cc_i_fa",       "cc_i_sol"}},
      {14, A, "",   {"ta_do",         "ta_re",         "ta_fa",         x104("ta_sol"),         "ta_la",         "ta_i_do",            "ta_i_re",       "ta_i_fa",       "ta_i_sol"}},
      {15, A, "15", {"kelmankalindo", "kelmankalinre", "kemankalinfa",  x104("kelamkalinsol"),  "kemankalinla",  "kemanincedo",        "kemanincere",   "kemanincefa",   "kemanincesol"}},
      {16, A, "",   {"q_do",          "q_re",          "q_fa",          "q_sol",                "q_la",          "q_do",               "q_re",          "q_fa",          "q_sol"}},
      {17, A, "17", {"kl_do",         "kl_re",         "kl_fa",         x104("kl_sol"),         "kl_la",         x104("kli_do"),       "kli_re",        "kli_fa",        "kli_sol"}},
      {18, A, "18", {"ko_do",         "ko_re",         "ko_fa",         x104("ko_sol"),         "ko_la",         "koi_do",             "koi_re",        "koi_fa",        "koi_sol"}},
      {19, A, "19", {"uf_do",         "uf_re",         "uf_fa",         x104("uf_sol"),         "uf_la",         "ufi_do",             "ufi_re",        "ufi_fa",        "ufi_sol"}},
      {20, A, "20", {"aa_do",         "aa_re",         "aa_fa",         x104("aa_sol"),         "aa_la",         "aai_do",             "aai_re",        "aai_fa",        "aai_sol"}},
      {21, A, "",   {"h_do",          "h_re",          "h_fa",          x104("h_sol"),          "h_la",          "hi_do",              "hi_re",         "hi_fa",         "hi_sol"}},
      {22, A, "22", {"uk_do",         "uk_re",         "uk_fa",         x104("uk_sol"),         "uk_la",         x104("uki_do"),       "uki_re",        "uki_fa",        "uki_sol"}},
      {23, A, "",   {"ab_do",         "ab_re",         "ab_fa",         x104("ab_sol"),         "ab_la",         "abi_do",             "abi_re",        "abi_fa",        "abi_sol"}},
      {24, A, "24", {"kkk_do",        "kkk_re",        "kkk_fa",        x104("kkk_sol"),        "kkk_la",        x104("kkk_i_do"),     "kkk_i_re",      "kkk_i_fa",      "kkk_i_sol"}},
      {25, A, "",   {x104("es_do"),   "es_re",         "es_fa",         "es_sol",               "es_la",         x104("es_ince_do"),   "es_ince_re",    "es_ince_fa",    "es_ince_sol"}},

      // Layered voices: layer A's cells run before layer B's, so layer B's note is the last note.
      {26, A, "26 A", {"kelmankalindo", "kelmankalinre", "kemankalinfa", x104("kelamkalinsol"), "kemankalinla", "kemanincedo",    "kemanincere",  "kemanincefa",  "kemanincesol"}},
      {26, B, "",     {"e_do",          "e_re",          "e_fa",         x104("e_sol"),         "e_la",         "ei_do",          "e_re",         "e_fa",         "e_sol"}},
      {27, A, "",     {"ab_do",         "ab_re",         "ab_fa",        x104("ab_sol"),        "ab_la",        "abi_do",         "abi_re",       "abi_fa",       "abi_sol"}},
      {27, B, "27 B", {"kavakk_do",     "kavakk_re",     "kavakk_fa",    x104("kavakk_sol"),    "kavakk_la",    "kavaki_do",      "kavaki_re",    "kavaki_fa",    "kavaki_sol"}},
      {28, A, "28 A", {"uk_do",         "uk_re",         "uk_fa",        x104("uk_sol"),        "uk_la",        x104("uki_do"),   "uki_re",       "uki_fa",       "uki_sol"}},
      {28, B, "",     {"ta_do",         "ta_re",         "ta_fa",        x104("ta_sol"),        "ta_la",        "ta_i_do",        "ta_i_re",      "ta_i_fa",      "ta_i_sol"}},
      {29, A, "29 A", {"ko_do",         "ko_re",         "ko_fa",        x104("ko_sol"),        "ko_la",        "koi_do",         "koi_re",       "koi_fa",       "koi_sol"}},
      {29, B, "29 B", {"ney_do",        "ney_re",        "ney_fa",       x104("ney_sol"),       "ney_la",       "neyi_do",        "neyi_re",      "neyi_fa",      "neyi_sol"}},
      {30, A, "30 A", {x104("mey_do"),  "mey_re",        "mey_fa",       x104("mey_sol"),       "mey_la",       "meyi_do",        "meyi_re",      "meyi_fa",      "meyi_sol"}},
      {30, B, "30 B", {"kelmankalindo", "kelmankalinre", "kemankalinfa", x104("kelamkalinsol"), "kemankalinla", "kemanincedo",    "kemanincere",  "kemanincefa",  "kemanincesol"}},
      {31, A, "31 A", {"kelmankalindo", "kelmankalinre", "kemankalinfa", x104("kelamkalinsol"), "kemankalinla", "kemanincedo",    "kemanincere",  "kemanincefa",  "kemanincesol"}},
      {31, B, "31 B", {"kavakk_do",     "kavakk_re",     "kavakk_fa",    x104("kavakk_sol"),    "kavakk_la",    "kavaki_do",      "kavaki_re",    "kavaki_fa",    "kavaki_sol"}},
      {32, A, "",     {"udk_do",        "udk_re",        "udk_fa",       x104("udk_sol"),       "udk_la",       "udi_do",         "udi_re",       "udi_fa",       "udi_sol"}},
      {32, B, "",     {"mac_do",        "mac_re",        "mac_fa",       x104("mac_sol"),       "mac_la",       "maci_do",        "maci_re",      "maci_fa",      "maci_sol"}},
      {33, A, "",     {"e_do",          "e_re",          "e_fa",         x104("e_sol"),         "e_la",         "ei_do",          "ei_re",        "ei_fa",        "ei_sol"}},
      {33, B, "33 B", {"z_do",          "z_re",          "z_fa",         x104("z_sol"),         "z_la",         "zi_do",          "zi_re",        "zi_fa",        "zi_sol"}},
      {34, A, "",     {"kan_do",        "kan_re",        "kan_fa",       "kan_sol",             "kan_la",       "kani_do",        "kani_re",      "kani_fa",      "kani_sol"}},
      {34, B, "34 B", {"kelmankalindo", "kelmankalinre", "kemankalinfa", x104("kelamkalinsol"), "kemankalinla", "kemanincedo",    "kemanincere",  "kemanincefa",  "kemanincesol"}},
      {35, A, "35 A", {"kelmankalindo", "kelmankalinre", "kemankalinfa", x104("kelamkalinsol"), "kemankalinla", "kemanincedo",    "kemanincere",  "kemanincefa",  "kemanincesol"}},
      {35, B, "35 B", {"ney_do",        "ney_re",        "ney_fa",       x104("ney_sol"),       "ney_la",       "neyi_do",        "neyi_re",      "neyi_fa",      "neyi_sol"}},
      {36, A, "",     {"ab_do",         "ab_re",         "ab_fa",        x104("ab_sol"),        "ab_la",        "abi_do",         "abi_re",       "abi_fa",       "abi_sol"}},
      {36, B, "",     {"e_do",          "e_re",          "e_fa",         x104("e_sol"),         "e_la",         "ei_do",          "e_re",         "e_fa",         "e_sol"}},
      {37, A, "",     {"e_do",          "e_re",          "e_fa",         x104("e_sol"),         "e_la",         "ei_do",          "e_re",         "e_fa",         "e_sol"}},
      {37, B, "37 B", {"kavakk_do",     "kavakk_re",     "kavakk_fa",    x104("kavakk_sol"),    "kavakk_la",    "kavaki_do",      "kavaki_re",    "kavaki_fa",    "kavaki_sol"}},
      {38, A, "38 A", {"z_do",          "z_re",          "z_fa",         x104("z_sol"),         "z_la",         "zi_do",          "zi_re",        "zi_fa",        "zi_sol"}},
      {38, B, "38 B", {"ney_do",        "ney_re",        "ney_fa",       x104("ney_sol"),       "ney_la",       "neyi_do",        "neyi_re",      "neyi_fa",      "neyi_sol"}},

      {39, A, "",   {"aa_do",     "aa_re",    "aa_fa",   x104("aa_sol"),   "aa_la",   "aai_do",       "aai_re",       "aai_fa",       "aai_sol"}},
      {40, A, "",   {"ezl_do",    "ezl_re",   "ezl_fa",  x104("ezl_sol"),  "ezl_la",  "ezl_ince_do",  "ezl_ince_re",  "ezl_ince_fa",  "ezl_ince_sol"}},
      {41, A, "",   {"lens_do",   "lens_re",  "lens_fa", x104("lens_sol"), "lens_la", "lensi_do",     "lensi_re",     "lensi_fa",     "lensi_sol"}},
      {42, A, "42", {"zur_do",    "zur_re",   "zur_fa",  x104("zur_sol"),  "zur_la",  "zur_do",       "zur_re",       "zur_fa",       "zur_sol"}},
      {43, A, "43", {"dok_do",    "dok_re",   "dok_fa",  x104("dok_sol"),  "dok_la",  "dok_do",       "dok_re",       "dok_fa",       "dok_sol"}},
      {44, A, "",   {"kan_do",    "kan_re",   "kan_fa",  x104("kan_sol"),  "kan_la",  "kani_do",      "kani_re",      "kani_fa",      "kani_sol"}},
      {45, A, "",   {"d_do",      "d_re",     "d_fa",    x104("d_sol"),    "d_la",    "d_do",         "d_re",         "d_fa",         "d_sol"}},
      {46, A, "",   {"ss_do",     "ss_re",    "ss_fa",   x104("ss_sol"),   "ss_la",   "ss_do",        "ss_re",        "ss_fa",        "ss_sol"}},
      {47, A, "",   {"elz_do",    "elz_re",   "elz_fa",  x104("elz_sol"),  "elz_la",  "elzi_do",      "elzi_re",      "elzi_fa",      "elzi_sol"}},
      {48, A, "48", {"uh_do",     "uh_re",    "uh_fa",   x104("uh_sol"),   "uh_la",   "uhi_do",       "uhi_re",       "uhi_fa",       "uhi_sol"}},
      {49, A, "",   {"xo_do",     "xo_re",    "xo_fa",   x104("xo_sol"),   "xo_la",   "xoi_do",       "xoi_re",       "xoi_fa",       "xoi_sol"}},
      // The drum kit: hits of its own on every black key, raised like notes.
      {50, A, "50", {"dav_i_sol", "dav_sol",  "atako2",  x104("dav_son"),  "zillers", "dav_i_re",     "dav_i_fa",     "clap",         "gi_sol"},
       {{116, "50 la#"}}},
  };
  return table;
}
// clang-format on

[[noreturn]] void badTable(const std::string& why) {
  // Reached while the table is being built, so a misspelt set name ends the program at the table's
  // first use, with the name on stderr. Since this never returns, callers go on to use their
  // iterator after the check without another branch.
  std::fprintf(stderr, "velmo: black-key table: %s\n", why.c_str());
  std::abort();
}

// Every named list as the shared stop set the blocks hold; a list given as another's shares its names.
std::map<std::string_view, StopSet> stopSets() {
  // Keyed by views of the literal names, which outlive the map. The map itself is needed only
  // during building: the sets are shared pointers, and the blocks that hold them keep them alive.
  std::map<std::string_view, StopSet> sets;
  for (const StopList& list : stopLists()) {
    // Lists under a second name wait for the next pass, so they may stand before or after the list
    // they refer to.
    if (!list.sameAs.empty()) continue;
    // Copies the names into strings the set owns. The vector is const because many blocks share
    // it, and a change through one would reach them all.
    sets[list.name] =
        std::make_shared<const std::vector<std::string>>(list.samples.begin(), list.samples.end());
  }
  for (const StopList& list : stopLists()) {
    if (list.sameAs.empty()) continue;
    // A reference to another second name is found only if that one stands earlier in the list, as
    // this pass adds names in order. Pointing straight at the list with the samples works from any
    // position.
    auto same = sets.find(list.sameAs);
    if (same == sets.end()) badTable("stop set " + std::string(list.sameAs) + " is not listed");
    // Copies the pointer, not the names: "26 A", "30 B", "31 A", "34 B" and "35 A" end up on one
    // vector, so an edit to the samples of "26 A" changes what all five stop.
    sets[list.name] = same->second;
  }
  return sets;
}

StopSet stopSetNamed(const std::map<std::string_view, StopSet>& sets, std::string_view name) {
  // An empty name is a valid choice and gives a null set, meaning that nothing is stopped. It is
  // answered before the lookup, because a name that is missing from the map counts as a table
  // error.
  if (name.empty()) return nullptr;
  auto set = sets.find(name);
  if (set == sets.end()) badTable("no stop set " + std::string(name));
  return set->second;
}

}  // namespace

// Builds the table on the first call and returns the same one afterwards, so the player can ask
// for it every frame. The language makes the first call's initialisation happen once even with
// several threads. The reference stays valid until the program's static objects are destroyed, and
// the table is const, so callers cannot alter it.
const NoteTable& blackKeyTable() {
  static const NoteTable table = [] {
    // Built once for all rows, so that rows and keys naming the same set share it.
    const auto sets = stopSets();
    NoteTable t(1, 50);
    for (const Row& row : rows()) {
      // Rows outside, keys inside: 63 rows x 9 keys give 567 blocks, and voice 26 gets its nine A
      // blocks before its nine B blocks. The index into `cells` is unchecked, so kBlackKeys may
      // not grow past nine without the rows growing too.
      for (std::size_t k = 0; k < kBlackKeys.size(); ++k) {
        const int code = kBlackKeys[k];
        std::string_view stops = row.stops;
        // Voice 50 starts from "50" for every key; at code 116 this loop replaces it with "50
        // la#", and the other eight keys keep "50". An entry with an empty name would free its key
        // from stopping anything. With two entries for one code the last wins, and a code that is
        // not a black key is never matched.
        for (const auto& [ownCode, ownStops] : row.ownStops)
          if (ownCode == code) stops = ownStops;
        const Cell& cell = row.cells[k];
        // Joins a cell with its key, voice and stop set. Voice 17 at k = 5, do'#, becomes sample
        // `kli_do` with set "17" and rate 1.04, while its neighbour at k = 6 has `kli_re`, the
        // same shared set and 1.05. The sample name is copied into a string, but the set is passed
        // as a shared pointer.
        t.addBlock({code, row.voice, row.layer, std::string(cell.sample), stopSetNamed(sets, stops), true,
                    cell.rate});
      }
    }
    // The local map of sets ends here; the sets that blocks refer to live on through their
    // pointers.
    return t;
  }();
  return table;
}

}  // namespace velmo::keyboard

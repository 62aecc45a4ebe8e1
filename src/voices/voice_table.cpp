/*
 * Holds the fixed data of the fifty voice buttons and hands it out as a read-only view. Position
 * matters: a button finds its row by index, so the row of NO:n stands at n - 1. The number also
 * makes the kind name `b_ses_N`, by which the browser's grid creates the button, so renumbering a
 * row means changing the grid too. Voice ids follow the numbers except in two swaps, 3 with 42 and
 * 13 with 22. Pictures repeat across rows and cannot identify a voice.
 */
#include "voices/voice_table.hpp"

#include <iterator>

namespace velmo::voices {
namespace {

// The texts stand as the entries show them in every language. NO:19's style line read
// "Arabesk / Arabes99ue" in the old table, a typing slip: it reads "Arabesk / Arabesque" here.
constexpr VoiceRow kVoices[] = {
    {1, "KAVAL", "Halk / Folk", 1, "kavallo", 0},
    {2, "MEY", "Halk / Folk", 2, "meyyo", 0},
    {3, "YK ZURNA", "Turkish", 42, "zurro", 4},
    {4, "NEY", "Halk / Folk", 4, "neyyo", 0},
    {5, "E.BAGLAMA", "Arabesk / Arabesque", 5, "elektoo", 0},
    {6, "SAZ", "Turkish / Folk", 6, "sazzo", 0},
    {7, "KANUN", "TSM", 7, "kanun_tirreme", 0},
    {8, "KEMENCE", "Turkish / Folk", 8, "kemcello", 0},
    {9, "PIANO", "Grand Piano", 9, "pianoss", 0},
    {10, "UD", "THM / Arabic", 10, "uddo", 0},
    {11, "AKORDEON", "accordion", 11, "akerdnloo", 0},
    {12, "MACUN", "Digital Sound", 12, "macunsloo", 0},
    {13, "KANUN VIB", "Vibration", 22, "kanun_tirreme", 0},
    {14, "TAMBUR", "THM / Folk", 14, "tamburro", 0},
    {15, "YAYLI", "Orchestral Violins", 15, "kemcello", 0},
    {16, "ORGAN", "Arabic / Turkish", 16, "organno", 0},
    {17, "KLARNET", "Arabesk Clarinet", 17, "klarnetto", 1},
    {18, "VIOLIN", "Solo Violin", 18, "kemcello", 0},
    {19, "KAVAL WD", "Arabesk / Arabesque", 19, "ufleme_kavallo", 0},
    {20, "GRANI 1", "Halk / Folk", 20, "sazzo", 3},
    {21, "GUITAR", "Classic Guitar", 21, "gitarlo", 0},
    {22, "KEMANE", "THM / Folk", 13, "kemcello", 0},
    {23, "ABDAL SAZ", "Turkish / Folk", 23, "sazzo", 1},
    {24, "UD THM", "THM / Folk", 24, "uddo", 0},
    {25, "TR SAZ", "Turkish / Elektro", 25, "sazzo", 0},
    {26, "ARABESK 1", "Baglama / Yayli", 26, "sazzo", 3},
    {27, "TURKU 1", "Saz / Kaval", 27, "sazzo", 0},
    {28, "TSM 1", "Kanun / Tambur", 28, "kanun_tirreme", 0},
    {29, "THM 1", "Violin / Kaval", 29, "kemcello", 1},
    {30, "THM 2", "Violin / Mey", 30, "meyyo", 0},
    {31, "ARABESK 2", "Kaval / Yayli", 31, "kavallo", 0},
    {32, "ARABIC 1", "Ud / Macun", 32, "uddo", 0},
    {33, "HALAY", "Zurna / Yayli", 33, "zurro", 0},
    {34, "ARABIC 2", "Kanun / Yayli", 34, "kanun_tirreme", 0},
    {35, "THM 3", "Mey / Yayli", 35, "meyyo", 0},
    {36, "KUVEN SAZ", "Old Elektro", 36, "sazzo", 0},
    {37, "SAZ+KAVAL", "Elektro Saz + Kaval", 37, "sazzo", 0},
    {38, "UZUN HAVA", "Zurna / Folk", 38, "zurro", 0},
    {39, "GRANI SAZ2", "Distortion Elektro", 39, "sazzo", 0},
    {40, "4 TELLI", "Elektro Bagalama", 40, "sazzo", 2},
    {41, "E.SAZ 2", "Elektro Saz", 41, "sazzo", 0},
    {42, "ZURNA 2", "Halay Zurna", 3, "zurro", 0},
    {43, "ARAB YAYLI", "Arabesque Violins", 43, "yayli2lo", 2},
    {44, "KANUN 2", "Arabesque Kanun", 44, "kanun_tirreme", 0},
    {45, "4 TELLI 2", "Kolvane Style", 45, "sazzo", 0},
    {46, "BAGLAMA 2", "Arabesque Saz", 46, "sazzo", 0},
    {47, "YAYLI KISA", "Turkish / Arabic", 47, "yayli2lo", 0},
    {48, "VOCALS", "Koro Vocals", 48, "macunsloo", 0},
    {49, "E.SAZ", "Ankara Style", 49, "sazzo", 2},
    {50, "DRUM KITS", "Drum Kits", 50, "macunsloo", 0},
};
// A row added or dropped without changing `kVoiceCount` stops the build. Only the count is
// checked: two rows in the wrong order or with the same number would still compile.
static_assert(std::size(kVoices) == kVoiceCount);

}  // namespace

// The view points into a constant array that lives as long as the program, so callers may keep
// references to its rows, as `VoiceButton::entry()` does when it returns one.
std::span<const VoiceRow> voiceTable() {
  return kVoices;
}

}  // namespace velmo::voices

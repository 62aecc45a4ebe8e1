/*
 * Keeps the fixed data of the theme tiles and previews and looks it up. Tile rows are handed out
 * as a whole or searched by theme number, because those numbers have a gap; preview numbers have
 * none, so they index their table directly.
 */
#include "shop/theme_table.hpp"

namespace velmo::shop {
namespace {

using G = app::Globals;

// The order matters: a tile's registered row is its index here, so theme 7 is row 5 and theme 13
// is row 11. Columns stand 323 apart, from x 180 to 1795, in two lines at y 143 and 300. The
// `renk` values all differ, and the tiles rely on that to tell which theme is selected. Free rows
// have 0 as their last delay, since only the buttons of paid themes read it.
constexpr ThemeRow kThemes[] = {
    {1,
     180,
     143,
     &G::satinal_donustur3,
     11,
     3,
     6,
     4,
     {"BUZDAN KALP", "ICE HEART"},
     {"Soguk ama Zarif!", "Cold but Elegant!"}},
    {2,
     503,
     143,
     &G::satinal_donustur4,
     12,
     6,
     10,
     7,
     {"MUZIK BURADA!", "MUSIC IS HERE!"},
     {"Muzik ile hayat!", "Life with music!"}},
    {3,
     826,
     143,
     &G::satinal_donustur5,
     10,
     9,
     13,
     10,
     {"SOFT GRI", "SOFT GRAY"},
     {"Modern ve sanatsal!", "Modern and artistic"}},
    {4,
     180,
     300,
     &G::satinal_donustur,
     8,
     12,
     16,
     12,
     {"SAKURA VE DENiZ", "SAKURA AND THE SEA"},
     {"Birbirlerine asiklar sanki!", "As if they were in love!"}},
    {5,
     503,
     300,
     &G::satinal_donustur2,
     9,
     15,
     19,
     15,
     {"iPEK KOKUSU", "SILK SCENT"},
     {"ipeksi bir dokunus!", "A silky touch!", "A silky touch"}},
    {7,
     826,
     300,
     nullptr,
     1,
     21,
     25,
     0,
     {"SHINE RED!", "SHINE RED!"},
     {"VELMO'un orjinal temasi!", "VELMO's original theme!"}},
    {8,
     1149,
     143,
     nullptr,
     2,
     24,
     28,
     0,
     {"OMVA'S SOUL", "OMVA'S SOUL"},
     {"VELMO'un yeni yuzu!", "The new face of VELMO!"}},
    {9,
     1472,
     143,
     nullptr,
     6,
     27,
     31,
     0,
     {"SAF BEYAZ", "PURE WHITE"},
     {"Saf ve zarif bir huzur!", "Pure and elegant peace!"}},
    {10,
     1795,
     143,
     nullptr,
     5,
     30,
     34,
     0,
     {"SAKURA", "SAKURA"},
     {"Zarafet, guzellik ve gecicilik", "Elegance, beauty and transience"}},
    {11,
     1149,
     300,
     nullptr,
     3,
     33,
     37,
     0,
     {"LAVANDER", "LAVANDER"},
     {"Mor tonlar ve buyuleyici koku!", "Purple tones and a captivating scent!"}},
    {12,
     1472,
     300,
     nullptr,
     4,
     36,
     40,
     0,
     {"MUZIK ATESI", "MUSIC FIRE"},
     {"ilham verici ve tutku dolu!", "inspiring and passionate!"}},
    {13,
     1795,
     300,
     nullptr,
     7,
     39,
     43,
     0,
     {"SU YESILI", "WATER GREEN"},
     {"Doganin huzur verici rengi!", "The peaceful color of nature!"}},
};

// The previews' own texts; two slips of the tiles' first wording are mended here ("Nuzik", "! !").
constexpr PreviewRow kPreviews[] = {
    {1, 4, {"BUZDAN KALP", "ICE HEART"}, {"Soguk ama zarif!", "Cold but elegant!"}},
    {2, 7, {"MUZIK BURDA!", "MUSIC IS HERE!"}, {"Muzik ile hayat!", "Life with music!"}},
    {3, 10, {"SOFT GRI", "SOFT GRAY"}, {"Modern ve sanatsal!", "Modern and artistic!"}},
    {4, 12, {"SAKURA VE DENIZ", "SAKURA AND THE SEA"}, {"Asiklar gibi!", "As if lovers!"}},
    {5, 15, {"iPEK KOKUSU", "SILK SCENT"}, {"ipeksi dokunus!", "A silky touch!"}},
};

}  // namespace

// The span refers to static data, so it and pointers into it stay valid for the whole run.
std::span<const ThemeRow> themeRows() {
  return kThemes;
}

// Compares numbers instead of indexing, because after 5 the two part: theme 7 sits at index 5.
const ThemeRow* themeRow(int number) {
  for (const ThemeRow& r : kThemes)
    if (r.number == number) return &r;
  return nullptr;
}

// The caller must keep to 1..5. The number becomes index 0..4 with no check, and there is no null
// result as in themeRow.
const PreviewRow& previewRow(int number) {
  return kPreviews[number - 1];
}

}  // namespace velmo::shop

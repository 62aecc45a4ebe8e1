/*
 * A fixed table ties each song's number to its rooms, first-visit flag, title picture and chart
 * file. Callers take the whole table as a span or look up one row by room name or number. Both
 * lookups hand out pointers into the constant table, so a result stays valid for the whole run and
 * nobody frees it.
 */
#include "songgame/song_table.hpp"

namespace velmo::songgame {
namespace {

using G = app::Globals;

// The number in visitKey is one above that of the row's flag, and the flag's number need not match
// the song's: song 1 has aaders_x4 with Score5.
constexpr SongRow kSongs[] = {
    {1, "oda_dombira", "ders8_dombra", "puanlama_dom", &G::aaders_x4, "Score5", "log_dombra",
     "01_dombra.song"},
    {2, "oda_fidayda", "ders3_fidayda", "puanlama_fidayda", &G::aaders_x5, "Score6", "", "02_fidayda.song"},
    {3, "oda_cokertme", "ders6_cokertme", "puanlama_cokertme", &G::aaders_x3, "Score4", "log_cokertme",
     "03_cokertme.song"},
    {4, "oda_yazmalim", "ders10_alyazmalim", "puanlama_alyazmalim", &G::aaders_x2, "Score3", "log_alyazma",
     "04_al_yazmalim.song"},
    {5, "oda_adanali", "ders4_adanali", "puanlama_adanali", &G::aaders_x1, "Score2", "log_adanaxx",
     "05_adanali.song"},
    {6, "oda_kasap", "ders1_kasap_havasi", "puanlama_kasap", &G::aaders_x6, "Score7", "log_kasap",
     "06_kasap_havasi.song"},
    {7, "oda_misket", "ders5_misket", "puanlama_misket", &G::aaders_x7, "Score8", "log_misket",
     "07_misket.song"},
    {8, "oda_odam", "ders2_odam_kirec_tutmuyor", "puanlama_odam", &G::aaders_x8, "Score9", "log_odam_kirec",
     "08_odam_kirec_tutmuyor.song"},
    {9, "oda_aysin", "ders7_senbiraysin", "puanlama_aysin", &G::aaders_x9, "Score10", "log_sen_bir",
     "09_sen_bir_aysin.song"},
    {10, "oda_sivas", "ders9_sivasin_yollarina", "puanlama_sivas", &G::aaders_x10, "Score11", "log_sivasin",
     "10_sivasin_yollarina.song"},
    {11, "oda_kadife", "ders_bonus1_kafifeden_kesesi", "puanlama_kadife", &G::aaders_x11, "Score12",
     "log_kadife", "11_kadifeden_kesesi.song"},
    {12, "oda_yuksek", "ders_bonus2_yuksek_yuksek", "puanlama_yuksek", &G::aaders_x12, "Score13",
     "log_yuksek", "12_yuksek_yuksek.song"},
};

}  // namespace

std::span<const SongRow> songRows() {
  return kSongs;
}

const SongRow* songByRoom(std::string_view room) {
  for (const SongRow& s : kSongs)
    if (room == s.room) return &s;
  return nullptr;
}

// The number arrives as a double and must match exactly: 3 finds oda_cokertme, 3.5 finds no row
// and yields null.
const SongRow* songByNumber(double oda) {
  for (const SongRow& s : kSongs)
    if (oda == s.oda) return &s;
  return nullptr;
}

}  // namespace velmo::songgame

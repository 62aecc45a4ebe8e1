/*
 * Keeps the fixed per-song result data and turns a score into a tier and a tier into its look. A
 * caller finds the song's row by number, passes it with the score to rate, and hands the tier to
 * tierLook. Nothing here changes at run time; the best scores and replay flags live in the globals
 * that the rows point to.
 */
#include "songgame/result_table.hpp"

namespace velmo::songgame {
namespace {

using G = app::Globals;

// The three thresholds must rise within a row, because rate lets the last test that holds win.
// Object registration uses a row's position as its index, so song n stays at n - 1.
constexpr ResultRow kRows[] = {
    {1, 250, 320, 350, "yuksek1.ini", &G::hs_dombira, "dombira_hs", "w_dombira", &G::dddd, "dombira_hs_home",
     "liste_resim_dom", 1, 15, "o_k_dom"},
    {2, 250, 396, 436, "yuksek2.ini", &G::hs_fidayda, "fidayda_hs", "w_fidayda", &G::ffff, "fidayda_hs_home",
     "liste_resim_fidayda", 1, 15, "o_k_fid"},
    {3, 206, 306, 346, "yuksek3.ini", &G::hs_cokertme, "cokertme_hs", "w_cokertme", &G::cccc,
     "cokertme_hs_home", "liste_resim_cokertme", -1, 16, "o_k_cok"},
    {4, 296, 446, 496, "yuksek4.ini", &G::hs_alyaz, "alyazmalim_hs", "w_alyazmalim", &G::alalal,
     "alyazmalim_hs_home", "liste_resim_alyaz", -1, 16, "o_k_al"},
    {5, 150, 236, 276, "yuksek5.ini", &G::hs_adanaliyim, "adanali_hs", "w_adanali", &G::adadad,
     "adanali_hs_home", "liste_resim_ada", -1, 16, "o_k_ada"},
    {6, 106, 206, 246, "yuksek6.ini", &G::hs_kasap, "kasap_hs", "w_kasap", &G::kkkkk, "kasap_hs_home",
     "liste_resim_kasap", -1, 16, "o_k_kasap"},
    {7, 116, 216, 256, "yuksek7.ini", &G::hs_mis, "misket_hs", "w_misket", &G::mmmm, "misket_hs_home",
     "liste_resim_misket", -1, 16, "o_k_misket"},
    {8, 216, 306, 346, "yuksek8.ini", &G::hs_odam, "odam_hs", "w_odam", &G::oooo, "odam_hs_home",
     "liste_resim_odam", -1, 16, "o_k_odam"},
    {9, 336, 436, 476, "yuksek9.ini", &G::hs_aysin, "aysin_hs", "w_aysin", &G::ayayay, "aysin_hs_home",
     "liste_resim_aysin", -1, 16, "o_k_aysin"},
    {10, 136, 206, 246, "yuksek10.ini", &G::hs_sivas, "sivas_hs", "w_sivas", &G::ssss, "sivas_hs_home",
     "liste_resim_sivas", -1, 16, "o_k_sivas"},
    {11, 156, 256, 296, "yuksek11.ini", &G::hs_kadife, "kadife_hs", "w_kadife", &G::kakaka, "kadife_hs_home",
     "liste_resim_kadife", -1, 16, "o_k_kadife"},
    {12, 156, 266, 296, "yuksek12.ini", &G::hs_yuksek, "yuksek_hs", "w_yuksek", &G::yyyy, "yuksek_hs_home",
     "liste_resim_yuksek", -1, 16, "o_k_yuksek"},
};

// Red goes in the low byte: bgr(255, 160, 64) gives 4235519. Each part must be 0 to 255, or it
// spills into the next.
constexpr int bgr(int r, int g, int b) {
  return r | (g << 8) | (b << 16);
}

// Indexed by Tier, so the order has to match the enum.
constexpr TierLook kLooks[] = {
    {"vasat", "vasato", "vasat", bgr(255, 0, 0), bgr(255, 0, 0)},
    {"guzel", "guzelo", "guzel2", bgr(255, 160, 64), bgr(255, 160, 64)},
    // A light olive: the darker (128, 128, 0) sinks into the dark cards it is drawn on.
    {"harika", "hariko", "harika2", bgr(255, 255, 0), bgr(190, 190, 60)},
    {"efsane", "efso", "efsane2", bgr(0, 128, 0), bgr(0, 128, 0)},
};

}  // namespace

std::span<const ResultRow> resultRows() {
  return kRows;
}

const ResultRow& resultRow(double oda) {
  for (const ResultRow& r : kRows)
    if (r.oda == oda) return r;
  return kRows[0];
}

// For song 1 (250, 320, 350), a score of 250 is Average, 251 Good, 321 Great and 351 Legend.
Tier rate(const ResultRow& song, double s) {
  Tier t = Tier::Average;
  if (s > song.good) t = Tier::Good;
  if (s > song.great) t = Tier::Great;
  if (s > song.legend) t = Tier::Legend;
  return t;
}

const TierLook& tierLook(Tier tier) {
  return kLooks[static_cast<int>(tier)];
}

}  // namespace velmo::songgame

/*
 * Gives the members of Globals names that can be looked up at run time. A constant table pairs
 * each name with a pointer to member, held in a variant because one member is a sound handle and
 * the others are doubles. getGlobal and setGlobal both find the row through findGlobal, then
 * branch on the variant's type and apply the pointer to the Globals object they were passed, so
 * the table itself holds no values. Callers deal in doubles throughout, and toHandle guards the
 * one conversion that could lose information.
 */
#include "app/globals.hpp"

#include <cmath>
#include <iterator>

namespace velmo::app {
namespace {

// The name is spelled once, so a row's name and its member cannot drift apart.
// clang-format off
#define VELMO_GLOBAL(field) GlobalField{#field, &Globals::field}
// clang-format on

constexpr GlobalField kFields[] = {
    // Keyboard and voices
    VELMO_GLOBAL(nota),
    VELMO_GLOBAL(yanki),
    VELMO_GLOBAL(siyahlar),
    VELMO_GLOBAL(ses),
    VELMO_GLOBAL(sesbank),
    VELMO_GLOBAL(kay_yazi),
    // Favourite slots and assignment
    VELMO_GLOBAL(aktifet),
    VELMO_GLOBAL(aktifet2),
    VELMO_GLOBAL(aktifet3),
    VELMO_GLOBAL(aktifet4),
    VELMO_GLOBAL(aktifet5),
    VELMO_GLOBAL(aktifet6),
    VELMO_GLOBAL(aktifet7),
    VELMO_GLOBAL(aktifet8),
    VELMO_GLOBAL(aktifet9),
    VELMO_GLOBAL(sabitle),
    VELMO_GLOBAL(ritimsayi),
    VELMO_GLOBAL(dpadsil_mavi),
    VELMO_GLOBAL(dpadsil_pembe),
    // Shell: language, theme, vibration, menu, tour
    VELMO_GLOBAL(dil),
    VELMO_GLOBAL(renk),
    VELMO_GLOBAL(titres),
    VELMO_GLOBAL(kapatbunu),
    VELMO_GLOBAL(yok),
    VELMO_GLOBAL(sayfa),
    VELMO_GLOBAL(kararti_ac),
    VELMO_GLOBAL(ucal),
    // Shell: nickname titles
    VELMO_GLOBAL(isim),
    VELMO_GLOBAL(ulke),
    VELMO_GLOBAL(ulkelerim),
    // Shell: one-time notices and visit rewards
    VELMO_GLOBAL(bitti),
    VELMO_GLOBAL(gunc_bitti4b),
    VELMO_GLOBAL(wgunc_bitti4b),
    VELMO_GLOBAL(parlatreklam),
    VELMO_GLOBAL(qorvit_logo_kazan),
    VELMO_GLOBAL(insta_logo_kazan),
    // Rhythm section
    VELMO_GLOBAL(abank),
    VELMO_GLOBAL(kapkap),
    VELMO_GLOBAL(drv),
    VELMO_GLOBAL(atak),
    VELMO_GLOBAL(varvar),
    VELMO_GLOBAL(hizlanti),
    VELMO_GLOBAL(arka_teker),
    VELMO_GLOBAL(arka_teker_ef),
    VELMO_GLOBAL(ritim_hizim),
    VELMO_GLOBAL(halka_goster),
    VELMO_GLOBAL(ses_lamba_sayisi),
    VELMO_GLOBAL(ritim_lamba_sayisi),
    // Ad unlock groups
    VELMO_GLOBAL(reklam_1),
    VELMO_GLOBAL(reklam_2),
    VELMO_GLOBAL(reklam_3),
    VELMO_GLOBAL(reklam_4),
    VELMO_GLOBAL(reklam_5),
    VELMO_GLOBAL(reklam_6),
    VELMO_GLOBAL(reklam_7),
    VELMO_GLOBAL(reklam_8),
    VELMO_GLOBAL(reklam_9),
    VELMO_GLOBAL(reklam_10),
    VELMO_GLOBAL(reklam_11),
    // Song run
    VELMO_GLOBAL(oda),
    VELMO_GLOBAL(ak),
    VELMO_GLOBAL(skor),
    VELMO_GLOBAL(sol),
    VELMO_GLOBAL(buyut),
    VELMO_GLOBAL(kucul),
    VELMO_GLOBAL(combox),
    VELMO_GLOBAL(skorcombo),
    VELMO_GLOBAL(fikom),
    VELMO_GLOBAL(fidaykombo),
    VELMO_GLOBAL(zorluk),
    VELMO_GLOBAL(zorpuan),
    VELMO_GLOBAL(yokol),
    VELMO_GLOBAL(degis),
    // First-visit flags
    VELMO_GLOBAL(aaders_x1),
    VELMO_GLOBAL(aaders_x2),
    VELMO_GLOBAL(aaders_x3),
    VELMO_GLOBAL(aaders_x4),
    VELMO_GLOBAL(aaders_x5),
    VELMO_GLOBAL(aaders_x6),
    VELMO_GLOBAL(aaders_x7),
    VELMO_GLOBAL(aaders_x8),
    VELMO_GLOBAL(aaders_x9),
    VELMO_GLOBAL(aaders_x10),
    VELMO_GLOBAL(aaders_x11),
    VELMO_GLOBAL(aaders_x12),
    // Results
    VELMO_GLOBAL(muc),
    VELMO_GLOBAL(hs_dombira),
    VELMO_GLOBAL(hs_fidayda),
    VELMO_GLOBAL(hs_cokertme),
    VELMO_GLOBAL(hs_alyaz),
    VELMO_GLOBAL(hs_adanaliyim),
    VELMO_GLOBAL(hs_kasap),
    VELMO_GLOBAL(hs_mis),
    VELMO_GLOBAL(hs_odam),
    VELMO_GLOBAL(hs_aysin),
    VELMO_GLOBAL(hs_sivas),
    VELMO_GLOBAL(hs_kadife),
    VELMO_GLOBAL(hs_yuksek),
    // Replay flags
    VELMO_GLOBAL(dddd),
    VELMO_GLOBAL(ffff),
    VELMO_GLOBAL(cccc),
    VELMO_GLOBAL(alalal),
    VELMO_GLOBAL(adadad),
    VELMO_GLOBAL(kkkkk),
    VELMO_GLOBAL(mmmm),
    VELMO_GLOBAL(oooo),
    VELMO_GLOBAL(ayayay),
    VELMO_GLOBAL(ssss),
    VELMO_GLOBAL(kakaka),
    VELMO_GLOBAL(yyyy),
    // Song list
    VELMO_GLOBAL(tani),
    VELMO_GLOBAL(xadanali),
    VELMO_GLOBAL(xalyazmalim),
    VELMO_GLOBAL(xcokertme),
    VELMO_GLOBAL(xdombira),
    VELMO_GLOBAL(xfidayda),
    VELMO_GLOBAL(xkasap),
    VELMO_GLOBAL(xmisket),
    VELMO_GLOBAL(xodam),
    VELMO_GLOBAL(xsen),
    VELMO_GLOBAL(xyoll),
    VELMO_GLOBAL(xkadife),
    VELMO_GLOBAL(xyuksek),
    // Achievements
    VELMO_GLOBAL(doom),
    VELMO_GLOBAL(alyazm),
    VELMO_GLOBAL(kasa),
    VELMO_GLOBAL(fiday),
    VELMO_GLOBAL(xxsen),
    VELMO_GLOBAL(kirec),
    VELMO_GLOBAL(mis),
    VELMO_GLOBAL(rank),
    VELMO_GLOBAL(efsaneyim),
    VELMO_GLOBAL(efsaneyimkapat),
    VELMO_GLOBAL(fanorg),
    VELMO_GLOBAL(fanorgkapat),
    VELMO_GLOBAL(d1),
    VELMO_GLOBAL(basarim_geri),
    // Player level
    VELMO_GLOBAL(levelt),
    VELMO_GLOBAL(atlat),
    // Song-game tutorial
    VELMO_GLOBAL(acco),
    VELMO_GLOBAL(kappa),
    // Points and ownership
    VELMO_GLOBAL(vpara),
    VELMO_GLOBAL(hediye_ikon),
    VELMO_GLOBAL(izledipuan),
    VELMO_GLOBAL(satinal_donustur),
    VELMO_GLOBAL(satinal_donustur2),
    VELMO_GLOBAL(satinal_donustur3),
    VELMO_GLOBAL(satinal_donustur4),
    VELMO_GLOBAL(satinal_donustur5),
    VELMO_GLOBAL(satinal_donustur_ritim_1),
    VELMO_GLOBAL(satinal_donustur_ritim_2),
    VELMO_GLOBAL(satinal_donustur_ritim_3),
    VELMO_GLOBAL(satinal_donustur_ritim_4),
    VELMO_GLOBAL(satinal_donustur_ritim_5),
    VELMO_GLOBAL(satinal_donustur_ritim_x1),
    VELMO_GLOBAL(satinal_donustur_ritim_x2),
    VELMO_GLOBAL(satinal_donustur_ritim_x3),
    VELMO_GLOBAL(satinal_donustur_ritim_x4),
    VELMO_GLOBAL(satinal_donustur_ritim_x5),
    VELMO_GLOBAL(satinal_donustur_ritim_x6),
    VELMO_GLOBAL(satinal_donustur_ritim_x9),
    VELMO_GLOBAL(satinal_donustur_ritim_x10),
    VELMO_GLOBAL(satinal_donustur_ritim_x11),
    VELMO_GLOBAL(satinal_donustur_ritim_x13),
    VELMO_GLOBAL(satinal_donustur_ritim_x14),
    VELMO_GLOBAL(satinal_donustur_ritim_x16),
    VELMO_GLOBAL(satinal_donustur_ritim_x17),
    VELMO_GLOBAL(satinal_donustur_ritim_x18),
    VELMO_GLOBAL(satinal_donustur_ritim_x19),
    VELMO_GLOBAL(v_arabesk_set),
    VELMO_GLOBAL(v_halaylar_set),
    VELMO_GLOBAL(v_oyunhavasi_set),
};

#undef VELMO_GLOBAL

// Every field is 8 bytes and there is no padding, so a field missing from the table shows as a size
// mismatch here (a field listed twice is caught by the name test).
static_assert(sizeof(double) == sizeof(audio::SoundHandle));
// With both member types the same size, the left side is the number of fields times that size.
// Adding a double to the struct without a row makes the left side one double larger, and the build
// stops here. Only the totals are compared, so the order of the rows is not checked.
static_assert(sizeof(Globals) == std::size(kFields) * sizeof(double),
              "every field of Globals needs its row in kFields");

// Handles beyond 2^53 would not survive the trip through a double.
constexpr double kLargestExactHandle = 9007199254740992.0;

// Writes `out` only on success, so a refused value leaves the caller's handle as it was. For
// example 7 is stored as 7, while 2.5 fails because its floor is 2, and -1 fails the range test.
// The limit itself, 2^53, is still accepted.
bool toHandle(double value, audio::SoundHandle& out) {
  // The finite test turns away NaN, which would slip through both range comparisons because they
  // are false for it. All the tests must come before the cast, since converting a negative or too
  // large double to an integer type is undefined.
  if (!std::isfinite(value) || value < 0 || value > kLargestExactHandle || std::floor(value) != value) {
    return false;
  }
  out = static_cast<audio::SoundHandle>(value);
  return true;
}

}  // namespace

// The span views the constant table, which lasts for the whole run, so callers may keep it and
// must not free anything.
std::span<const GlobalField> globalFields() {
  return kFields;
}

// Scans the table from the top and compares whole names, case included, so "Dil" does not find
// `dil`. The result points into the table and stays valid; it is null for an unknown name, which
// both accessors below test before using it.
const GlobalField* findGlobal(std::string_view name) {
  for (const GlobalField& field : kFields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

// `out` is left untouched when the name is unknown, so a caller must check the result before using
// it.
bool getGlobal(const Globals& globals, std::string_view name, double& out) {
  const GlobalField* field = findGlobal(name);
  if (field == nullptr) return false;
  if (const auto* real = std::get_if<double Globals::*>(&field->member)) {
    out = globals.*(*real);
  } else {
    // The variant has just two alternatives, so once get_if has ruled out the double, std::get
    // finds the handle member and cannot throw.
    out = static_cast<double>(globals.*std::get<audio::SoundHandle Globals::*>(field->member));
  }
  return true;
}

// Doubles are stored exactly as given, with no check against the ranges noted beside the fields:
// setting `dil` to 7 succeeds, and byLanguage then reads it as English. Only the handle member can
// refuse a value.
bool setGlobal(Globals& globals, std::string_view name, double value) {
  const GlobalField* field = findGlobal(name);
  if (field == nullptr) return false;
  if (const auto* real = std::get_if<double Globals::*>(&field->member)) {
    globals.*(*real) = value;
    return true;
  }
  // The member is passed by reference as the output, so toHandle writes straight into Globals.
  // Setting `yanki` to 2.5 returns false and keeps the previous handle.
  return toHandle(value, globals.*std::get<audio::SoundHandle Globals::*>(field->member));
}

}  // namespace velmo::app

/*
 * Answers questions about titles from one constant array in which a row's position is the title's
 * id. Ids come in as doubles, and the lookups check them before one becomes an index. The country
 * range and the exception for title 34 are tested against id constants from the header, so moving
 * a row means changing those as well.
 */
#include "shell/title_table.hpp"

#include <array>
#include <cmath>

namespace velmo::shell {
namespace {

using enum TitleStart;

// Letters run A..Z without Q: id 16 is R and id 20 is V.
constexpr std::array<Title, kTitleCount> kTitles = {{
    {"aa", "A", "Az", Shown, false},
    {"bbc", "B", "Bz", Shown, false},
    {"cc_new", "C", "Cz", Never, false},
    {"dd", "D", "Dz", Earned, false},
    {"ee", "E", "Ez", Earned, false},
    {"ff", "F", "Fz", Shown, false},
    {"gg", "G", "Gz", Earned, false},
    {"hh", "H", "Hz", Earned, false},
    {"ii", "I", "Iz", Earned, false},
    {"jj", "J", "Jz", Earned, false},
    {"kk", "K", "Kz", Earned, false},
    {"ll", "L", "Lz", Earned, false},
    {"mm", "M", "Mz", Earned, false},
    {"nn", "N", "Nz", Earned, false},
    {"oo", "O", "Oz", Earned, false},
    {"pp", "P", "Pz", Earned, false},
    {"rr", "R", "Rz", Earned, false},
    {"ss_new", "S", "Sz", Never, false},
    {"tt", "T", "Tz", Earned, false},
    {"uu", "U", "Uz", Earned, false},
    {"vv", "V", "Vz", Earned, false},
    {"ww", "W", "W", Never, false},
    {"xx_new", "X", "Xz", Never, false},
    {"yy", "Y", "Yz", Earned, false},
    {"zz", "Z", "Z", Shown, true},
    {"o_tr_2", "tr_tr", "tr_tr", Shown, true},
    {"o_cezayir_2", "cezayir", "cezayir", Shown, true},
    {"o_endonezya_2", "endonesya", "endonesya", Shown, true},
    {"o_hindistan_2", "hindistam", "hindistam", Shown, true},
    {"o_fas_2", "fas", "fas", Shown, true},
    {"o_azerbaycan_2", "azer", "azer", Shown, true},
    {"o_en_hzili", "enhizli_tr", "en_hizli_ing", Earned, false},
    {"o_fazla_iyim", "fazla_iyim_tr", "fazla_iyim_ing", Earned, false},
    {"o_org_ustasi", "org_ustasi_tr", "org_ustasi_ing", Earned, false},
    {"o_tamam_gorev", "gorev_tamam_tr", "gorev_tamam_ing", Earned, false},
}};

}  // namespace

std::span<const Title> titles() {
  return kTitles;
}

std::optional<int> titleIndex(double id) {
  // The range test is negated so that NaN, which fails both comparisons, is refused too. The cast
  // below then sees only whole numbers: 34 passes, while 35, -1 and 2.5 give nothing.
  if (!(id >= 0 && id < kTitleCount) || std::floor(id) != id) return std::nullopt;
  return static_cast<int>(id);
}

double savedTitleOrFirst(double id) {
  return titleIndex(id) ? id : 0;
}

bool isCountryTitle(double id) {
  return id >= kFirstCountry && id <= kLastCountry;
}

std::optional<std::string_view> platePicture(double id, double dil, bool keyboardPlate) {
  auto index = titleIndex(id);
  if (!index) return std::nullopt;
  // Title 34 leaves the table here: with `dil` 0 a nameplate gets `son_tr`, while the
  // keyboard-screen plate goes on to its row and gets `gorev_tamam_tr`.
  if (*index == kMissionComplete && !keyboardPlate) return app::byLanguage(dil, "son_tr", "son_ing");
  return byLanguage(kTitles[static_cast<std::size_t>(*index)], dil);
}

}  // namespace velmo::shell

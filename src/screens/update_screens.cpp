#include "screens/update_screens.hpp"

#include "screens/placement.hpp"

namespace velmo::screens {
namespace {

// The news: the back and vote buttons slide 300 and 150 px in from the left edge; the notice panel and
// its show-me button 280 px in from the right edge (the panel made first: the show-me button goes with
// it); the two-step notice unfolds about its middle; the promos and the answers along the bottom.
constexpr Spot kUpdateNews[] = {
    {"o_guncelleme_yeni_arka", 0, 0},
    {"yeni_gun_geri", 16 - 15 * 20, 16},
    {"oyla_gun_o", 16 - 15 * 10, 70},
    {"aylik_arka", 150, 70},
    {"guncel_sonuc", 524 + 20 * 14, 70},
    {"o_goster_bana", 564 + 20 * 14, 232},
    {"o_mer_0", 400, 310},
    {"o_uyari_m_1", 400, 366},
    {"org_satin_al", 16, 392},
    {"parlat_reklam", 250, 392},
    {"hayir_snra", 552, 414},
    {"o_hayir_sagol", 672, 414},
    {"bolumacilis", 0, 0},
};

// Help: the maker's pages in two rows of three, the credit under them, the way back at the bottom.
constexpr double kColumn[] = {60, 290, 520}, kFirstRow = 120, kSecondRow = 196;
constexpr Spot kHelp[] = {
    {"o_yardim_arka", 0, 0},
    {"webe", kColumn[0], kFirstRow},
    {"faceye", kColumn[1], kFirstRow},
    {"o_gizlilik", kColumn[2], kFirstRow},
    {"o_youtb", kColumn[0], kSecondRow},
    {"o_hepsi", kColumn[1], kSecondRow},
    {"o_katil", kColumn[2], kSecondRow},
    {"o_gelistirici", 400, 316},
    {"hayir_snra", 343, 410},
};

}  // namespace

void layOutUpdateScreens(core::ScreenRegistry& screens) {
  place(screens, "yeni_guncel_odasi", kUpdateNews);
  place(screens, "yardim_alani", kHelp);
}

}  // namespace velmo::screens

#include "screens/start_screens.hpp"

#include "screens/placement.hpp"

namespace velmo::screens {
namespace {

constexpr Spot kLoadingScreen[] = {
    {"loadin_room0", 400, 440},
    {"o_nokta", 90, 470},
    {"o_nokta", 250, 490},
    {"o_nokta", 560, 480},
    {"o_nokta", 720, 470},
    {"agagi_git", 200, -60},
    {"agagi_git", 610, -140},
    {"o_bulut2", 700, 70},
    {"enyuk", 640, 300},
    {"o_velmo_balonlar", 110, 190},
    {"o_velmo_balonlar", 690, 190},
    {"o_wel_efek", 60, 210},
    {"o_wel", 820, 210},
    // The start-up nameplate comes in from the right, lingers in the middle while it slows down and
    // leaves to the left as the welcome banner hands over.
    {"AD_1", 900, 330},
};

// The cascade's app logo is made 220 px left of the fourth box, at its height: so the fourth box stands
// at the right of a row of its own, the emblem at its left and the logo between them, and the other
// three boxes in a row above. Nothing of the splash stands over a box or the logo.
constexpr double kTileY = 110, kLogoRowY = 285;
constexpr Spot kLogoScreen[] = {
    {"o_pempelik", 400, 240},
    {"xo_kare_1", 240, kTileY},
    {"xo_kare_2", 400, kTileY},
    {"xo_kare_3", 560, kTileY},
    {"xo_kare_4", 710, kLogoRowY},
    {"o_2024", 490, 352},
    {"o_10_yil", 720, 60},
    {"o_10_yil_yazi", 720, 112},
    {"o_nota", 400, 430},
    {"o_ix1", 96, 40},
    {"o_ix2", 150, 160},
    {"o_ix3", 330, 200},
    {"o_ix4", 640, 190},
    {"o_ix5", 620, 40},
    {"o_ix6", 300, 380},
    {"o_ix7", 60, 420},
    {"o_ix8", 400, 22},
    {"o_ix9", 760, 380},
    {"o_ix10", 600, 400},
    {"o_qorvit_kucuk_logo", 730, 458},
    {"o_pembeliks", 150, kLogoRowY},
    {"o_velmo_logo_renkler", 150, kLogoRowY},
    {"o_parlak_efek", 300, 215},
    {"karartim_2", 0, 0},
};

}  // namespace

void layOutStartScreens(core::ScreenRegistry& screens) {
  place(screens, "room0", kLoadingScreen);
  screens.place("acilis", "gecme_kodu", 0, 0);
  place(screens, "ilk_sahne", kLogoScreen);
}

}  // namespace velmo::screens

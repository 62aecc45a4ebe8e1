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

// The cascade's four boxes stand so that the app logo, made 220 px left of the fourth box, lands
// in the middle of the row, in front of them.
constexpr double kBoxY = 160;
constexpr Spot kLogoScreen[] = {
    {"o_pempelik", 400, 240},     {"xo_kare_1", 180, kBoxY},
    {"xo_kare_2", 326.67, kBoxY}, {"xo_kare_3", 473.33, kBoxY},
    {"xo_kare_4", 620, kBoxY},    {"o_2024", 400, 252},
    {"o_10_yil", 704, 64},        {"o_10_yil_yazi", 704, 116},
    {"o_nota", 400, 46},          {"o_ix1", 172, 82},
    {"o_ix2", 262, 228},          {"o_ix3", 338, 96},
    {"o_ix4", 456, 236},          {"o_ix5", 536, 92},
    {"o_ix6", 628, 232},          {"o_ix7", 96, 190},
    {"o_ix8", 400, 160},          {"o_ix9", 708, 176},
    {"o_ix10", 560, 300},         {"o_qorvit_kucuk_logo", 730, 458},
    {"o_pembeliks", 400, 360},    {"o_velmo_logo_renkler", 400, 360},
    {"o_parlak_efek", 250, 176},  {"karartim_2", 0, 0},
};

}  // namespace

void layOutStartScreens(core::ScreenRegistry& screens) {
  place(screens, "room0", kLoadingScreen);
  screens.place("acilis", "gecme_kodu", 0, 0);
  place(screens, "ilk_sahne", kLogoScreen);
}

}  // namespace velmo::screens

#include "app/shell_screens.hpp"

#include <string>

#include "shell/title_table.hpp"

namespace velmo::app {
namespace {

struct Spot {
  const char* kind;
  double x, y;
};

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

constexpr Spot kNameChangeLoading[] = {
    {"o_kararti", 0, 0},         {"o_efe_1", 400, 200},       {"o_efe_2", 640, 120},
    {"o_efe_3", 180, 330},       {"o_efe_4", 120, 110},       {"efek_kucuk", 400, 300},
    {"ocik_efek_maci", 400, 96}, {"o_efek_ii", 400, 200},     {"o_isik_huzme", 150, -40},
    {"o_isik_huzme", 650, -90},  {"huzme_durdurucu", 0, 330}, {"o_kenar_eekt", 0, 240},
    {"o_rgb_cubuk", 400, 262},   {"o_logo1", 400, 200},       {"o_pic_efekt", 560, 168},
    {"efek_2", -120, 200},       {"o_ay_tr", 84, 430},        {"loading_isimler", 400, 400},
};

// The name screens, in creation order: the preview first (it sets `isim` to 0), the title buttons, then
// what acts on them at its own creation (the country unlocks, the title unlocker, the level counter).
constexpr Spot kNamePreview[] = {
    {"o_isim_arka", 0, 0},
    {"ad11", 400, 80},
    {"o_isim_yok", 400, 80},
};
constexpr Spot kNameQuestion[] = {
    {"ulkeler_save", 0, 0},      {"kilit_ac", 0, 0},         {"level_sistemi_isimlik", 0, 0},
    {"o_reklam_arka", 400, 240}, {"isim_ulkeler", 400, 200}, {"o_evet", 310, 322},
    {"o_hayir", 490, 322},       {"tmm_o", 712, 440},
};
constexpr const char* kCountryButtons[] = {"o_tr",        "o_cezayir", "o_enonezya",
                                           "o_hindistan", "o_fas",     "o_azerbaycan"};
constexpr const char* kLevelButtons[] = {"o_en_hzili", "o_fazla_iyim", "o_org_ustasi", "o_tamam_gorev"};

void placeNameScreen(core::ScreenRegistry& screens, std::string_view screen) {
  for (const Spot& s : kNamePreview) screens.place(screen, s.kind, s.x, s.y);
  // The 25 letters in five rows of five, the six countries in two columns at the right and the four
  // level titles in a row under the letters.
  const auto& letters = shell::titles();
  for (int id = 0; id < 25; ++id)
    screens.place(screen, std::string(letters[static_cast<std::size_t>(id)].button), 70 + (id % 5) * 118.0,
                  160 + (id / 5) * 44.0);
  for (int c = 0; c < 6; ++c)
    screens.place(screen, kCountryButtons[c], 665 + (c % 2) * 72.0, 160 + (c / 2) * 44.0);
  for (int l = 0; l < 4; ++l) screens.place(screen, kLevelButtons[l], 100 + l * 150.0, 392);
  for (const Spot& s : kNameQuestion) screens.place(screen, s.kind, s.x, s.y);
}

constexpr Spot kNameChangeScreen[] = {
    {"oo_geriy", 20, 14},
};

template <std::size_t N>
void place(core::ScreenRegistry& screens, std::string_view screen, const Spot (&spots)[N]) {
  for (const Spot& s : spots) screens.place(screen, s.kind, s.x, s.y);
}

}  // namespace

void layOutShellScreens(core::ScreenRegistry& screens) {
  place(screens, "room0", kLoadingScreen);
  screens.place("acilis", "gecme_kodu", 0, 0);
  place(screens, "ilk_sahne", kLogoScreen);
  place(screens, "yuklenme_ekrani", kNameChangeLoading);
  placeNameScreen(screens, "isimlik");
  placeNameScreen(screens, "isimlik_geriye");
  place(screens, "isimlik_geriye", kNameChangeScreen);
}

void placeKeyboardNameplate(core::ScreenRegistry& screens, std::string_view screen) {
  // The title badge makes the nameplate on itself, at the right of the keyboard screen above the mode
  // button (the top right holds the swatches and the language and vibration switches).
  screens.place(screen, "org_rank_yazisi", 727, 220);
}

void placeKeyboardDecorations(core::ScreenRegistry& screens, std::string_view screen) {
  // The cloud drifts off above the keyboard; it stays, and key code 82 restarts the screen.
  screens.place(screen, "o_bulut1", 40, 40);
}

}  // namespace velmo::app

#include "screens/name_screens.hpp"

#include <string>

#include "screens/placement.hpp"
#include "shell/title_table.hpp"

namespace velmo::screens {
namespace {

constexpr Spot kNameChangeLoading[] = {
    {"o_kararti", 0, 0},         {"o_efe_1", 400, 200},       {"o_efe_2", 640, 120},
    {"o_efe_3", 180, 330},       {"o_efe_4", 120, 110},       {"efek_kucuk", 400, 300},
    {"ocik_efek_maci", 400, 96}, {"o_efek_ii", 400, 200},     {"o_isik_huzme", 150, -40},
    {"o_isik_huzme", 650, -90},  {"huzme_durdurucu", 0, 330}, {"o_kenar_eekt", 0, 240},
    {"o_rgb_cubuk", 400, 262},   {"o_logo1", 400, 200},       {"o_pic_efekt", 560, 168},
    {"efek_2", 0, 200},          {"o_ay_tr", 84, 430},        {"loading_isimler", 400, 400},
};

// The name screens, in creation order: the preview first (it sets `isim` to 0), the title buttons, then
// what acts on them at its own creation (the country unlocks, the title unlocker, the level counter).
// The hint stands with the preview, and its picture is drawn to the plate's right, not over it; the
// answer buttons stand under both lines of the country question.
constexpr Spot kNamePreview[] = {
    {"o_isim_arka", 0, 0},
    {"ad11", 400, 80},
    {"o_isim_yok", 400, 80},
};
constexpr Spot kNameQuestion[] = {
    {"ulkeler_save", 0, 0},      {"kilit_ac", 0, 0},         {"level_sistemi_isimlik", 0, 0},
    {"o_reklam_arka", 400, 240}, {"isim_ulkeler", 400, 200}, {"o_evet", 310, 340},
    {"o_hayir", 490, 340},       {"tmm_o", 712, 440},
};
constexpr const char* kCountryButtons[] = {"o_tr",        "o_cezayir", "o_enonezya",
                                           "o_hindistan", "o_fas",     "o_azerbaycan"};
constexpr const char* kLevelButtons[] = {"o_en_hzili", "o_fazla_iyim", "o_org_ustasi", "o_tamam_gorev"};

void placeNameScreen(core::ScreenRegistry& screens, std::string_view screen) {
  place(screens, screen, kNamePreview);
  // The 25 letters in five rows of five, the six countries in two columns at the right and the four
  // level titles in a row under the letters.
  const auto& letters = shell::titles();
  for (int id = 0; id < 25; ++id)
    screens.place(screen, std::string(letters[static_cast<std::size_t>(id)].button), 70 + (id % 5) * 118.0,
                  160 + (id / 5) * 44.0);
  for (int c = 0; c < 6; ++c)
    screens.place(screen, kCountryButtons[c], 665 + (c % 2) * 72.0, 160 + (c / 2) * 44.0);
  for (int l = 0; l < 4; ++l) screens.place(screen, kLevelButtons[l], 100 + l * 150.0, 392);
  place(screens, screen, kNameQuestion);
}

constexpr Spot kNameChangeScreen[] = {
    {"oo_geriy", 20, 14},
};

}  // namespace

void layOutNameScreens(core::ScreenRegistry& screens) {
  place(screens, "yuklenme_ekrani", kNameChangeLoading);
  placeNameScreen(screens, "isimlik");
  placeNameScreen(screens, "isimlik_geriye");
  place(screens, "isimlik_geriye", kNameChangeScreen);
}

}  // namespace velmo::screens

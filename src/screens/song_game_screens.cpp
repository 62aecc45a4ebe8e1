#include "screens/song_game_screens.hpp"

#include "screens/placement.hpp"
#include "songgame/result_table.hpp"
#include "songgame/song_game_art.hpp"
#include "songgame/song_list.hpp"

namespace velmo::screens {
namespace {

constexpr Spot kHub[] = {
    {"o_sarki_arka", 0, 0},
    {"o_listemiz", 400, 200},
    {"o_basarimlar", 400, 290},
    {"o_ana_ekran_ev", 60, 40},
    {"o_supriz_rank", 400, -50},
    // The how-to-play button under the two, the widening bar over them, the breathing picture at
    // the top right.
    {"o_nasil_k", 400, 380},
    {"o_workflow", 250, 140},
    {"org_o_buyut", 700, 90},
};

// The welcome picture comes down 40 x 20 px and the OK button up 50 x 20 px.
constexpr Spot kWelcome[] = {
    {"merhaba", 400, 200 - 40 * 20},
    {"baglanti_yok_tamam", 400, 400 + 50 * 20},
};

constexpr Spot kNoConnection[] = {{"o_baglanti_yok_yazi", 400, 200}, {"o_baglanti_tamam", 400, 330}};
constexpr Spot kAchievementsPage[] = {{"o_basarimlar_arka", 0, 0}, {"o_basarimlar_geri", 60, 440}};
constexpr Spot kEndRoom[] = {{"o_ve_bitti", 400, 360}};

// Spots off the keys and off the rhythm band's plan: the surprise card above the top band's middle (it
// slides 90 px down). The achievements button stands in the plan's top row.
constexpr Spot kKeyboardSpots[] = {{"o_supriz_rank", 400, -50}};

// The list: the level keeper first (every road into a song room passes here and it loads the
// first-visit flags), its badge, then the cards in a 4 x 3 grid right of the level column.
constexpr double kGridX = 164, kGridY = 40, kStepX = 158, kStepY = 146;
constexpr double kLegendDx = 6, kLegendDy = 92, kBadgeDx = 157, kBadgeDy = 129;
// The word "legend" right of its badge, before the ready and watch badges.
constexpr double kLegendLabelDx = 60, kLegendLabelDy = 115;

void layOutList(core::ScreenRegistry& screens) {
  const char* list = "derslik_liste";
  screens.place(list, "level_sistemi_2", 0, 0);
  screens.place(list, "seviye_yazisi", 96, 136);
  screens.place(list, "derlik_liste_kiz", 82, 300);
  int n = 0;
  for (const songgame::ListCard& c : songgame::listCards()) {
    double x = kGridX + (n % 4) * kStepX, y = kGridY + (n / 4) * kStepY;
    if (c.oda == 11)
      screens.place(list, "d11_kilitli", x, y);
    else if (c.oda == 12)
      screens.place(list, "d12_kilitli", x, y);
    else
      screens.place(list, c.kind, x, y);
    screens.place(list, c.legendBadge, x + kLegendDx, y + kLegendDy);
    screens.place(list, songgame::kListLegendLabel, x + kLegendLabelDx, y + kLegendLabelDy);
    if (c.oda < 11) {
      screens.place(list, songgame::resultRow(c.oda).listRow, x + 66, y + 70);
      screens.place(list, c.ready, x + kBadgeDx, y + kBadgeDy);
    }
    if (*c.watch) screens.place(list, c.watch, x + kBadgeDx, y + kBadgeDy);
    ++n;
  }
  screens.place(list, "yazilari_goster", 0, 0);
  screens.place(list, "aktif_et", 0, 0);
  screens.place(list, "o_cikis_liste", 82, 440);
}

}  // namespace

void layOutSongGameScreens(core::ScreenRegistry& screens) {
  place(screens, "ana_ekran", kHub);
  place(screens, "merhabalik", kWelcome);
  place(screens, "baglanti_yook", kNoConnection);
  place(screens, "basarimlar_sayfasi", kAchievementsPage);
  place(screens, "bitti_oda", kEndRoom);
  place(screens, "room261", kKeyboardSpots);
  place(screens, "room261_siyah", kKeyboardSpots);
  layOutList(screens);
}

}  // namespace velmo::screens

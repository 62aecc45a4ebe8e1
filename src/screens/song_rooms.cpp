#include "screens/song_rooms.hpp"

#include "app/asset_paths.hpp"
#include "screens/placement.hpp"
#include "songgame/chart_file.hpp"
#include "songgame/song_table.hpp"

namespace velmo::screens {
namespace {

// The top bar slides at 19 px a frame until its 20-frame timer stops it: 19 moves, as the timer fires
// before the movement of its frame. Placed 361 px above where it stops.
constexpr double kTopBar = 8 - 19 * 19;

// Under the chart: the keyboard of the song rooms (twelve wide white keys, nothing else) and its
// players, then the hit line across the top of the keys.
constexpr Spot kKeyboard[] = {
    {"o_ses_kontrol_2", 0, 0},  {"cal", 0, 0}, {"cal_karma", 0, 0}, {"yeni_sesler_cal", 0, 0},
    {"efelemek_icin", 35, 350},
};

// Over the chart: the start, the score, the pause menu and the top bar.
constexpr Spot kRoom[] = {
    {"morluk", 0, 0},
    {"baslatiii", 400, 95},
    {"baslat_dersi", 400, 185},
    {"baslatiii2", 650, 150},
    {"o_onluk", 400, 262},
    {"o_yanlik", 80, 300},
    {"kararti4", 0, 0},
    {"o_sarki_isimlerimiz", 400, 40},
    {"puan_sistemi", 0, 0},
    {"o_puan_yazisi", 740, 40},
    {"o_comco_arka", 715, 280},
    {"o_efed2", 0, 0},
    {"dd_menu", 130, kTopBar},
    {"o_nota_hizi", 130, 60},
    {"o_ritim_acma", 130, 110},
    {"o_ses_degis", 130, 160},
    {"o_efek4", 130, 60},
    {"o_efek_6", 130, 110},
    {"o_efek5", 130, 160},
    {"o_2x", 250, 60},
    {"o_x1", 340, 60},
    {"o_xx", 430, 60},
    {"o_r_ac", 250, 110},
    {"o_dur", 340, 110},
    {"o_r_kapa", 430, 110},
    {"o_ss_piano", 250, 160},
    {"o_ss_kanun", 340, 160},
    {"o_ss_saz", 430, 160},
    {"uyari_yazi_ritim", 200, -110},
    {"o_tekrar_sarki", 190, kTopBar},
    {"o_listeye_don", 10, kTopBar},
};

}  // namespace

void layOutSongRoom(core::ScreenRegistry& screens, const std::string& room, const songgame::SongRow& song,
                    const songgame::Chart* chart) {
  screens.place(room, song.marker, 0, 0);
  place(screens, room, kKeyboard);
  if (chart)
    for (const auto& p : songgame::chartPlacements(*chart)) screens.place(room, p.kind, p.x, p.y);
  place(screens, room, kRoom);
  if (song.oda == 2) {
    screens.place(room, "o_fikom", 0, 0);
    screens.place(room, "skorkomboicin", 0, 0);
  }
  if (song.oda == 3) screens.place(room, "cokerme_zor_puan", 0, 60);
}

void layOutSongRooms(core::ScreenRegistry& screens) {
  const std::string folder = app::assetDirectory() + "/songs/";
  for (const songgame::SongRow& song : songgame::songRows()) {
    auto chart = songgame::loadChart(folder + song.chart);
    layOutSongRoom(screens, song.room, song, chart ? &*chart : nullptr);
  }
}

}  // namespace velmo::screens

#include "screens/result_rooms.hpp"

#include "screens/placement.hpp"
#include "songgame/achievements.hpp"
#include "songgame/result_table.hpp"
#include "songgame/song_table.hpp"

namespace velmo::screens {
namespace {

// The hub button rises 420 px once woken, to stop at the top left, away from the achievement cards.
constexpr double kHubStart = 60 + 420;

// Sparks either side of the rating word; the right ones fly right, the left ones left.
constexpr Spot kSparks[] = {
    {"yanlama_nokta_saga", 470, 200}, {"yanlama_nokta_saga", 480, 230}, {"yanlama_nokta_saga", 470, 260},
    {"yanlama_nokta_sola", 310, 200}, {"yanlama_nokta_sola", 300, 230}, {"yanlama_nokta_sola", 310, 260},
};

// The backdrop, the song's title over the score, and the words over the score and the best.
constexpr Spot kWords[] = {
    {"o_sonuc_arka", 0, 0},
    {"o_sonuc_basligi", 400, 30},
    {"o_etiket_puan", 390, 74},
    {"o_etiket_en_iyi", 466, 352},
};

}  // namespace

void layOutResultRooms(core::ScreenRegistry& screens) {
  for (const songgame::ResultRow& r : songgame::resultRows()) {
    const char* room = songgame::songByNumber(r.oda)->resultRoom;
    // The score first: everything after reads the run as saved. Play again next: its stop of all sound
    // comes before the rating's and the banner's sounds. The replay marker after play again.
    screens.place(room, "puan_sistemi2", 0, 0);
    place(screens, room, kWords);
    screens.place(room, "tek_puan", 250, 430);
    screens.place(room, r.marker, 0, 0);
    screens.place(room, "puan_resim", 390, 230);
    screens.place(room, r.check, 0, 0);
    screens.place(room, "tek_liste_don", 550, 430);
    screens.place(room, "o_facede_paylas", 80, kHubStart);
    screens.place(room, "o_ikil__efek", 390, 230);
    place(screens, room, kSparks);
    // The achievements, once the best of this run is known.
    if (const char* first = songgame::firstCompletionTrigger(r.oda); *first) screens.place(room, first, 0, 0);
    if (r.oda == 3) screens.place(room, "bas_cokerme_cok_zor", 0, 0);
    if (r.oda == 2) screens.place(room, "bas_fiday_kombo", 0, 0);
    screens.place(room, "rank_sistemi", 0, 0);
    screens.place(room, "basarim_org_ben_efsaneyim", 0, 0);
    screens.place(room, "basarim_org_f", 0, 0);
  }
}

}  // namespace velmo::screens

#pragma once
// The song game's plain pictures that a player reads or looks at, without behaviour of their own:
//   o_sarki_arka, o_sonuc_arka   the backdrops of the hub and of the result rooms
//   o_sonuc_basligi              the result room's song title, the title picture of its song
//   o_etiket_puan, o_etiket_en_iyi   the words that say what a result room's numbers are (score,
//                                best), in the current language
//   o_liste_en_iyi, o_liste_efsane   "best" and "legend" on the song list's cards, asleep until the list
//                                wakes its best-score rows

#include "platform/core/kind.hpp"

namespace velmo::songgame {

inline constexpr const char* kListBestLabel = "o_liste_en_iyi";
inline constexpr const char* kListLegendLabel = "o_liste_efsane";

void registerSongGameArtKinds(core::KindRegistry& kinds);

}  // namespace velmo::songgame

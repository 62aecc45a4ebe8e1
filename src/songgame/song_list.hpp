#pragma once
// The song list `derslik_liste`: the twelve cards (two free, ten opened by an online press that also
// passes the rewarded-video ad point, the bonus two also behind the player level), their legend number
// badges and the numbers on them, watch-and-unlock and ready badges, the best-score rows in their tier's
// colours, the activator that shows rows and ready badges at frame 100, the illustration and the exit.

#include "songgame/song_object.hpp"

namespace velmo::songgame {

struct ListCard {
  const char* kind;
  int oda;
  int showAt;  // frame from the card's creation
  bool fades;  // fades in from showAt, else shows at once
  double app::Globals::*counter;
  const char* key;  // in ads.ini, section "Score"
  bool gated;
  const char* legendBadge;
  int legendAt;       // 0: a plain picture, shown at once
  const char* watch;  // "" for none
  const char* ready;
};

// Cards 1..12; cards 11 and 12 in their open forms.
std::span<const ListCard> listCards();

void registerSongListKinds(core::KindRegistry& kinds);

}  // namespace velmo::songgame

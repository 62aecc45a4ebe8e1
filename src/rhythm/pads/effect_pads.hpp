#pragma once
// The four effect pads `cosku`, `islik`, `zilgit`, `ziller`: a press cuts every playing instance of
// the pad's sound, wherever it was started, plays it again and shows the pressed picture for the
// pad's count of frames, then the rest picture. Their faces stay drawn under those two shared
// pictures, so a pad is still known after its first press. The shout pad's caption `cosku_yaz`
// follows the language. None of them is in the main-screen set.

#include "platform/core/kind.hpp"

namespace velmo::rhythm {

struct EffectPadRow {
  const char* kind;
  const char* sound;
  double pressedSpeed;  // picture frames per frame
  int frames;           // until the rest picture
};

inline constexpr EffectPadRow kEffectPads[] = {
    {"cosku", "Alla", 0.2, 60},
    {"islik", "isliko1", 0.7, 70},
    {"zilgit", "zilgit1", 0.7, 80},
    {"ziller", "zillers", 0, 100},
};

inline constexpr const char* kPressedPadPicture = "tus_acas";
inline constexpr const char* kRestingPadPicture = "ozel";

void registerEffectPads(core::KindRegistry& kinds);

}  // namespace velmo::rhythm

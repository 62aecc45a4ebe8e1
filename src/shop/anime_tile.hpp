#pragma once
// The anime theme tile of the for-you strip, three objects: the frame `o_anime_temasi_kare`, which
// makes the other two; the picture `o_anime_temasi_kare2`, which swells in while it fades in (and again
// when the animation trigger restarts it); and the front `o_anime_temasi_kare3`, whose tap opens the
// preview of theme 2 straight from the strip.

#include "app/context.hpp"
#include "platform/core/kind.hpp"
#include "shop/popping_button.hpp"

namespace velmo::shop {

class AnimeFrame : public StripObject {
 public:
  void onCreate() override;
};

class AnimePicture : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  bool fadedIn() const { return fadedIn_; }
  // Back to scale 1, unseen, and in again.
  void restart();

 private:
  int age_ = 0;
  bool fadedIn_ = false;
};

class AnimeFront : public PoppingButton {
 public:
  void onCreate() override;

 protected:
  void onTap() override;
};

void registerAnimeTile(core::KindRegistry& kinds);

}  // namespace velmo::shop

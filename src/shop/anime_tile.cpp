/*
 * Builds a tile from three stacked objects. Creating the frame creates the picture and the front
 * at offsets from it, and the falling depths put the front nearest the viewer. The picture
 * animates by itself in its step, while the front passes a tap on to the strip and preview
 * openers.
 */
#include "shop/anime_tile.hpp"

#include "shop/strip_openers.hpp"
#include "shop/theme_names.hpp"
#include "shop/theme_previews.hpp"

namespace velmo::shop {
namespace {

constexpr int kSwellDelay = 3;
constexpr double kSwell = 0.005, kFade = 0.1, kFullSwell = 1.1;
constexpr int kAnimeTheme = 2;

}  // namespace

void AnimeFrame::onCreate() {
  StripObject::onCreate();
  world().create("o_anime_temasi_kare2", x + 155, y + 72);
  world().create("o_anime_temasi_kare3", x, y);
}

void AnimePicture::onCreate() {
  alpha = 0;
}

void AnimePicture::onStep() {
  setPicture(g().dil == 0 ? "anime_tema_arkaplan2" : "anime_tema_arkaplan2_ing");
  if (++age_ <= kSwellDelay || fadedIn_) return;
  xscale = yscale = xscale + kSwell;
  alpha += kFade;
  // Alpha gains 0.1 a frame and reaches 1 after about 10 frames, but the scale needs about 20 to
  // pass 1.1. Alpha therefore runs past 1 until this branch fixes both values and ends the
  // animation.
  if (xscale > kFullSwell) {
    xscale = yscale = kFullSwell;
    alpha = 1;
    fadedIn_ = true;
  }
}

// Leaves age_ alone, so once the first delay has passed a restarted picture moves on its next
// step.
void AnimePicture::restart() {
  xscale = yscale = 1;
  alpha = 0;
  fadedIn_ = false;
}

void AnimeFront::onCreate() {
  pop_.delay = kSwellDelay;
  pictures_ = {"anime_tema_arkaplan3", "anime_tema_arkaplan3_ing", "anime_tema_arkaplan3_ar"};
  PoppingButton::onCreate();
}

// Builds the theme panel and takes the strip down as the themes tile does, then shows the preview of
// theme 2 as its preview button would.
void AnimeFront::onTap() {
  openFromStrip(world(), kThemeBackdrop);
  openThemePreview(world(), kAnimeTheme);
}

void registerAnimeTile(core::KindRegistry& kinds) {
  kinds.add<AnimeFrame>("o_anime_temasi_kare").picture("anime_tema_cerceve").depth(-1111118);
  kinds.add<AnimePicture>("o_anime_temasi_kare2").picture("anime_tema_arkaplan2").depth(-1111119);
  kinds.add<AnimeFront>("o_anime_temasi_kare3").picture("anime_tema_arkaplan3").depth(-1111120);
}

}  // namespace velmo::shop

#include "shell/screen_fades.hpp"

namespace velmo::shell {
namespace {

enum Row { kClosing, kOpening };
constexpr double kClosingStart = 0.2, kClosingStep = 0.03, kOpeningStep = 0.05;
// In front of every other object of the world layer.
constexpr double kFadeDepth = -10000000000.0;
// What is left of the opening fade after its twentieth step is rounding, not black.
constexpr double kGone = 1e-9;

}  // namespace

void ScreenFade::onCreate() {
  depth = kFadeDepth;
  if (row() == kOpening) {
    alpha = 1;
    return;
  }
  alpha = kClosingStart;
  for (core::Instance* holder : world().all(kSeeYouSoonHolder))
    world().changeKind(*holder, kSeeYouSoon, true);
}

void ScreenFade::onStep() {
  if (!(alpha > 0)) return;
  if (row() == kClosing) {
    alpha += kClosingStep;
    return;
  }
  alpha -= kOpeningStep;
  if (alpha <= kGone) destroy();
}

void ScreenFade::onDraw(gfx::Canvas& canvas) {
  canvas.rect(0, 0, core::kLayerWidth, core::kLayerHeight, gfx::kBlack, gfx::drawnAlpha(alpha));
}

void SeeYouSoon::onDrawOverlay(gfx::Canvas& canvas) {
  canvas.sprite(world().pictures().find("gorusmek_uzere"), static_cast<int>(frame), x, y);
}

void registerScreenFades(core::KindRegistry& kinds) {
  kinds.add<ScreenFade>(kClosingFade, kClosing).depth(kFadeDepth);
  kinds.add<ScreenFade>(kOpeningFade, kOpening).depth(kFadeDepth);
  // The holder shows nothing until the closing fade turns it into the picture.
  kinds.add<app::Object>(kSeeYouSoonHolder).picture("gorusmek_uzere_acma");
  kinds.add<SeeYouSoon>(kSeeYouSoon).picture("gorusmek_uzere");
}

}  // namespace velmo::shell

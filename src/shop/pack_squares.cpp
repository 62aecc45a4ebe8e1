/*
 * Shows each pack as a square that grows in, reveals its labels later and plays a preview when
 * selected. Three timers drive it: one starts the growth, one turns the labels on and one puts the
 * normal picture back. No field holds the selection: the current picture is the state, so whatever
 * sets the picture also changes what selected() answers.
 */
#include "shop/pack_squares.hpp"

#include <string>

#include "platform/audio/sound.hpp"

namespace velmo::shop {
namespace {

enum Timer { kPopTimer, kLabelTimer, kHighlightTimer };
constexpr const char* kNormal = "ritim_kare";
constexpr const char* kSelected = "ritim_kare_aktif";
constexpr int kBlack = 0x000000;

}  // namespace

void PackSquare::onCreate() {
  StripButton::onCreate();
  depth = -1111119;
  pop_.begin(*this, kGrowBy02, pack().popDelay, kPopTimer);
  setTimer(kLabelTimer, pack().labelDelay);
  // Square 1 at y 143 gets its button at y 186.
  world().create(packButtonKind(pack().number), x, y + kButtonDrop);
}

void PackSquare::onStep() {
  StripButton::onStep();
  pop_.step(*this, kGrowBy02);
}

void PackSquare::onTimer(int index) {
  if (index == kPopTimer) pop_.startGrowing();
  if (index == kLabelTimer) labelShown_ = true;
  if (index == kHighlightTimer) setPicture(kNormal);
}

bool PackSquare::selected() const {
  return picture == world().pictures().find(kSelected);
}

void PackSquare::select() {
  setPicture(kSelected);
  setTimer(kHighlightTimer, pack().highlight);
  // A square without a recording only lights up: it neither silences nor reverts anything.
  if (pack().preview.empty()) return;
  audio::Sound& s = sound();
  // Must come before play, or it would cut off the preview just started.
  s.stopAll();
  s.setSampleRate(pack().preview, kPreviewRate);
  s.play(pack().preview, 1, false, audio::GainGroup::Rhythm);
  for (int n = 1; n <= kShownPacks; ++n)
    world().forEach(packSquareKind(n), [this](core::Instance& other) {
      // The cast holds because every square kind is registered with PackSquare. Only the picture
      // is reset: a highlight timer still running there later sets the same normal picture again.
      if (&other != this) static_cast<PackSquare&>(other).setPicture(kNormal);
    });
}

void PackSquare::onDrawOverlay(gfx::Canvas& canvas) {
  if (!labelShown_) return;
  canvas.setColour(kBlack);
  canvas.setAlign(gfx::HAlign::Center, gfx::VAlign::Top);
  canvas.setFont("font1");
  canvas.text(x, y - 38, pack().code);
  canvas.setFont("senin_inin_font_orta");
  // Only dil 0 shows the Turkish name; every other language gets nameEn.
  canvas.text(x, y + 10, g().dil == 0 ? pack().nameTr : pack().nameEn);
}

void registerPackSquares(core::KindRegistry& kinds) {
  for (const PackRow& p : packRows())
    kinds.add<PackSquare>(std::string(packSquareKind(p.number)), p.number - 1)
        .picture(kNormal)
        .depth(-1111119);
}

}  // namespace velmo::shop

/*
 * Plays a sound for each pad and swaps its picture, with the row number given at registration
 * selecting the pad's entry in kEffectPads; timer 0 ends the pressed look.
 */
#include "rhythm/pads/effect_pads.hpp"

#include "app/context.hpp"

namespace velmo::rhythm {
namespace {

constexpr int kPriority = 1;
constexpr double kFirstFrame = 2;
constexpr double kRestingSpeed = 0.7;

class EffectPad : public app::Object {
 public:
  void onCreate() override { face = picture; }
  void onPress(const core::PointerEvent&) override {
    const EffectPadRow& pad = kEffectPads[row()];
    sound().stop(pad.sound);
    sound().play(pad.sound, kPriority, false, audio::GainGroup::Rhythm);
    setPicture(kPressedPadPicture);
    frame = kFirstFrame;
    frameSpeed = pad.pressedSpeed;
    // For `islik` the pressed picture runs at speed 0.7 for 70 frames before timer 0 brings the
    // rest picture.
    setTimer(0, pad.frames);
  }
  void onTimer(int index) override {
    if (index != 0) return;
    setPicture(kRestingPadPicture);
    frame = kFirstFrame;
    frameSpeed = kRestingSpeed;
  }
  void onDraw(gfx::Canvas& canvas) override {
    // Until the first press the picture and the face are the same, and drawing both would paint
    // the pad twice.
    if (picture != face) canvas.sprite(face, 0, x, y);
    drawSelf(canvas);
  }

 private:
  gfx::PictureId face = gfx::kNoPicture;
};

class ShoutCaption : public app::Object {
 public:
  void onStep() override { setPicture(g().dil == 0 ? "yazi_cosju" : "yazi_cosjuing"); }
};

}  // namespace

void registerEffectPads(core::KindRegistry& kinds) {
  int row = 0;
  for (const EffectPadRow& pad : kEffectPads)
    kinds.add<EffectPad>(pad.kind, row++).picture(pad.kind).depth(-10);
  kinds.add<ShoutCaption>("cosku_yaz").picture("yazi_cosju").depth(-11);
}

}  // namespace velmo::rhythm

/*
 * Turns taps on the hit line into points and shows the running totals. A note target changes into
 * a hit when tapped or into a miss when its timer runs out, so it is settled once. How long
 * targets last and whether a tap scores depend on ak. Score, combo and hard-mode state sit in
 * globals, which the display, caption, area and counter objects reset as they are created.
 */
#include "songgame/scoring.hpp"

#include <string>

#include "app/saved_counts.hpp"

namespace velmo::songgame {
namespace {

constexpr const char* kScoreFont = "skor_font";
// A target answers a tap anywhere on the face of the key under it, as wide as the key and from its top
// to the bottom of the screen: a player presses a key where it looks pressable, not on the drawn orb.
constexpr const char* kKeyFace = "hedef_tus_yuzu";

// For any other value a tap adds no speed points, and the lifetime functions below give 0, so no
// timer is set either.
bool running(double ak) {
  return ak == 0 || ak == 1 || ak == 2;
}

// Lifetimes by note speed; 0 means none (paused).
int onTimeLife(double ak) {
  return ak == 0 ? 15 : (ak == 1 || ak == 2) ? 10 : 0;
}
int noteTargetLife(double ak) {
  return ak == 0 ? 50 : ak == 1 ? 30 : ak == 2 ? 25 : 0;
}
int smileyLife(double ak) {
  return ak == 0 ? 30 : ak == 1 ? 20 : ak == 2 ? 10 : 0;
}

void drawNumber(gfx::Canvas& canvas, double value, double x, double y) {
  canvas.setFont(kScoreFont);
  canvas.setAlign(gfx::HAlign::Center, gfx::VAlign::Middle);
  canvas.setColour(gfx::kWhite);
  canvas.text(x, y, app::wholeText(value));
}

}  // namespace

void OnTimeTarget::onCreate() {
  alpha = 0;
  // The object is invisible, so its tap area comes from this mask and not from its own picture.
  mask = world().pictures().find(kKeyFace);
  if (int life = onTimeLife(g().ak)) setTimer(0, life);
}

void OnTimeTarget::onTimer(int index) {
  if (index == 0) destroy();
}

void OnTimeTarget::onPress(const core::PointerEvent&) {
  world().create("o_smile_1", x, y - 10);
  double ak = g().ak;
  if (running(ak)) g().skor += ak + 1;
  destroy();
}

void NoteTarget::onCreate() {
  alpha = 1;
  switch (row()) {
    case Target:
      mask = world().pictures().find(kKeyFace);
      if (int life = noteTargetLife(g().ak)) setTimer(0, life);
      break;
    case Miss:
      // Charged as the miss form is created, so the change made in onTimer costs exactly one
      // point.
      g().skor -= 1;
      setTimer(0, 50);
      break;
    case Hit:
      setTimer(0, 100);
      break;
  }
}

void NoteTarget::onStep() {
  alpha -= 0.01;
}

void NoteTarget::onTimer(int index) {
  if (index != 0) return;
  if (row() == Target) {
    alpha = 1;
    world().changeKind(*this, "o_kirmizilandin", true);
  } else {
    destroy();
  }
}

void NoteTarget::onPress(const core::PointerEvent&) {
  // The marks share this class; without the check a second tap on a hit would score again.
  if (row() != Target) return;
  app::Globals& v = g();
  if (running(v.ak)) v.skor += 1;
  // With combox at 1, a hit at a running speed gives 1 + 3 = 4 points and adds one to the window's
  // counter.
  if (v.combox == 1) {
    v.skor += 3;
    v.skorcombo += 1;
    if (v.fikom == 1) v.fidaykombo += 1;
  }
  if (v.zorluk == 1) {
    v.zorpuan += 1;
    settings().writeReal("hards.ini", "Score", "Score2", v.zorpuan);
  }
  world().changeKind(*this, "o_morlandim", true);
}

void Smiley::onCreate() {
  alpha = 1;
  speed = 1;
  direction = 90;
  // At speed 0 the smiley has faded by frame 20 of its 30; at speed 2 it goes at frame 10, still
  // half visible.
  if (int life = smileyLife(g().ak)) setTimer(0, life);
}

void Smiley::onStep() {
  setPicture(g().dil == 0 ? "smile1" : "smile2");
  alpha -= 0.05;
}

void Smiley::onTimer(int index) {
  if (index == 0) destroy();
}

void ScoreDisplay::onCreate() {
  // Every run starts from nothing: a window left open by the last room ends with it.
  g().skor = 0;
  g().combox = 0;
  g().skorcombo = 0;
}

void ScoreDisplay::onStep() {
  // A miss at 0 makes the score -1 until this step brings it back.
  if (g().skor < 0) g().skor = 0;
}

void ScoreDisplay::onDraw(gfx::Canvas& canvas) {
  double s = g().skor;
  drawNumber(canvas, s, s >= 99 ? 730 : 740, 70);
}

void ScoreCaption::onCreate() {
  g().fikom = 0;
  g().zorluk = 0;
}

void FidaydaSwitch::onCreate() {
  // Waits two frames, so that a caption created alongside it has already set fikom to 0.
  setTimer(0, 2);
}

void FidaydaSwitch::onTimer(int index) {
  if (index == 0) g().fikom = 1;
}

void HardModeArea::onCreate() {
  g().zorluk = 0;
  alpha = 0;
  g().zorpuan = readHardPoints(settings());
}

void HardModeArea::onHeld(const core::PointerEvent&) {
  // Stays 1 after the finger lifts; creating the caption or the area sets it back to 0.
  g().zorluk = 1;
}

void ComboCounter::onCreate() {
  g().skorcombo = 0;
}

void ComboCounter::onStep() {
  if (g().skorcombo < 0) g().skorcombo = 0;
}

void ComboCounter::onDraw(gfx::Canvas& canvas) {
  double c = g().skorcombo;
  drawNumber(canvas, c, c >= 10 ? 700 : 710, 267);
}

void registerScoringKinds(core::KindRegistry& kinds) {
  kinds.add<OnTimeTarget>("o_tam_zamaninda").picture("tam_zamaninda").depth(-500);
  // The enum value becomes row(), which is how the shared methods tell the three forms apart.
  kinds.add<NoteTarget>("o_mavilendim", NoteTarget::Target).picture("mavilendim").depth(-400);
  kinds.add<NoteTarget>("o_kirmizilandin", NoteTarget::Miss).picture("kirmizilandin").depth(-400);
  kinds.add<NoteTarget>("o_morlandim", NoteTarget::Hit).picture("morlandim").depth(-400);
  kinds.add<Smiley>("o_smile_1").picture("smile1").depth(-600);
  kinds.add<ScoreDisplay>("puan_sistemi").depth(-900);
  kinds.add<ScoreCaption>("o_puan_yazisi").picture("puan_yazisi").depth(-900);
  kinds.add<FidaydaSwitch>("o_fikom").visible(false);
  kinds.add<HardModeArea>("cokerme_zor_puan").picture("zor_alan");
  kinds.add<ComboCounter>("combo_puan_sistemi").depth(-900);
}

}  // namespace velmo::songgame

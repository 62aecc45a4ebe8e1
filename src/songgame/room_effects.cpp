/*
 * Animates the short-lived effects of a song room with alpha steps and timers. Several effects are
 * pairs of kinds sharing one class: a timer or a global flag changes the instance into its
 * partner, whose onCreate sets up the next phase. The pause menu steers some of them through the
 * globals ak, yokol and degis.
 */
#include "songgame/room_effects.hpp"

#include <memory>

#include "platform/core/random.hpp"

namespace velmo::songgame {
namespace {

// One zigzag, 24 wide and 8 high, shared by all letters; each runs it back and forth.
const std::shared_ptr<const core::Path> kLetterPath =
    std::make_shared<core::Path>(core::Path{{{0, 0}, {6, -8}, {12, 0}, {18, -8}, {24, 0}}});

constexpr int kBackdropFade = 50;

}  // namespace

void ComboLetter::onCreate() {
  alpha = 0;
  startPath(kLetterPath, 3, core::PathEnd::Reverse);
}

void ComboLetter::onStep() {
  alpha += 0.05;
}

void ComboDot::onCreate() {
  // 3.0 is listed twice to make it twice as likely as the other speeds.
  speed = random().choose({4.0, 3.0, 3.0, 1.0, 2.0});
  direction = 180;
  frameSpeed = random().choose({0.02, 0.03, 0.04});
}

void ComboDot::onCollision(core::Instance& other) {
  if (!other.isKind("durdurucular")) return;
  // Going back to the start on touching the stopper is what makes the stream loop.
  x = xstart;
  y = ystart;
}

void ComboBackdrop::onCreate() {
  if (isKind("o_comco_arka")) {
    alpha = 0;
    world().deactivate(*this);
  } else {
    alpha = 1;
    // The fade is over after 20 steps; at frame 50 the change of kind clears alpha and puts the
    // backdrop to sleep until it is woken again.
    setTimer(0, kBackdropFade);
  }
}

void ComboBackdrop::onStep() {
  alpha += isKind("o_comco_arka") ? 0.05 : -0.05;
}

void ComboBackdrop::onTimer(int index) {
  if (index == 0 && isKind("o_comco_arka2")) world().changeKind(*this, "o_comco_arka", true);
}

void Sparkle::onCreate() {
  frameSpeed = isKind("o_pir_1") ? 0.5 : isKind("o_pir_2") ? 0.2 : 0.3;
  if (isKind("o_pir_1")) g().yokol = 0;
}

void Sparkle::onStep() {
  double ak = g().ak;
  bool first = isKind("o_pir_1");
  // Falls faster with the note speed, and stands still at other values such as the 4 of an open
  // pause menu.
  y += ak == 0 ? 4 : ak == 1 ? 6 : ak == 2 ? (first ? 10 : 9) : 0;
  if (first && g().yokol == 1) {
    alpha -= 0.05;
    setTimer(0, 20);
  }
}

void Sparkle::onTimer(int index) {
  if (index == 0) destroy();
}

void HitGlow::onCreate() {
  if (isKind("o_pirilti_yanan1")) {
    alpha = 0;
    frameSpeed = 0.6;
  } else {
    alpha = 1;
  }
  setTimer(0, 20);
}

void HitGlow::onStep() {
  // The first glow is full after 10 of its 20 frames. The second restarts at 1 and loses only
  // about 0.2 before it is destroyed.
  alpha += isKind("o_pirilti_yanan1") ? 0.1 : -0.01;
}

void HitGlow::onTimer(int index) {
  if (index != 0) return;
  if (isKind("o_pirilti_yanan1"))
    world().changeKind(*this, "o_pirilti_yanan_2", true);
  else
    destroy();
}

void NoteFlash::onCreate() {
  alpha = 0;
  setTimer(0, 40);
}

void NoteFlash::onStep() {
  alpha += 0.05;
}

void NoteFlash::onTimer(int index) {
  if (index == 0) destroy();
}

void PauseEffect::onCreate() {
  if (!isKind("o_efed_aciliyor")) return;
  alpha = 0;
  // Clears the 1 left by the last closeMenu; otherwise the first step would turn this straight
  // back into o_efed2.
  g().degis = 0;
}

void PauseEffect::onStep() {
  if (!isKind("o_efed_aciliyor")) return;
  alpha += 0.05;
  if (g().degis == 1) world().changeKind(*this, "o_efed2", true);
}

void ItemHighlight::onCreate() {
  alpha = 0;
  // Sleeps until a press on its menu entry wakes it.
  world().deactivateAll(kindName());
}

void ItemHighlight::onStep() {
  alpha += 0.05;
}

void registerRoomEffectKinds(core::KindRegistry& kinds) {
  kinds.add<ComboLetter>("o_x_harif").picture("x_harfi").depth(-800);
  kinds.add<app::Object>("durdurucular").picture("durdurucu").visible(false);
  kinds.add<ComboDot>("efek_nokta").picture("efek_nokta").depth(-700).collidesWith("durdurucular");
  kinds.add<ComboBackdrop>("o_comco_arka").picture("comco_arka").depth(-100);
  kinds.add<ComboBackdrop>("o_comco_arka2").picture("comco_arka").depth(-100);
  for (const char* k : {"o_pir_1", "o_pir_2", "o_pir_3"}) kinds.add<Sparkle>(k).picture("pir").depth(-300);
  kinds.add<HitGlow>("o_pirilti_yanan1").picture("pirilti").depth(-200);
  kinds.add<HitGlow>("o_pirilti_yanan_2").picture("pirilti").depth(-200);
  kinds.add<NoteFlash>("o_beyaz_parla").picture("beyaz_parla").depth(-250);
  kinds.add<PauseEffect>("o_efed_aciliyor").picture("efed_acik").depth(-15);
  kinds.add<PauseEffect>("o_efed2").picture("efed_dinlenen").depth(-15);
  for (const char* k : {"o_efek4", "o_efek5", "o_efek_6"})
    kinds.add<ItemHighlight>(k).picture("efek_vurgu").depth(-3050);
}

}  // namespace velmo::songgame

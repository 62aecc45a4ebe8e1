/*
 * Takes a song room from waiting to playing. The objects work through globals: sol is 0 while the
 * room waits and becomes 1 on the first press of the start button, and the cover, the prompts and
 * the button read it in their steps to fade or go. That press also creates the first countdown
 * picture, which turns into the next until the last one releases the markers and resumes the
 * sound. The notes hang on a separate timer in the button itself.
 */
#include "songgame/room_start.hpp"

#include <utility>

#include "songgame/chart_objects.hpp"
#include "songgame/first_visits.hpp"
#include "songgame/song_table.hpp"

namespace velmo::songgame {
namespace {

constexpr int kCountStep = 35;
// Counted from the press, so the notes are released at frame 100, while the markers wait for four
// countdown pictures, 4 * 35 = 140 frames.
constexpr int kReleaseAfterStart = 100;
// Must stay above kReleaseAfterStart: the release timer belongs to the button, and a button
// destroyed first would not release the notes.
constexpr int kButtonLife = 120;
constexpr const char* kCountdown[] = {"o_geri_say", "o_geri_2", "o_geri_3", "o_geri_go"};

// The pause menu's items and highlights, which the start button hides.
constexpr const char* kFadedItems[] = {"o_2x", "o_x1", "o_xx", "o_efek4"};
constexpr const char* kHiddenItems[] = {
    "o_x1",   "o_2x",     "o_efek4", "o_xx",     "o_ss_piano",  "o_ss_kanun",  "o_ss_saz",    "o_efek5",
    "o_r_ac", "o_r_kapa", "o_dur",   "o_efek_6", "o_nota_hizi", "o_ses_degis", "o_ritim_acma"};

enum ButtonTimer { kStill = 1, kRemove = 2 };
// The cover lies over the chart, the start button and its prompts over the cover.
constexpr double kCoverDepth = -10;
constexpr double kPromptDepth = -20;
// The caption and the nameplate stand over the score corner until the start, in front of the cover
// and of the score and its caption, which they would otherwise cut through.
constexpr double kNameplateDepth = -950;

}  // namespace

void removeCountdown(core::World& world) {
  for (const char* k : kCountdown) world.destroyAll(k);
}

void hideNameplate(core::World& world) {
  world.deactivateAll("ad_arada");
  world.deactivateAll("o_kullanici_ad_yazisi");
}

// ---- song marker ----

void SongMarker::onCreate() {
  const SongRow& song = songRows()[static_cast<std::size_t>(row())];
  g().oda = song.oda;
  countFirstVisit(context(), settings(), song);
}

// ---- start button ----

void StartButton::onCreate() {
  alpha = 1;
  frameSpeed = 1;
  setTimer(kStill, 9);
}

void StartButton::onTimer(int index) {
  if (index == kStill) frameSpeed = 0;
  if (index == kRemove) destroy();
  if (index == kReleaseTimer) releaseNotes(world());
}

void StartButton::onStep() {
  // Falling by 0.05 a frame, the button is invisible after 20 frames but lives on until kRemove.
  if (pressed_ && g().sol == 1) alpha -= 0.05;
}

void StartButton::onPress(const core::PointerEvent& e) {
  // A second press would restart both timers and put a second countdown on the screen.
  if (pressed_) return;
  pressed_ = true;
  pointer_ = e.pointer;
  setTimer(kRemove, kButtonLife);
  setTimer(kReleaseTimer, kReleaseAfterStart);
  g().buyut = 1;
  world().create("o_geri_say", x, y);
  replaceAll("o_efed_aciliyor", "o_efed2");
  for (const char* k : kFadedItems)
    for (core::Instance* i : world().all(k)) i->alpha = 0;
  for (const char* k : kHiddenItems) world().deactivateAll(k);
  replaceAll("dd_menu2", "dd_memu3");
  g().sol = 1;
  // Called here too, so that a tap too short to count as held still clears the corner and starts
  // the press hint fading.
  duringTouch();
}

void StartButton::onHeld(const core::PointerEvent& e) {
  if (pressed_ && e.pointer == pointer_) duringTouch();
}

void StartButton::duringTouch() {
  world().destroyAll("o_puanlama_ikon");
  g().kucul = 1;
  hideNameplate(world());
}

// ---- countdown ----

void Countdown::onCreate() {
  // Runs again for each picture, since changeKind creates the next kind in place, so each one
  // starts at full size and opaque.
  xscale = yscale = 1;
  alpha = 1;
  frame = 0;
  frameSpeed = 0.1;
  setTimer(0, kCountStep);
}

void Countdown::onStep() {
  if (g().buyut != 1) return;
  // After 20 of its 35 frames a picture has grown from 1 to 3 and faded from 1 to 0.
  xscale += 0.1;
  yscale += 0.1;
  alpha -= 0.05;
}

void Countdown::onTimer(int index) {
  if (index != 0) return;
  // Rows 0 to 2 turn into the next picture; row 3 is the last entry of kCountdown and goes on to
  // start the play.
  if (row() < 3) {
    world().changeKind(*this, kCountdown[row() + 1], true);
    return;
  }
  releaseMarkers(world());
  sound().resumeAll();
  if (world().exists("o_sarki_isimlerimiz")) {
    double ak = g().ak;
    if (ak == 0) g().drv = -3;
    if (ak == 1) g().drv = -2;
    if (ak == 2) g().drv = -1;
  }
  destroy();
}

// ---- prompts and hints ----

void StartPrompt::onCreate() {
  switch (row()) {
    case Grow:
    case GrowMaker:
    case GrowMade:
      xscale = yscale = 0;
      setTimer(0, 20);
      break;
    case Hint:
      alpha = 0;
      setTimer(0, 22);
      break;
    case SlidingHint:
      alpha = 0;
      // Shown at frame 50 and removed at frame 90, the hint slides about 40 * 5 = 200 in between.
      setTimer(0, 50);
      setTimer(1, 90);
      break;
  }
}

void StartPrompt::onStep() {
  if (g().sol == 1) {
    destroy();
    return;
  }
  double step = row() == Grow ? 0.05 : 0.04;
  // Grow adds 0.05 only while its 20-frame timer runs; onTimer then sets exactly 1, which removes
  // any rounding.
  if (row() == Grow && timer(0) > 0) xscale = yscale = xscale + step;
  if (row() == GrowMaker || row() == GrowMade) xscale = yscale = std::min(1.0, xscale + step);
}

void StartPrompt::onTimer(int index) {
  switch (row()) {
    case Grow:
      xscale = yscale = 1;
      break;
    case GrowMaker:
      world().create("basla3", x, y + 70);
      break;
    case Hint:
      alpha = 1;
      break;
    case SlidingHint:
      if (index == 0) {
        alpha = 1;
        speed = 5;
        direction = 0;
      } else {
        destroy();
      }
      break;
    default:
      break;
  }
}

void PressHint::onCreate() {
  g().kucul = 0;
}

void PressHint::onStep() {
  if (g().kucul != 1) return;
  alpha -= 0.003;
  setTimer(0, 100);
}

void PressHint::onTimer(int index) {
  if (index == 0) destroy();
}

// ---- cover, overlay, title ----

void Cover::onCreate() {
  g().sol = 0;
  alpha = 1;
}

void Cover::onStep() {
  if (g().sol != 1) return;
  alpha -= 0.05;
  // Twenty subtractions of 0.05 may leave a tiny remainder instead of 0, hence the tolerance.
  if (alpha <= 1e-9) destroy();
}

void EndOverlay::onCreate() {
  world().create("load_kayit", 680, 90);
  for (auto [kind, top] : {std::pair{"o_kullanici_ad_yazisi", 30.0}, std::pair{"ad_arada", 60.0}})
    if (core::Instance* shown = world().create(kind, 710, top)) shown->depth = kNameplateDepth;
  alpha = 0;
  // A sleeping overlay takes no steps, so its fade from alpha 0 begins only once it is woken.
  world().deactivate(*this);
}

void EndOverlay::onStep() {
  alpha += 0.05;
}

void TitleLogo::onStep() {
  const SongRow* song = songByRoom(world().screen());
  if (song && *song->title) setPicture(song->title);
}

void registerRoomStartKinds(core::KindRegistry& kinds) {
  int row = 0;
  // The row must follow the order of songRows(), because SongMarker::onCreate uses it as an index
  // there.
  for (const SongRow& s : songRows()) kinds.add<SongMarker>(s.marker, row++).visible(false);
  kinds.add<StartButton>("baslat_dersi").picture("baslat_dugmesi").depth(kPromptDepth);
  for (int i = 0; i < 4; ++i) kinds.add<Countdown>(kCountdown[i], i).picture(kCountdown[i]).depth(-1000);
  kinds.add<StartPrompt>("baslatiii", StartPrompt::Grow).picture("baslatiii").depth(kPromptDepth);
  kinds.add<StartPrompt>("baslatiii2", StartPrompt::GrowMaker).picture("baslatiii2").depth(kPromptDepth);
  kinds.add<StartPrompt>("basla3", StartPrompt::GrowMade).picture("basla3").depth(kPromptDepth);
  kinds.add<StartPrompt>("o_onluk", StartPrompt::Hint).picture("onluk_ipucu").depth(kPromptDepth);
  kinds.add<StartPrompt>("o_yanlik", StartPrompt::SlidingHint).picture("yanlik_ipucu").depth(kPromptDepth);
  kinds.add<PressHint>("o_basmayi_unutma").picture("basmayi_unutma").depth(kPromptDepth);
  kinds.add<Cover>("morluk").picture("morluk").depth(kCoverDepth);
  kinds.add<EndOverlay>("kararti4").picture("kararti").depth(-2000000000);
  kinds.add<TitleLogo>("o_sarki_isimlerimiz").picture("log_fidayda").depth(kPromptDepth);
}

}  // namespace velmo::songgame

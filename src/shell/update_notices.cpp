/*
 * Runs five kinds of notice through one class, with the row number choosing the entrance, the
 * reaction to a tap and the flag. Creation loads the flag and starts a slide or a wait; the timer
 * then moves the slide on or sets `growing_`, and the step handler does the growing. A tap writes
 * the flag both to the globals and to its file, so items that share a flag also react to each
 * other.
 */
#include "shell/update_notices.hpp"

#include "app/ad_points.hpp"
#include "app/language.hpp"
#include "shell/saved_values.hpp"
#include "shell/slide_in.hpp"

namespace velmo::shell {
namespace {

// These are indexes into kRows and the row numbers given at registration, so both lists must keep
// the same order.
enum Item { kPanel, kShowMe, kFirstStep, kSecondStep, kGlowingPromo };
using Flag = double app::Globals::*;

struct Row {
  const char* kind;
  const char* turkish;
  const char* english;
  const char* arabic;
  Flag flag;
  const char* file;
  double depth;
};

constexpr Row kRows[] = {
    {"guncel_sonuc", "guncel_sonuc", "guncel_sonuc", "", &app::Globals::gunc_bitti4b, "guncx4b.ini", -30},
    {"o_goster_bana", "goster_bana", "goster_bana_ing", "", &app::Globals::gunc_bitti4b, "guncx4b.ini", -31},
    {"o_mer_0", "mer_0", "mer_0", "", &app::Globals::wgunc_bitti4b, "aaguncx4b.ini", -1111},
    {"o_mer_2", "mer_tr", "mer_in", "mer_ar", &app::Globals::wgunc_bitti4b, "aaguncx4b.ini", -11111},
    {"parlat_reklam", "parlat_reklam", "parlat_reklam", "", &app::Globals::parlatreklam, "guncocak.ini", -30},
};

constexpr Slide kSlideFromRight{100, -20, 14};
constexpr int kUnfoldWait = 120, kGlowWait = 40;
constexpr double kGrowStep = 0.05;
constexpr double kSecondStepX = 400, kSecondStepY = 310;

}  // namespace

void OneTimeItem::onCreate() {
  const Row& r = kRows[row()];
  depth = r.depth;
  // The second step is made by a tap on the first, which has loaded the flag.
  if (row() != kSecondStep) {
    g().*r.flag = 0;
    g().*r.flag = loadSaved(services(), r.file);
  }
  switch (row()) {
    case kPanel:
    case kShowMe:
      SlideIn::start(*this, kSlideFromRight);
      break;
    case kFirstStep:
      yscale = 0;
      setTimer(0, kUnfoldWait);
      break;
    case kSecondStep:
      // Needs no timer: the tap that made it was the cue, so it unfolds from its first step.
      yscale = 0;
      growing_ = true;
      break;
    case kGlowingPromo:
      alpha = 0;
      frameSpeed = 0.005;
      setTimer(0, kGlowWait);
      break;
  }
}

void OneTimeItem::onStep() {
  // An item whose flag was loaded as 1 is still created and goes at its first step. Returning at
  // once keeps the rest of the step off an object already destroyed.
  const Row& r = kRows[row()];
  // The second step stands until its own tap: a flag set elsewhere does not take it away.
  if (row() != kSecondStep && g().*r.flag == 1) {
    destroy();
    return;
  }
  setPicture(app::byLanguage(g().dil, r.turkish, r.english, r.arabic));
  if (!growing_) return;
  if (row() == kGlowingPromo) {
    alpha += kGrowStep;  // no hold: above 1 draws opaque
    return;
  }
  yscale += kGrowStep;
  // Adding 0.05 a frame takes about twenty steps and need not land on 1 exactly, so the height is
  // set to 1 once it has passed it, and growth stops.
  if (yscale > 1) {
    xscale = yscale = 1;
    growing_ = false;
  }
}

void OneTimeItem::onTimer(int timer) {
  // The sliding pair hands its timers to SlideIn and must not reach the line below, which would
  // start the vertical growth in onStep.
  if (row() == kPanel || row() == kShowMe) {
    SlideIn::onTimer(*this, kSlideFromRight, timer);
    return;
  }
  growing_ = true;
}

void OneTimeItem::onPress(const core::PointerEvent&) {
  const Row& r = kRows[row()];
  switch (row()) {
    case kPanel:
      g().*r.flag = 1;
      saveValue(services(), r.file, 1);
      // The button shares the panel's flag and would go at its own next step; this takes it away
      // together with the panel.
      world().destroyAll(kRows[kShowMe].kind);
      destroy();
      break;
    case kShowMe:
      g().*r.flag = 1;
      saveValue(services(), r.file, 1);
      app::removeBannerAd(services());
      sound().stopAll();
      world().gotoScreen(kVideoScreen);
      break;
    case kFirstStep:
      // Saves nothing: the flag turns only with the tap on the second step, so a notice left
      // halfway starts again from the first.
      world().create(kRows[kSecondStep].kind, kSecondStepX, kSecondStepY);
      destroy();
      break;
    case kSecondStep:
      g().*r.flag = 1;
      saveValue(services(), r.file, 1);
      destroy();
      break;
    default:
      break;
  }
}

void OneTimeItem::onRelease(const core::PointerEvent&) {
  if (row() != kGlowingPromo) return;
  g().parlatreklam = 1;
  saveValue(services(), kRows[kGlowingPromo].file, 1);
  destroy();
}

void registerUpdateNotices(core::KindRegistry& kinds) {
  for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i)
    kinds.add<OneTimeItem>(kRows[i].kind, i).picture(kRows[i].turkish).depth(kRows[i].depth);
}

}  // namespace velmo::shell

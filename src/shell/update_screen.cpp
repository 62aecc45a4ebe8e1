/*
 * Drives the screen's objects from a table: a row gives the pictures, entrance, action and the
 * kind of touch that sets it off. Creation places the object and starts its slide or fade wait,
 * the step handler follows the language and raises the opacity, and both touch handlers end in one
 * shared switch. A new object of this sort needs a row, and a new Action only if it does something
 * new.
 */
#include "shell/update_screen.hpp"

#include <algorithm>

#include "app/ad_points.hpp"
#include "app/language.hpp"
#include "app/links.hpp"
#include "shell/shell_names.hpp"
#include "shell/slide_in.hpp"

namespace velmo::shell {
namespace {

enum class Action { None, Back, Vote, KidsStore, PremiumStore, NoLater, NoThanks };
enum class Touch { None, Press, Release };

struct Row {
  const char* kind;
  const char* turkish;
  const char* english;
  const char* arabic;  // "" where Arabic shows the English picture
  double depth;
  Slide slide;    // {0, 0, 0}: stands still
  int fadeWait;   // frames before it fades in, held at 1; 0: shown at once
  bool pickOnce;  // the picture is chosen at creation only
  Action action;
  // Press and release both reach the object, so this picks the one that counts; without it a
  // single tap would act twice.
  Touch touch;
};

constexpr Slide kStill{0, 0, 0};
constexpr double kFadeStep = 0.05;

constexpr Row kRows[] = {
    {"o_guncelleme_yeni_arka", "arka_gunc", "arka_gunc_ing", "", 100, kStill, 0, false, Action::None,
     Touch::None},
    {"yeni_gun_geri",
     "geri_gunc",
     "geri_gunc_ing",
     "",
     -20,
     {0, 15, 20},
     0,
     false,
     Action::Back,
     Touch::Release},
    {"oyla_gun_o",
     "oyla_gunc_tr",
     "oyla_gunc_ing",
     "",
     -20,
     {0, 15, 10},
     0,
     false,
     Action::Vote,
     Touch::Press},
    {"aylik_arka", "aylik_guncelleme", "aylik_guncelleme_ing", "", -10, kStill, 0, false, Action::KidsStore,
     Touch::Press},
    {"org_satin_al", "rek2tr", "rek2ing", "rek2ar", -20, kStill, 0, true, Action::PremiumStore, Touch::Press},
    {"o_uyari_m_1", "uyari_m_1", "uyari_m_1", "", -20, kStill, 30, false, Action::None, Touch::None},
    {"hayir_snra", "hayir_sonra_tr", "hayir_sonra_ing", "", -20, kStill, 0, false, Action::NoLater,
     Touch::Release},
    {"o_hayir_sagol", "hayir_sagol", "hayir_sagol", "", -20, kStill, 0, false, Action::NoThanks,
     Touch::Press},
};

// The row number is the table index handed over at registration, so it is in range for every kind
// registered below.
const Row& rowOf(const core::Instance& i) {
  return kRows[i.row()];
}

void pick(app::Object& o, const Row& r, double dil) {
  o.setPicture(app::byLanguage(dil, r.turkish, r.english, r.arabic));
}

// Back and NoLater lead to the same screen but stay separate values, because creation treats the
// Back row as the ad point.
void act(UpdateScreenObject& o, Action action) {
  const services::Services& s = o.services();
  switch (action) {
    case Action::None:
      break;
    case Action::Back:
    case Action::NoLater:
      o.world().gotoScreen(kKeyboardScreen);
      break;
    case Action::Vote:
      app::openLink(s, "survey");
      break;
    case Action::KidsStore:
      app::openLink(s, "store_kids");
      break;
    case Action::PremiumStore:
      app::openLink(s, "store_premium");
      break;
    case Action::NoThanks:
      o.sound().stopAll();
      o.world().gotoScreen(kHelpScreen);
      break;
  }
}

}  // namespace

void UpdateScreenObject::onCreate() {
  const Row& r = rowOf(*this);
  depth = r.depth;
  pick(*this, r, g().dil);
  // A frame count of 0 marks a row that stands still, so kStill never starts a slide.
  if (r.slide.frames > 0) SlideIn::start(*this, r.slide);
  if (r.fadeWait > 0) {
    alpha = 0;
    setTimer(0, r.fadeWait);
  }
  // The action also tells which object this is: the back button passes the ad point, and the
  // kids-store promo silences the sound as it appears, before any tap.
  if (r.action == Action::Back) app::passAdPoint(context(), services(), services::AdKind::Interstitial);
  if (r.action == Action::KidsStore) sound().stopAll();
}

void UpdateScreenObject::onStep() {
  const Row& r = rowOf(*this);
  // With pickOnce the picture from creation stays, even if `dil` changes while the screen is open;
  // the other rows follow the change on their next step.
  if (!r.pickOnce) pick(*this, r, g().dil);
  // Opacity rises by 0.05 a frame and is capped at 1, so the caption, which waits 30 frames, is
  // opaque about 20 frames later.
  if (fading_) alpha = std::min(1.0, alpha + kFadeStep);
}

void UpdateScreenObject::onTimer(int timer) {
  // SlideIn gets the timer first, and a true result ends the matter; otherwise it was the fade
  // wait that ran out.
  if (SlideIn::onTimer(*this, rowOf(*this).slide, timer)) return;
  fading_ = true;
}

void UpdateScreenObject::onPress(const core::PointerEvent&) {
  const Row& r = rowOf(*this);
  if (r.touch == Touch::Press) act(*this, r.action);
}

void UpdateScreenObject::onRelease(const core::PointerEvent&) {
  const Row& r = rowOf(*this);
  if (r.touch == Touch::Release) act(*this, r.action);
}

void registerUpdateScreen(core::KindRegistry& kinds) {
  for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i)
    kinds.add<UpdateScreenObject>(kRows[i].kind, i).picture(kRows[i].turkish).depth(kRows[i].depth);
}

}  // namespace velmo::shell

/*
 * Runs the in-song pause as a button that changes kind: closed, then open, then resuming, and open
 * again on a later press. Opening freezes the notes and pauses the sound; closing starts a
 * countdown, and the resuming form reads the stored speed back and releases the notes 100 frames
 * later. Entries and items put themselves to sleep when created: the button's timers wake the
 * entries, an entry's timers wake its items, and an item puts its choice in the globals or sets
 * off the warning banner.
 */
#include "songgame/pause_menu.hpp"

#include <array>

#include "songgame/chart_objects.hpp"
#include "songgame/room_start.hpp"

namespace velmo::songgame {
namespace {

// Indexed by PauseButton::Form, so the order has to match the enum.
constexpr const char* kForms[] = {"dd_menu", "dd_menu2", "dd_memu3"};
constexpr const char* kEntries[] = {"o_nota_hizi", "o_ritim_acma", "o_ses_degis"};
constexpr const char* kHighlights[] = {"o_efek4", "o_efek_6", "o_efek5"};
// Holds the items of all three entries and their highlights, so closing need not know which entry
// was in use. An item added to kItems belongs here too, or closeMenu will not hide it.
constexpr const char* kClosedItems[] = {"o_2x",    "o_x1",       "o_xx",       "o_efek4",
                                        "o_efek5", "o_efek_6",   "o_r_ac",     "o_r_kapa",
                                        "o_dur",   "o_ss_piano", "o_ss_kanun", "o_ss_saz"};
constexpr int kSlide = 20;
constexpr double kSlideSpeed = 19;
constexpr int kResumeRelease = 100;
constexpr int kFormChange = 15;
// The form change runs last among the timers of its frame, after the next form has set its own.
enum Timer { kStop = 0, kFirst = 1, kSecond = 2, kThird = 9 };

enum class Action { Speed, Vibration, Banner, Voice };
struct ItemRow {
  const char* kind;
  const char* picture;
  Action action;
  double value;
  int group;  // items of one group share the selection marks; -1 none
};
// An item's row() is its index here, because registration numbers the kinds in this order:
// o_ss_kanun is row 7 and sets voice 44.
constexpr ItemRow kItems[] = {
    {"o_2x", "hiz_0", Action::Speed, 0, 0},
    {"o_x1", "hiz_1", Action::Speed, 1, 0},
    {"o_xx", "hiz_2", Action::Speed, 2, 0},
    {"o_r_ac", "titresim_kapat", Action::Vibration, 0, 1},
    {"o_dur", "titresim_ac", Action::Vibration, 1, 1},
    {"o_r_kapa", "uyari_dugmesi", Action::Banner, 0, -1},
    {"o_ss_piano", "ses_piano", Action::Voice, 9, 2},
    {"o_ss_kanun", "ses_kanun", Action::Voice, 44, 2},
    {"o_ss_saz", "ses_saz", Action::Voice, 5, 2},
};

// What each entry shows, 5, 10 and 15 frames after its press.
constexpr std::array<std::array<const char*, 2>, 3> kShown[] = {
    {{{"o_2x", nullptr}, {"o_x1", nullptr}, {"o_xx", nullptr}}},
    {{{"o_r_ac", "o_r_kapa"}, {"o_dur", nullptr}, {nullptr, nullptr}}},
    {{{"o_ss_piano", nullptr}, {"o_ss_kanun", nullptr}, {"o_ss_saz", nullptr}}},
};

}  // namespace

// ---- the button ----

void PauseButton::onCreate() {
  // changeKind runs this again for the new form, so each form takes one press of its own.
  reacted_ = false;
  opening_ = false;
  switch (row()) {
    case Closed:
      g().ak = 0;
      writeNoteSpeed(settings(), g().ak);
      g().ak = readNoteSpeed(settings());
      setSpeedDown(kSlideSpeed);
      setTimer(kStop, kSlide);
      break;
    case Resuming:
      // Replaces the 4 set by openMenu with the stored speed, which a speed item may have changed
      // meanwhile.
      g().ak = readNoteSpeed(settings());
      setTimer(kReleaseTimer, kResumeRelease);
      break;
    default:
      break;
  }
}

void PauseButton::onDestroy() {
  // Leaving or restarting before the go step: what the pause holds would wait for the next room's
  // resume, so it ends here.
  bool countdown = world().exists("o_geri_say") || world().exists("o_geri_2") || world().exists("o_geri_3") ||
                   world().exists("o_geri_go");
  // The 4 is openMenu's mark of a pause. Once the resuming form has read the stored speed back, a
  // live countdown is the sign left to test; beside a closed button it does not count, as nothing
  // has been paused yet.
  if (g().ak == 4 || (row() != Closed && countdown)) sound().stopAll();
}

void PauseButton::onTimer(int index) {
  switch (index) {
    case kStop:
      speed = 0;
      break;
    case kFirst:
    case kSecond:
      if (row() == Open) {
        // Closing: the entries leave from the last one up.
        for (core::Instance* e : world().all(kEntries[index == kFirst ? 2 : 1])) {
          // onStep adds to alpha without a limit, so it goes back to 0 here for the next opening
          // to fade in from nothing.
          e->alpha = 0;
          world().deactivate(*e);
        }
      } else {
        world().activateAll(kEntries[index - 1]);
      }
      break;
    case kThird:
      if (row() == Open) {
        for (core::Instance* e : world().all(kEntries[0])) {
          e->alpha = 0;
          world().deactivate(*e);
        }
        world().changeKind(*this, kForms[Resuming], true);
      } else {
        world().activateAll(kEntries[2]);
        world().changeKind(*this, kForms[Open], true);
      }
      break;
    case kReleaseTimer:
      writeNoteSpeed(settings(), g().ak);
      g().ak = readNoteSpeed(settings());
      releaseNotes(world());
      break;
    default:
      break;
  }
}

// reacted_ stays set until the form changes 15 frames later, so a second tap cannot restart the
// timers. The pointer is kept so that onHeld follows that finger alone.
void PauseButton::onPress(const core::PointerEvent& e) {
  if (reacted_) return;
  reacted_ = true;
  pointer_ = e.pointer;
  if (row() == Open) {
    closeMenu();
  } else {
    opening_ = true;
    openMenu();
  }
  onHeld(e);
}

void PauseButton::onHeld(const core::PointerEvent& e) {
  if (!reacted_ || e.pointer != pointer_) return;
  hideNameplate(world());
  if (row() == Open) {
    g().kucul = 1;
    return;
  }
  if (!opening_) return;
  removeCountdown(world());
  if (row() == Closed) world().destroyAll("o_puanlama_ikon");
}

// Also runs from the resuming form, so it has to undo a resume under way: the countdown goes, the
// release timers stop and the notes freeze again.
void PauseButton::openMenu() {
  freezeMarkers(world());
  sound().pauseAll();
  if (row() == Closed) {
    for (const char* k : {"o_onluk", "basla3", "o_yanlik"}) world().destroyAll(k);
    for (const char* k : {"baslat_dersi", "baslatiii", "baslatiii2"})
      for (core::Instance* i : world().all(k)) i->setMotion(i->hspeed() + 40, i->vspeed());
  }
  removeCountdown(world());
  replaceAll("o_efed2", "o_efed_aciliyor");
  freezeNotes(world());
  for (core::Instance* b : world().all("baslat_dersi"))
    b->setTimer(StartButton::kReleaseTimer, core::kTimerOff);
  // Left running, the release set by the resuming form could free the notes while the menu is open
  // again.
  setTimer(kReleaseTimer, core::kTimerOff);
  g().yokol = 1;
  // Set in the global alone, so the settings keep the player's speed for the resume. Sparkles stop
  // falling at this value.
  g().ak = 4;
  setPicture("menu_acik");
  frame = 0;
  frameSpeed = 1;
  setTimer(kFirst, 5);
  setTimer(kSecond, 10);
  setTimer(kThird, kFormChange);
}

// The notes stay frozen here: the form change comes 15 frames after the press and the release 100
// frames after that, about 115 in all.
void PauseButton::closeMenu() {
  g().sol = 1;
  replaceAll("o_efed_aciliyor", "o_efed2");
  g().buyut = 1;
  world().create("o_geri_say", x + 320, y + 130);
  g().degis = 1;
  for (const char* k : kClosedItems) hideAll(k);
  setTimer(kFirst, 5);
  setTimer(kSecond, 10);
  setTimer(kThird, kFormChange);
}

// ---- entries ----

void MenuEntry::onCreate() {
  alpha = 0;
  world().deactivate(*this);
}

void MenuEntry::onStep() {
  alpha += 0.05;
}

void MenuEntry::onPress(const core::PointerEvent&) {
  world().activateAll(kHighlights[row()]);
  setTimer(0, 5);
  setTimer(1, 10);
  setTimer(2, 15);
}

void MenuEntry::onTimer(int index) {
  if (index < 0 || index > 2) return;
  // Null slots are skipped. For o_ritim_acma, frame 5 wakes o_r_ac and o_r_kapa, frame 10 wakes
  // o_dur and frame 15 nothing.
  for (const char* k : kShown[row()][static_cast<std::size_t>(index)])
    if (k) world().activateAll(k);
}

// ---- items ----

void MenuItem::onCreate() {
  alpha = 0;
  world().deactivate(*this);
}

void MenuItem::onStep() {
  alpha += 0.05;
}

void MenuItem::onPress(const core::PointerEvent&) {
  const ItemRow& item = kItems[row()];
  app::Globals& v = g();
  switch (item.action) {
    case Action::Speed:
      v.ak = item.value;
      writeNoteSpeed(settings(), v.ak);
      v.ak = readNoteSpeed(settings());
      break;
    case Action::Vibration:
      v.titres = item.value;
      settings().writeReal("vib.ini", "Score", "Score2", v.titres);
      break;
    case Action::Banner:
      replaceAll("uyari_yazi_ritim", "uyari_yazi_ritim_2");
      return;
    case Action::Voice:
      v.nota = item.value;
      break;
  }
  for (const ItemRow& other : kItems) {
    if (other.group != item.group) continue;
    for (core::Instance* i : world().all(other.kind)) {
      i->blend = i == this ? 8421504 : 16777215;
      i->alpha = 1;
    }
  }
}

// ---- warning banner ----

void WarningBanner::onCreate() {
  if (isKind("uyari_yazi_ritim")) {
    world().create("o_basmayi_unutma", 400, 308);
    return;
  }
  // Moves down at 20 for 6 frames, about 120 pixels, and waits until frame 200 before leaving.
  setSpeedDown(20);
  setTimer(0, 6);
  setTimer(1, 200);
  setTimer(2, 250);
}

void WarningBanner::onTimer(int index) {
  if (!isKind("uyari_yazi_ritim_2")) return;
  if (index == 0) speed = 0;
  if (index == 1) {
    speed = 20;
    direction = 90;
  }
  if (index == 2) {
    speed = 0;
    // The way out lasts 50 frames, about 1000 pixels against 120 on the way in, so the start
    // position is restored before the banner rests again.
    x = xstart;
    y = ystart;
    world().changeKind(*this, "uyari_yazi_ritim", true);
  }
}

void registerPauseMenuKinds(core::KindRegistry& kinds) {
  kinds.add<PauseButton>("dd_menu", PauseButton::Closed).picture("menu_kapali").depth(-3000);
  kinds.add<PauseButton>("dd_menu2", PauseButton::Open).picture("menu_acik").depth(-3000);
  kinds.add<PauseButton>("dd_memu3", PauseButton::Resuming).picture("menu_kapali").depth(-3000);
  constexpr const char* kEntryPictures[] = {"giris_nota_hizi", "giris_titresim", "giris_ses"};
  for (int i = 0; i < 3; ++i) kinds.add<MenuEntry>(kEntries[i], i).picture(kEntryPictures[i]).depth(-3000);
  int row = 0;
  for (const ItemRow& item : kItems) kinds.add<MenuItem>(item.kind, row++).picture(item.picture).depth(-3000);
  kinds.add<WarningBanner>("uyari_yazi_ritim").picture("uyari_yazisi").depth(-3100);
  kinds.add<WarningBanner>("uyari_yazi_ritim_2").picture("uyari_yazisi").depth(-3100);
}

}  // namespace velmo::songgame

#include "app/keyboard_screen.hpp"

#include "app/shell_screens.hpp"
#include "shell/keyboard_shell.hpp"

namespace velmo::app {
namespace {

constexpr const char* kBlackKeyScreen = "room261_siyah";
constexpr const char* kChooserScreen = "bemol_diyez_ac_kapa";
// The mode button's place on both keyboard screens: the right end of the control band.
constexpr double kModeButtonX = 662, kModeButtonY = 258;

// The letter-key practice keyboard (`--screen harf_klavyesi`).
constexpr const char* kPracticeScreen = "harf_klavyesi";

// Bend, auto-bass and note names, the same on both keyboard screens. The auto-bass stands before the
// note players, so that on its six keys `yanki` ends on the note, not the bass, and a bend reaches the
// melody; the bend handler stands after them, so a bend in the frame of a new note reaches that note.
void placeAutoBass(core::ScreenRegistry& screens, std::string_view screen) {
  screens.place(screen, "baslar_kap", 166, 250);
}

void placeBendAndNoteNames(core::ScreenRegistry& screens, std::string_view screen) {
  screens.place(screen, "picC_al", 0, 0);
  // In the gap between the raising and the dropping bend keys.
  screens.place(screen, "object16", 5, 382);
  screens.place(screen, "o_notal", 65, 452);
  screens.place(screen, "o_c_on", 232, 250);
}

// The letter-key practice keyboard has a screen of its own: the keyboard screens will hold the menu's
// key handler, which restarts on R, and R is the practice keyboard's fa'.
void layOutPracticeScreen(core::ScreenRegistry& screens) {
  screens.add(kPracticeScreen);
  // `cal` gives the screen the keyboard's default voice, which the letter keys play; it also plays the
  // keypad and arrow keys, as on the keyboard screen.
  screens.place(kPracticeScreen, "cal", 0, 0);
  const char* letterKeys[] = {"kalindo", "kalinre", "kalinmi", "kalinfa", "kalinsol", "kalinla", "kalinsi",
                              "incedo",  "incere",  "incemi",  "incefa",  "incesol",  "incela"};
  screens.place(kPracticeScreen, "harf_klavye_yatagi", 10, 300);
  // Black keys between do-re, re-mi, fa-sol, sol-la, la-si and again an octave up, 40 wide on the edge.
  for (double edge : {70, 130, 250, 310, 370, 490, 550, 670, 730})
    screens.place(kPracticeScreen, "harf_siyah_tus", edge - 20, 291);
  double x = 10;
  for (const char* key : letterKeys) {
    screens.place(kPracticeScreen, key, x, 300);
    x += 60;
  }
  x = 250;
  for (const char* key : {"odos", "o_res", "oo_mi", "oo_fa"}) {
    screens.place(kPracticeScreen, key, x, 200);
    x += 76;
  }
  screens.place(kPracticeScreen, "a_2", 250, 140);
  screens.place(kPracticeScreen, "a_1", 310, 140);
  screens.place(kPracticeScreen, "object16", 375, 142);
  screens.place(kPracticeScreen, "a1", 440, 140);
  screens.place(kPracticeScreen, "a2", 500, 140);
  screens.place(kPracticeScreen, "a_3", 0, 0);
}

// The mode button on both keyboard screens, `room261_siyah` and the chooser between them.
void layOutBlackKeyMode(core::ScreenRegistry& screens) {
  // Each screen's mode button writes the black-key flag before `o_ses_ayarlama` reads it.
  screens.place(kKeyboardScreen, "siyah_tus_kapali", kModeButtonX, kModeButtonY);
  screens.place(kKeyboardScreen, "o_ses_ayarlama", 0, 0);

  // The keyboard in black-key mode: shorter white keys under nine playable black keys.
  screens.place(kBlackKeyScreen, "o_ses_kontrol_syh_acik", 0, 0);
  placeAutoBass(screens, kBlackKeyScreen);
  for (const char* player : {"cal", "cal_karma", "yeni_sesler_cal"})
    screens.place(kBlackKeyScreen, player, 0, 0);
  screens.place(kBlackKeyScreen, "siyah_tus_acik", kModeButtonX, kModeButtonY);
  screens.place(kBlackKeyScreen, "o_ses_ayarlama", 0, 0);  // makes the black-key player
  placeBendAndNoteNames(screens, kBlackKeyScreen);         // after every player, as on room261

  // The chooser: black keys on or off.
  screens.place(kChooserScreen, "bemol_arka", 0, 0);
  screens.place(kChooserScreen, "bemol_baslik", 240, 80);
  screens.place(kChooserScreen, "bemol_ac", 150, 200);
  screens.place(kChooserScreen, "bemol_kapa", 430, 200);
}

}  // namespace

void layOutKeyboardScreen(core::ScreenRegistry& screens) {
  // The keyboard draws and registers at fixed layer coordinates, so it stands at the origin.
  screens.place(kKeyboardScreen, "o_ses_kontrol", 0, 0);
  placeAutoBass(screens, kKeyboardScreen);
  // The white-key note players; `cal` gives the screen its default voice when it is created.
  screens.place(kKeyboardScreen, "cal", 0, 0);
  screens.place(kKeyboardScreen, "cal_karma", 0, 0);
  screens.place(kKeyboardScreen, "yeni_sesler_cal", 0, 0);
  placeBendAndNoteNames(screens, kKeyboardScreen);
  layOutBlackKeyMode(screens);
  layOutPracticeScreen(screens);
  placeKeyboardDecorations(screens, kKeyboardScreen);
  placeKeyboardNameplate(screens, kKeyboardScreen);
  for (const char* screen : {kKeyboardScreen, kBlackKeyScreen}) shell::placeKeyboardShell(screens, screen);
}

}  // namespace velmo::app

#include "app/keyboard_screen.hpp"

namespace velmo::app {
namespace {

constexpr const char* kBlackKeyScreen = "room261_siyah";
constexpr const char* kChooserScreen = "bemol_diyez_ac_kapa";
// The mode button's place on both keyboard screens: the right end of the control band.
constexpr double kModeButtonX = 662, kModeButtonY = 258;

// The mode button on both keyboard screens, `room261_siyah` and the chooser between them.
void layOutBlackKeyMode(core::ScreenRegistry& screens) {
  // Each screen's mode button writes the black-key flag before `o_ses_ayarlama` reads it.
  screens.place(kKeyboardScreen, "siyah_tus_kapali", kModeButtonX, kModeButtonY);
  screens.place(kKeyboardScreen, "o_ses_ayarlama", 0, 0);

  // The keyboard in black-key mode: shorter white keys under nine playable black keys.
  screens.place(kBlackKeyScreen, "o_ses_kontrol_syh_acik", 0, 0);
  for (const char* player : {"cal", "cal_karma", "yeni_sesler_cal"})
    screens.place(kBlackKeyScreen, player, 0, 0);
  screens.place(kBlackKeyScreen, "siyah_tus_acik", kModeButtonX, kModeButtonY);
  screens.place(kBlackKeyScreen, "o_ses_ayarlama", 0, 0);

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
  // The white-key note players; `cal` gives the screen its default voice when it is created.
  screens.place(kKeyboardScreen, "cal", 0, 0);
  screens.place(kKeyboardScreen, "cal_karma", 0, 0);
  screens.place(kKeyboardScreen, "yeni_sesler_cal", 0, 0);
  layOutBlackKeyMode(screens);
}

}  // namespace velmo::app

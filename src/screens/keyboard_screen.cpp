#include "screens/keyboard_screen.hpp"

#include "screens/placement.hpp"

namespace velmo::screens {
namespace {

// The keys band. The keyboard draws and registers at fixed layer coordinates, so it stands at the
// origin. The auto-bass stands before the note players, so that on its six keys `yanki` ends on the
// note, not the bass, and a bend reaches the melody; `cal` gives the screen its default voice.
constexpr Spot kWhiteKeys[] = {
    {"o_ses_kontrol", 0, 0}, {"baslar_kap", 166, 250},  {"cal", 0, 0},
    {"cal_karma", 0, 0},     {"yeni_sesler_cal", 0, 0},
};
// The keyboard in black-key mode: shorter white keys under nine playable black keys.
constexpr Spot kBlackKeys[] = {
    {"o_ses_kontrol_syh_acik", 0, 0}, {"baslar_kap", 166, 250}, {"cal", 0, 0}, {"cal_karma", 0, 0},
    {"yeni_sesler_cal", 0, 0},
};
// Bend and note names, after every note player, so a bend in the frame of a new note reaches that note.
// The bend key handler stands in the gap between the raising and the dropping bend keys.
constexpr Spot kBendAndNoteNames[] = {
    {"picC_al", 0, 0},
    {"object16", 5, 382},
    {"o_notal", 65, 452},
    {"o_c_on", 232, 250},
};

// The control band: the mode button at its right end. Each screen's mode button writes the black-key
// flag before `o_ses_ayarlama` reads it (on the black-key screen it makes the black-key player).
constexpr double kModeButtonX = 662, kModeButtonY = 258;
constexpr Spot kWhiteMode[] = {
    {"siyah_tus_kapali", kModeButtonX, kModeButtonY},
    {"o_ses_ayarlama", 0, 0},
};
constexpr Spot kBlackMode[] = {
    {"siyah_tus_acik", kModeButtonX, kModeButtonY},
    {"o_ses_ayarlama", 0, 0},
};
// The cloud drifts off through the empty middle of the top band, under the swatch tray and above the
// title badge, so it passes over no control. The title badge makes the nameplate on itself, at the
// right above the mode button.
constexpr Spot kControlDecorations[] = {
    {"o_bulut1", 40, 150},
    {"org_rank_yazisi", 727, 220},
};

// The top band above the control band: the themed background and its decorations, the menu button,
// logo and back button on the left, the swatch tray under them, the vibration and language switches on
// the right. The menu opens down from its button, the settings picture in the middle. The vibration
// area covers the keys. Background first: its creation brings back the saved theme.
constexpr double kTop = 8, kTray = 54, kItemsX = 20, kItemsY = 62, kItemStep = 44;
constexpr Spot kTopBand[] = {
    {"arkaplans", 0, 0},
    {"renkler_ayar", 0, 0},
    {"o_arkaplan1", 0, 238},
    {"o_camlar", 0, 0},
    // The lamp of the yellow theme hangs in the empty middle of the band, below the swatch tray.
    {"o_lamba", 330, 94},
    {"o_cam_parlaklik", 320, 0},
    {"tilt_drudurucu", -16, 0},
    {"tilt_drudurucu", 800, 0},
    {"o_sus_1", 115, 26},
    {"neonlar", 0, 235},
    {"o_as_ekran_sesleri", 250, 96},
    {"banka_ekrani", 250, 96},
    // The menu.
    {"o_ilitism", 10, kTop},
    {"o_v_logo", 60, kTop},
    {"o_gerisa", 176, kTop},
    {"o_ekran_arka_kapali", 10, 52},
    {"o_face_kapali", kItemsX, kItemsY},
    {"o_web_kapali", kItemsX, kItemsY + kItemStep},
    {"o_ayarlar_kapali", kItemsX, kItemsY + 2 * kItemStep},
    {"o_cikistusu_kapali", kItemsX, kItemsY + 3 * kItemStep},
    {"redist_kapali", 250, 96},
    // The swatch tray, open at every start of the screen until its back button closes it.
    {"o_arkaplan_yazilar", 240, kTray},
    {"o_kirmizi", 378, kTray},
    {"o_sari", 420, kTray},
    {"o_yesil", 462, kTray},
    {"o_mavi", 504, kTray},
    {"o_mor", 546, kTray},
    {"o_pembe", 588, kTray},
    {"o_yavruagzi", 630, kTray},
    {"o_geriy", 672, kTray},
    {"object30", 760, 72},
    // The vibration area before the switch, which shows or hides it.
    {"titresim_alani", 0, 320},
    {"o_titresim_kapali", 606, kTop},
    {"dil_sec_orgta", 704, kTop},
    {"o_menu_dugme", 0, 0},
};

// The chooser: black keys on or off.
constexpr Spot kChooser[] = {
    {"bemol_arka", 0, 0},
    {"bemol_baslik", 240, 80},
    {"bemol_ac", 150, 200},
    {"bemol_kapa", 430, 200},
};

}  // namespace

void layOutKeyboardScreens(core::ScreenRegistry& screens) {
  place(screens, kKeyboardScreen, kWhiteKeys);
  place(screens, kKeyboardScreen, kBendAndNoteNames);
  place(screens, kKeyboardScreen, kWhiteMode);
  place(screens, kKeyboardScreen, kControlDecorations);
  place(screens, kKeyboardScreen, kTopBand);

  place(screens, kBlackKeyScreen, kBlackKeys);
  place(screens, kBlackKeyScreen, kBlackMode);
  place(screens, kBlackKeyScreen, kBendAndNoteNames);
  place(screens, kBlackKeyScreen, kTopBand);

  place(screens, kChooserScreen, kChooser);
}

}  // namespace velmo::screens

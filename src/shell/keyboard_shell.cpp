#include "shell/keyboard_shell.hpp"

#include "shell/colour_swatches.hpp"
#include "shell/growing_ornament.hpp"
#include "shell/keyboard_displays.hpp"
#include "shell/language_buttons.hpp"
#include "shell/menu_button.hpp"
#include "shell/menu_items.hpp"
#include "shell/menu_key_handler.hpp"
#include "shell/return_button.hpp"
#include "shell/settings_picture.hpp"
#include "shell/theme_backgrounds.hpp"
#include "shell/theme_decorations.hpp"
#include "shell/vibration_areas.hpp"
#include "shell/vibration_switch.hpp"

namespace velmo::shell {
namespace {

struct Spot {
  const char* kind;
  double x, y;
};

// The top of the screen above the control band: the menu button, logo and back button on the left,
// the swatch tray under them, the vibration and language switches on the right. The menu opens
// down from its button, the settings picture in the middle. The vibration area covers the keys.
constexpr double kTop = 8, kTray = 54, kItemsX = 20, kItemsY = 62, kItemStep = 44;
constexpr Spot kSpots[] = {
    // Background first: its creation brings back the saved theme.
    {"arkaplans", 0, 0},
    {"renkler_ayar", 0, 0},
    {"o_arkaplan1", 0, 238},
    {"o_camlar", 0, 0},
    {"o_lamba", 330, 0},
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

}  // namespace

void registerKeyboardShellKinds(core::KindRegistry& kinds) {
  registerThemeBackgrounds(kinds);
  registerThemeDecorations(kinds);
  registerKeyboardDisplays(kinds);
  registerColourSwatches(kinds);
  registerMenuButton(kinds);
  registerMenuItems(kinds);
  registerSettingsPicture(kinds);
  registerReturnButton(kinds);
  registerMenuKeyHandler(kinds);
  registerLanguageButtons(kinds);
  registerVibrationSwitch(kinds);
  registerVibrationAreas(kinds);
  registerGrowingOrnament(kinds);
}

void placeKeyboardShell(core::ScreenRegistry& screens, std::string_view screen) {
  for (const Spot& s : kSpots) screens.place(screen, s.kind, s.x, s.y);
}

}  // namespace velmo::shell

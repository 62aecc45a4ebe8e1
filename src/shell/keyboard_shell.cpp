/*
 * Gathers the keyboard screen's shell kinds behind one call, which passes the same registry to
 * each family's own registration function. No object is created or placed here; the call only
 * makes the kinds known to the registry.
 */
#include "shell/keyboard_shell.hpp"

#include "shell/colour_swatches.hpp"
#include "shell/growing_ornament.hpp"
#include "shell/intro_pages.hpp"
#include "shell/keyboard_displays.hpp"
#include "shell/language_buttons.hpp"
#include "shell/menu_button.hpp"
#include "shell/menu_items.hpp"
#include "shell/menu_key_handler.hpp"
#include "shell/note_name_key.hpp"
#include "shell/return_button.hpp"
#include "shell/settings_picture.hpp"
#include "shell/theme_backgrounds.hpp"
#include "shell/theme_decorations.hpp"
#include "shell/theme_skins.hpp"
#include "shell/tour_bubbles.hpp"
#include "shell/vibration_areas.hpp"
#include "shell/vibration_switch.hpp"

namespace velmo::shell {

void registerKeyboardShellKinds(core::KindRegistry& kinds) {
  registerThemeBackgrounds(kinds);
  registerThemeDecorations(kinds);
  registerThemeSkins(kinds);
  registerKeyboardDisplays(kinds);
  registerColourSwatches(kinds);
  // The menu button and the menu items change one another's kinds by name, as when opening turns
  // `o_face_kapali` into `o_face`, so both families belong in the same registry.
  registerMenuButton(kinds);
  registerMenuItems(kinds);
  registerSettingsPicture(kinds);
  registerReturnButton(kinds);
  registerMenuKeyHandler(kinds);
  registerLanguageButtons(kinds);
  registerVibrationSwitch(kinds);
  registerVibrationAreas(kinds);
  registerGrowingOrnament(kinds);
  registerTourBubbles(kinds);
  registerNoteNameKey(kinds);
  registerIntroPages(kinds);
}

}  // namespace velmo::shell

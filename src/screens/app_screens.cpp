/*
 * Assembles the app in two passes: one collects the kinds of every subsystem in a registry, the
 * other adds the screens and has the layout functions fill them. The results live in the
 * registries passed in, and nothing is kept here. A new subsystem needs a call in the first pass;
 * a new screen needs its name in `app::kScreenNames` and, unless it stays empty, a layout in the
 * second.
 */
#include "screens/app_screens.hpp"

#include "app/screens.hpp"
#include "favourites/favourite_kinds.hpp"
#include "keyboard/keyboard_kinds.hpp"
#include "rhythm/rhythm_kinds.hpp"
#include "screens/keyboard_screen.hpp"
#include "screens/lesson_screens.hpp"
#include "screens/name_screens.hpp"
#include "screens/practice_screen.hpp"
#include "screens/result_rooms.hpp"
#include "screens/song_game_screens.hpp"
#include "screens/song_rooms.hpp"
#include "screens/start_screens.hpp"
#include "screens/task_screen.hpp"
#include "screens/test_screen.hpp"
#include "screens/update_screens.hpp"
#include "shell/keyboard_shell.hpp"
#include "shell/name_kinds.hpp"
#include "shell/shell_kinds.hpp"
#include "shop/shop_kinds.hpp"
#include "songgame/songgame_kinds.hpp"
#include "voices/voice_kinds.hpp"

namespace velmo::screens {

void registerKinds(core::KindRegistry& kinds) {
  // Each subsystem adds its kinds here.
  registerTestScreenKinds(kinds);
  keyboard::registerKeyboardKinds(kinds);
  shell::registerShellKinds(kinds);
  shell::registerNameKinds(kinds);
  shell::registerKeyboardShellKinds(kinds);
  rhythm::registerRhythmKinds(kinds);
  songgame::registerSongGameKinds(kinds);
  voices::registerVoiceKinds(kinds);
  favourites::registerFavouriteKinds(kinds);
  shop::registerShopKinds(kinds);
  // Last: it marks kinds of other subsystems.
  voices::letTouchesThroughPanels(kinds);
}

void layOutScreens(core::ScreenRegistry& screens) {
  // Every screen exists, even while nothing stands on it yet.
  for (std::string_view name : app::kScreenNames) screens.add(name);
  // The layouts run after the loop, so each screen named there is already added when its layout
  // begins.
  layOutTestScreen(screens);
  // This one call fills the white-key screen, the black-key screen and the chooser.
  layOutKeyboardScreens(screens);
  layOutPracticeScreen(screens);
  layOutStartScreens(screens);
  layOutNameScreens(screens);
  layOutSongRooms(screens);
  layOutResultRooms(screens);
  layOutSongGameScreens(screens);
  layOutLessonScreens(screens);
  layOutUpdateScreens(screens);
  layOutTaskScreen(screens);
}

}  // namespace velmo::screens

/*
 * Fills the app's registries from its subsystems and finds its asset folders. Kinds, screens and
 * pictures are filled by separate calls that keep no state here; the objects passed in hold all
 * results.
 */
#include "app/setup.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/keyboard_screen.hpp"
#include "app/screens.hpp"
#include "app/shell_screens.hpp"
#include "app/test_screen.hpp"
#include "keyboard/keyboard_kinds.hpp"
#include "platform/core/table_text.hpp"
#include "shell/keyboard_shell.hpp"
#include "shell/name_kinds.hpp"
#include "shell/shell_kinds.hpp"

namespace velmo::app {

void registerKinds(core::KindRegistry& kinds) {
  // Each subsystem adds its kinds here.
  registerTestScreenKinds(kinds);
  keyboard::registerKeyboardKinds(kinds);
  shell::registerShellKinds(kinds);
  shell::registerNameKinds(kinds);
  shell::registerKeyboardShellKinds(kinds);
}

// The names are added first, so the layout functions below place objects on screens that already
// exist.
void layOutScreens(core::ScreenRegistry& screens) {
  // Every screen exists, even while nothing stands on it yet; subsystems add their placements.
  for (std::string_view name : kScreenNames) screens.add(name);
  layOutTestScreen(screens);
  layOutKeyboardScreen(screens);
  layOutShellScreens(screens);
}

bool loadPictures(gfx::PictureCatalogue& pictures, const std::string& assetDir, std::string* error) {
  auto files = core::tableFiles(assetDir + "/pictures", "picture catalogues", error);
  if (!files) return false;
  for (const auto& file : *files) {
    std::string why;
    // The first file that fails ends the load, and its path is put before the reason. The caller
    // may pass a null error pointer.
    if (!pictures.loadFile(file.string(), &why)) {
      if (error) *error = file.string() + ": " + why;
      return false;
    }
  }
  return true;
}

namespace {
std::string fromEnvironmentOr(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  // A variable set to empty text counts as unset, so the path fixed at build time is used.
  return value && *value ? value : fallback;
}
}  // namespace

std::string assetDirectory() {
  return fromEnvironmentOr("VELMO_ASSETS", VELMO_ASSET_DIR);
}

std::string bakedDirectory() {
  return fromEnvironmentOr("VELMO_BAKED", VELMO_BAKED_DIR);
}

}  // namespace velmo::app

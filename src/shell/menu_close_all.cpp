/*
 * Returns the menu, its button and the colour swatches to their closed kinds, and saves the theme
 * number. The closing pass leaves `kapatbunu` alone, so a caller that needs it changed sets it
 * itself.
 */
#include "shell/colour_swatches.hpp"
#include "shell/menu_swaps.hpp"
#include "shell/saved_values.hpp"
#include "shell/theme_looks.hpp"

namespace velmo::shell {

void runCloseAll(core::World& world) {
  for (core::Instance* logo : world.all("o_v_logo")) {
    logo->setPicture("v_logo");
    logo->frame = 0;
    logo->frameSpeed = 1;
  }
  // The settings item opens `redist_acik` right after this call; in the other order it would be
  // closed again at once.
  swapAll(world, "redist_acik", "redist_kapali");
  swapAll(world, "o_acik_ietsim", "o_ilitism");
  swapAll(world, "o_face", "o_face_kapali");
  swapAll(world, "o_web", "o_web_kapali");
  swapAll(world, "o_ayarlar", "o_ayarlar_kapali");
  swapAll(world, "o_ekran_arka", "o_ekran_arka_kapali");
  swapAll(world, "o_cikis_tusu", "o_cikistusu_kapali");
  swapAll(world, "o_acik_ietsim", "o_ilitism");
  // Walks the swatches' own table, so a row added there is closed here too.
  for (const SwatchRow& s : swatchRows()) swapAll(world, s.open, s.closed);
  swapAll(world, "o_ekran_arka", "o_ekran_arka_kapali");
  swapAll(world, "o_geriy", "o_geriy_kapali");
}

void saveTheme(const services::Services& s, double renk) {
  saveValue(s, kThemeFile, renk);
}

}  // namespace velmo::shell

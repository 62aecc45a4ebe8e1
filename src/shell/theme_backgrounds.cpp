#include "shell/theme_backgrounds.hpp"

#include "app/theme_index.hpp"
#include "shell/saved_values.hpp"
#include "shell/theme_looks.hpp"

namespace velmo::shell {
namespace {
// Behind everything on the keyboard screen.
constexpr double kBackgroundDepth = 1000;
}  // namespace

void ThemeBackground::onCreate() {
  // A value that names no theme draws the default and is saved back as it, so the file heals.
  const double saved = loadSaved(services(), kThemeFile);
  g().renk = app::themeRow(saved, kThemeCount) ? saved : 0;
}

void ThemeSetter::onStep() {
  auto look = themeLook(g().renk);
  if (!look || !look->background) return;
  for (core::Instance* background : world().all("arkaplans")) background->setPicture(look->background);
}

void registerThemeBackgrounds(core::KindRegistry& kinds) {
  kinds.add<ThemeBackground>("arkaplans").picture("velmo_arka").depth(kBackgroundDepth);
  kinds.add<ThemeSetter>("renkler_ayar").visible(false);
  kinds.add<SecondBackground>("o_arkaplan1").picture("arka_bant");
}

}  // namespace velmo::shell

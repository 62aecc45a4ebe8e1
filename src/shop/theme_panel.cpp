/*
 * Assembles and takes down the theme panel. Creating the backdrop builds the rest, the back arrow
 * and back button leave the panel, and removeThemePanel destroys its parts by kind name. The grid
 * reuses the strip's scroller with its own list, gridKinds, and removal walks the same list, so a
 * kind added there is both dragged and removed, the selection flash alone being spared.
 */
#include "shop/theme_panel.hpp"

#include <array>
#include <string>
#include <vector>

#include "shop/for_you_panel.hpp"
#include "shop/shop_names.hpp"
#include "shop/strip_openers.hpp"
#include "shop/theme_names.hpp"
#include "shop/theme_table.hpp"
#include "shop/theme_tiles.hpp"

namespace velmo::shop {
namespace {

// Serves as index into kPlates and as the row() of each ThemePlate, so the order of the two must
// match.
enum PlateRow { kNotice, kArrow, kBackButton };
struct PlateLook {
  const char* kind;
  LanguagePictures pictures;
  double depth;
};
constexpr PlateLook kPlates[] = {
    {kThemeNotice, {"tema_uyari", "tema_yazz_ing", "tema_yazz_ar"}, -1111118},
    {kThemeBackArrow, {"geri_don_tema_tr", "geri_don_tema_ing", "geri_don_tema_ar"}, -1111118},
    {kThemeBackButton, {"geri_senin", "geri_senin2_ing", "geri_senin2_ar"}, -1111123},
};

// What moves when the grid is dragged: the tiles, their buttons and texts, the selection marks.
const std::vector<std::string_view>& gridKinds() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const ThemeRow& r : themeRows()) out.push_back(themeTileKind(r.number));
    for (int n = 1; n <= kPaidThemes; ++n) {
      out.push_back(buyButtonKind(n));
      out.push_back(ownedStateKind(n));
      out.push_back(previewButtonKind(n));
    }
    out.emplace_back(kSelectionFlash);
    out.emplace_back(kSelectionLabel);
    return out;
  }();
  // The views point into names, which is static and unchanged once filled; a local or still
  // growing vector would leave them dangling.
  static const std::vector<std::string_view> views(names.begin(), names.end());
  return views;
}

// True when the kind is registered, not when an instance exists; it guards the two hand kinds
// before destroyAll.
bool built(const core::World& world, std::string_view kind) {
  return world.kinds().find(kind) != core::kNoKind;
}

void leaveThemePanel(core::World& world) {
  returnFromSubPanel(world);
  removeThemePanel(world, false);
}

}  // namespace

void removeThemePanel(core::World& world, bool keepNotice) {
  // A running flash is left to end by itself.
  for (std::string_view kind : gridKinds())
    if (kind != kSelectionFlash) world.destroyAll(kind);
  for (const char* kind : {kThemeGirl, kThemeBackdrop, kThemeBackArrow, kThemeBackButton, kThemeGridScroller})
    world.destroyAll(kind);
  if (!keepNotice) world.destroyAll(kThemeNotice);
  if (built(world, kHandHint)) world.destroyAll(kHandHint);
  if (built(world, kHandBacking)) world.destroyAll(kHandBacking);
}

void ThemeBackdrop::onCreate() {
  depth = -1111117;
  core::World& w = world();
  w.create(kThemeGirl, 800, 480);
  w.create(kThemeBackArrow, 7, 43);
  w.create(kThemeBackButton, 720, 430);
  w.create(kThemeNotice, 23, 400);
  for (const ThemeRow& r : themeRows()) w.create(themeTileKind(r.number), r.x, r.y);
  // Starts at x 0 because the scroller's x is the scroll offset and the tiles have just been
  // placed unscrolled.
  w.create(kThemeGridScroller, 0, 0);
}

void ThemePlate::onCreate() {
  depth = kPlates[row()].depth;
  pictures_ = kPlates[row()].pictures;
  pop_.step = 0.1;
  // Comes last because it starts the pop-in, which needs its step of 0.1 set by then.
  PoppingButton::onCreate();
}

void ThemePlate::onTap() {
  // The notice inherits the tap handling but ignores it; the arrow and the button both leave.
  if (row() != kNotice) leaveThemePanel(world());
}

void ThemesTile::onStep() {
  StripObject::onStep();
  setPicture(
      LanguagePictures{"temalar_beyaz_kare", "temalar_beyaz_kare_ing", "temalar_beyaz_kare_ar"}.in(g().dil));
}

void ThemesTile::onTap() {
  openFromStrip(world(), kThemeBackdrop);
}

std::span<const std::string_view> ThemeGridScroller::movingKinds() const {
  // Dragging, coasting and the edge limits stay those of StripScroller, measured over these kinds
  // instead of the strip's.
  return gridKinds();
}

void registerThemePanel(core::KindRegistry& kinds) {
  kinds.add<ThemeBackdrop>(kThemeBackdrop).picture("tema_arkaplan").depth(-1111117).shieldsTouches();
  kinds.add<app::Object>(kThemeGirl).picture("tema_kiz").depth(-1111118);
  for (int r = kNotice; r <= kBackButton; ++r)
    kinds.add<ThemePlate>(kPlates[r].kind, r).picture(kPlates[r].pictures.tr).depth(kPlates[r].depth);
  kinds.add<ThemesTile>(kThemesTile).picture("temalar_beyaz_kare").depth(-1111118);
  kinds.add<ThemeGridScroller>(kThemeGridScroller);
  registerThemeTiles(kinds);
}

}  // namespace velmo::shop

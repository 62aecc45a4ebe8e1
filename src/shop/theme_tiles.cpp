/*
 * Draws the theme tiles, sells the paid themes and switches the theme in use. The global `renk` is
 * the shared selection: tiles and owned buttons compare it with their own row's value, so a choice
 * made on one shows on the others without any message. A free tile selects on its own tap, while a
 * paid tile creates a buy button that changes kind once its flag is 1 and selects from then on.
 * Both ways end in the same select method.
 */
#include "shop/theme_tiles.hpp"

#include <string>

#include "app/points.hpp"
#include "shop/theme_names.hpp"

namespace velmo::shop {
namespace {

constexpr int kWhite = 16777215;
constexpr double kButtonDx = 55, kPreviewDx = 57, kButtonDy = 52;
constexpr double kFlashStep = 0.1;
constexpr int kFlashFadeFrames = 10, kFlashLinger = 10;

// The paid themes' buy buttons are rows 0..4, their owned states rows 5..9.
int paidNumber(int row) {
  // With five paid themes, rows 1 and 6 both give theme 2.
  return row % kPaidThemes + 1;
}

void drawUseLabel(gfx::Canvas& canvas, double x, double y, bool selected, double dil, double selectedDx) {
  canvas.setFont("kalin_font");
  canvas.setColour(kWhite);
  canvas.setAlign(gfx::HAlign::Center, gfx::VAlign::Top);
  if (selected)
    canvas.text(x + selectedDx, y, dil == 0 ? "SECiLDi" : "USED");
  else
    canvas.text(x, y, dil == 0 ? "KULLAN" : "USE");
}

}  // namespace

// Old labels go before the new one is made, which keeps it single. Flashes are left alone here,
// since they remove themselves after fading.
void ThemeSelector::select(double renk, double labelX, double labelY, double flashX, double flashY) {
  core::World& w = world();
  w.destroyAll(kSelectionLabel);
  w.create(kSelectionLabel, labelX, labelY);
  w.create(kSelectionFlash, flashX, flashY);
  g().renk = renk;
  settings().writeReal(kThemeSettingsFile, "Score", "Score2", renk);
}

const ThemeRow& ThemeTile::theme() const {
  return themeRows()[static_cast<std::size_t>(row())];
}

// The paid tile of theme 1, centred at (180, 143), puts its buy button at (125, 195) and its
// preview button at (237, 195). A free tile makes the selection label if its theme is already the
// chosen one.
void ThemeTile::onCreate() {
  const ThemeRow& t = theme();
  depth = -1111119;
  pop_.delay = t.tileDelay;
  pop_.start(*this);
  if (t.owned) {
    world().create(buyButtonKind(t.number), x - kButtonDx, y + kButtonDy);
    world().create(previewButtonKind(t.number), x + kPreviewDx, y + kButtonDy);
  } else if (g().renk == t.renk) {
    world().create(kSelectionLabel, x, y + kButtonDy);
  }
}

void ThemeTile::onStep() {
  pop_.advance(*this);
  ++age_;
}

void ThemeTile::onDrawOverlay(gfx::Canvas& canvas) {
  const ThemeRow& t = theme();
  if (age_ < t.textsFrom) return;
  const double dil = g().dil;
  canvas.setColour(kWhite);
  canvas.setAlign(gfx::HAlign::Center, gfx::VAlign::Top);
  canvas.setFont("kalin_font_fazla");
  canvas.text(x, y - 70, t.title.in(dil));
  canvas.setFont("senin_inin_font_orta");
  canvas.text(x, y - 50, t.tagline.in(dil));
  if (!t.owned) drawUseLabel(canvas, x, y + 43, g().renk == t.renk, dil, dil == 0 ? 10 : 0);
}

void ThemeTile::onTap() {
  const ThemeRow& t = theme();
  if (!t.owned) select(t.renk, x, y + kButtonDy, x, y);
}

const ThemeRow& PaidThemeButton::theme() const {
  return *themeRow(paidNumber(row()));
}

// The state is read from the row alone, so the change of kind is what flips it: theme 3 goes from
// row 2 to row 7.
bool PaidThemeButton::owned() const {
  return row() >= kPaidThemes;
}

void PaidThemeButton::onCreate() {
  depth = -1111120;
  pop_.delay = theme().buttonsDelay;
  pop_.start(*this);
}

void PaidThemeButton::becomeOwned() {
  world().changeKind(*this, ownedStateKind(theme().number), false);
  setPicture(g().renk == theme().renk ? "tema_secildi_yazi" : "v_money_satinal_buton_alindi");
}

void PaidThemeButton::onStep() {
  pop_.advance(*this);
  const ThemeRow& t = theme();
  if (owned()) {
    setPicture(g().renk == t.renk ? "tema_secildi_yazi" : "v_money_satinal_buton_alindi");
    return;
  }
  setPicture(LanguagePictures{"incele_pembe_buyuk_tr", "incele_pembe_buyuk_ing", "incele_pembe_buyuk_ar"}.in(
      g().dil));
  // Watching the flag here also turns the button when other code has set it to 1.
  if (g().*t.owned == 1) becomeOwned();
}

void PaidThemeButton::onDrawOverlay(gfx::Canvas& canvas) {
  // The label waits for the end of the pop-in, as its text does not grow with the button.
  if (!owned() || !Appear::done(*this)) return;
  drawUseLabel(canvas, x, y - 10, g().renk == theme().renk, g().dil, 10);
}

void PaidThemeButton::onTap() {
  const ThemeRow& t = theme();
  if (owned()) {
    // The button sits 55 left of and 52 below the tile's centre, so this offset brings the flash
    // back close to that centre.
    select(t.renk, x, y, x + 52, y - 52);
    return;
  }
  // Only while the flag is 0: a second finger, or a tap before the step that swaps the button, pays
  // nothing more.
  if (g().*t.owned != 0) return;
  // The button turns only if the spending succeeds; otherwise it stays a buy button.
  if (app::spendPoints(context(), settings(), kThemePrice, {t.owned})) becomeOwned();
}

void SelectionFlash::onCreate() {
  depth = -1111122;
  alpha = 1;
}

void SelectionFlash::onStep() {
  // Steps are counted because ten subtractions of 0.1 need not end at exactly 0. This return also
  // keeps the timer from being set anew in later steps, which would put off the removal.
  if (fadeSteps_ == kFlashFadeFrames) return;
  alpha -= kFlashStep;
  if (++fadeSteps_ == kFlashFadeFrames) setTimer(0, kFlashLinger);
}

void SelectionFlash::onTimer(int) {
  world().destroyAll(kSelectionFlash);
}

void SelectionLabel::onCreate() {
  depth = -1111223;
  pop_.start(*this);
}

void SelectionLabel::onStep() {
  pop_.advance(*this);
}

void registerThemeTiles(core::KindRegistry& kinds) {
  int r = 0;
  for (const ThemeRow& t : themeRows())
    kinds.add<ThemeTile>(themeTileKind(t.number), r++)
        .picture("tema_kart_" + std::to_string(t.number))
        .depth(-1111119);
  // Theme n gets rows n - 1 and n + 4; paidNumber and owned depend on this split.
  for (int n = 1; n <= kPaidThemes; ++n) {
    kinds.add<PaidThemeButton>(buyButtonKind(n), n - 1).picture("incele_pembe_buyuk_tr").depth(-1111120);
    kinds.add<PaidThemeButton>(ownedStateKind(n), kPaidThemes + n - 1)
        .picture("v_money_satinal_buton_alindi")
        .depth(-1111120);
  }
  kinds.add<SelectionFlash>(kSelectionFlash).picture("tema_secildi_flas").depth(-1111122);
  kinds.add<SelectionLabel>(kSelectionLabel).picture("tema_secildi_isaret").depth(-1111223);
}

}  // namespace velmo::shop

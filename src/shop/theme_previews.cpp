/*
 * Puts one paid theme's preview in place of the theme panel and brings the panel back afterwards.
 * Opening creates the preview and its surroundings, then removes the panel's objects; going back
 * destroys them and creates a theme backdrop, which builds the panel afresh. The numbered objects
 * know their theme only by their registered row, which leads to their delay and texts in the
 * preview table.
 */
#include "shop/theme_previews.hpp"

#include <string>

#include "shop/theme_names.hpp"
#include "shop/theme_panel.hpp"
#include "shop/theme_table.hpp"

namespace velmo::shop {
namespace {

constexpr int kWhite = 16777215;

// Rows count from 0 and themes from 1, so row 2 is theme 3. Registration uses the reverse, n - 1.
int themeOf(int row) {
  return row + 1;
}

}  // namespace

void openThemePreview(core::World& world, int number) {
  world.create(previewKind(number), 400, 240);
  world.create(kPreviewBack, 720, 430);
  world.create(kPreviewBackdrop, 0, 0);
  world.create(kPreviewArrow, 8, 45);
  removeThemePanel(world, true);
}

void PreviewButton::onCreate() {
  depth = -1111120;
  pop_.delay = previewRow(themeOf(row())).buttonDelay;
  pictures_ = {"onizleme", "onizleme_ing", "onizleme_ar"};
  PoppingButton::onCreate();
}

void PreviewButton::onTap() {
  openThemePreview(world(), themeOf(row()));
}

void ThemePreview::onCreate() {
  depth = -1111119;
  pop_.start(*this);
}

void ThemePreview::onStep() {
  pop_.advance(*this);
}

// The texts stand at fixed places and do not follow the object's position or its pop-in.
void ThemePreview::onDrawOverlay(gfx::Canvas& canvas) {
  const PreviewRow& p = previewRow(themeOf(row()));
  const double dil = g().dil;
  canvas.setColour(kWhite);
  canvas.setAlign(gfx::HAlign::Left, gfx::VAlign::Top);
  canvas.setFont("kalin_font_fazla");
  canvas.text(35, 35, p.title.in(dil));
  canvas.setFont("senin_inin_font_orta");
  canvas.text(35, 55, p.tagline.in(dil));
}

void PreviewArrow::onCreate() {
  depth = -1111118;
  pop_.start(*this);
}

void PreviewArrow::onStep() {
  pop_.advance(*this);
}

void PreviewBackButton::onCreate() {
  depth = -1111123;
  pop_.step = 0.1;
  pictures_ = {"geri_senin", "geri_senin2_ing", "geri_senin2_ar"};
  PoppingButton::onCreate();
}

void PreviewBackButton::onTap() {
  core::World& w = world();
  // Clears all the preview kinds, so the button need not know which one is open.
  for (int n = 1; n <= kPaidThemes; ++n) w.destroyAll(previewKind(n));
  // The notice plate outlived the panel when the preview opened. It has to go before the new
  // backdrop makes another.
  for (const char* kind : {kPreviewBackdrop, kPreviewArrow, kThemeNotice}) w.destroyAll(kind);
  w.create(kThemeBackdrop, 0, 0);
  destroy();
}

void registerThemePreviews(core::KindRegistry& kinds) {
  for (int n = 1; n <= kPaidThemes; ++n) {
    kinds.add<PreviewButton>(previewButtonKind(n), n - 1).picture("onizleme").depth(-1111120);
    kinds.add<ThemePreview>(previewKind(n), n - 1)
        .picture("tema_onizleme_" + std::to_string(n))
        .depth(-1111119);
  }
  kinds.add<app::Object>(kPreviewBackdrop).picture("tema_onizleme_arkaplan").depth(-1111117).shieldsTouches();
  kinds.add<PreviewArrow>(kPreviewArrow).picture("tema_onizleme_ok").depth(-1111118);
  kinds.add<PreviewBackButton>(kPreviewBack).picture("geri_senin").depth(-1111123);
}

}  // namespace velmo::shop

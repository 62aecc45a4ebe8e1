#pragma once
// The previews of the five paid themes: the preview button `o_tema_N_incele` on paid tile N, the
// preview `o_tema_onizleme_N` with its own title and tagline, its backdrop, header arrow and back
// button. A preview takes the theme panel's place (its notice plate stays) and always returns into a
// theme panel built anew. Nothing is bought or selected in a preview.

#include "app/context.hpp"
#include "platform/core/kind.hpp"
#include "shop/appear.hpp"
#include "shop/popping_button.hpp"

namespace velmo::shop {

// Shows preview `number` (1..5) in place of the theme panel.
void openThemePreview(core::World& world, int number);

class PreviewButton : public PoppingButton {
 public:
  void onCreate() override;

 protected:
  void onTap() override;
};

class ThemePreview : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onDrawOverlay(gfx::Canvas& canvas) override;

 private:
  Appear pop_{4, 0.2};
};

class PreviewArrow : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;

 private:
  Appear pop_{0, 0.2, true};
};

class PreviewBackButton : public PoppingButton {
 public:
  void onCreate() override;

 protected:
  void onTap() override;
};

void registerThemePreviews(core::KindRegistry& kinds);

}  // namespace velmo::shop

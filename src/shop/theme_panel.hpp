#pragma once
// The theme panel over the keyboard screen. Creating its backdrop `o_tema_arkaplan` builds it: the
// decorative girl, the back arrow and back button, the notice plate, the twelve theme tiles and the
// grid's scroller. Its back controls return into the for-you panel; the themes tile of the for-you
// strip opens it.

#include "app/context.hpp"
#include "platform/core/kind.hpp"
#include "shop/popping_button.hpp"

namespace velmo::shop {

// Removes every object of the theme panel (the notice plate too unless `keepNotice`) and the for-you
// panel's hand hint with its backing.
void removeThemePanel(core::World& world, bool keepNotice);

class ThemeBackdrop : public app::Object {
 public:
  void onCreate() override;
};

// The notice plate and the two back controls grow by 0.1 a frame from 0, at once.
class ThemePlate : public PoppingButton {
 public:
  void onCreate() override;

 protected:
  void onTap() override;
};

class ThemesTile : public StripButton {
 public:
  void onStep() override;

 protected:
  void onTap() override;
};

// Drags the grid's columns 4..6 into view, as the for-you strip does.
class ThemeGridScroller : public StripScroller {
 protected:
  std::span<const std::string_view> movingKinds() const override;
};

void registerThemePanel(core::KindRegistry& kinds);

}  // namespace velmo::shop

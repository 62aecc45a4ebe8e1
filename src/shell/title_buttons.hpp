#pragma once
// The title buttons of the name screens, one kind per title of the title table (a country's unlocked
// form is its title button). A button follows the language with its two pictures (not Z, not the
// countries), is tinted red while hovered, and on press fades the hint, clicks and sets `isim` to its
// id; Z only sets `isim`. The buttons of titles still to be earned, and the four never offered, hide
// themselves at creation. `o_tamam_gorev` (34), once shown for 100 frames, brings its head object and
// nine sparkles.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class TitleButton : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onHover(const core::PointerEvent&) override;
  void onLeave() override;
  void onPress(const core::PointerEvent&) override;
  void onTimer(int index) override;
};

void registerTitleButtons(core::KindRegistry& kinds);

}  // namespace velmo::shell

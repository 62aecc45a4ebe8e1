/*
 * Registers one strip button that follows the language every frame and, on a tap, creates the
 * lessons backdrop first and clears the strip after it.
 */
#include "shop/lessons_tile.hpp"

#include "app/language.hpp"
#include "shop/for_you_panel.hpp"
#include "shop/strip.hpp"

namespace velmo::shop {
namespace {

class LessonsTile : public StripButton {
 public:
  void onStep() override {
    StripButton::onStep();
    // Chosen anew each frame, so a changed dil shows at the next step.
    setPicture(
        app::byLanguage(g().dil, "dersler_beyaz_kare", "dersler_beyaz_kare_ing", "dersler_beyaz_kare_ar"));
  }

 protected:
  void onTap() override {
    world().create("o_dersler_arkaplan", 0, 0);
    leaveForSubPanel(world());
  }
};

}  // namespace

void registerLessonsTile(core::KindRegistry& kinds) {
  kinds.add<LessonsTile>("o_dersler_karesi").picture("dersler_beyaz_kare").depth(-1111118);
}

}  // namespace velmo::shop

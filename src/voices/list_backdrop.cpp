/*
 * Sets up the backdrop, whose creation also provides the scroller and whose press rebuilds the
 * blink marker.
 */
#include "voices/list_backdrop.hpp"

#include "app/panel_depths.hpp"
#include "voices/list_helpers.hpp"
#include "voices/list_names.hpp"

namespace velmo::voices {

void ListBackdrop::onCreate() {
  alpha = 1;
  // An existing scroller is kept, because its x records how far the layer has moved.
  if (!world().exists(kScroller)) world().create(kScroller, 0, 0);
}

void ListBackdrop::onPress(const core::PointerEvent&) {
  world().destroyAll(kBlinkMarker);
  createIfBuilt(world(), kBlinkMarker, kCloseX, kCloseY);
}

void registerListBackdrop(core::KindRegistry& kinds) {
  kinds.add<ListBackdrop>(kBackdrop).picture("b_ekran_arka").depth(app::kListBackdropDepth).shieldsTouches();
}

}  // namespace velmo::voices

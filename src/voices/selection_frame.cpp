/*
 * Keeps a single selection frame by replacing it on each selection, so the new one starts its
 * pop-in afresh.
 */
#include "voices/selection_frame.hpp"

#include "app/panel_depths.hpp"
#include "voices/list_names.hpp"

namespace velmo::voices {

// Width reaches about 1.0 on the fifth step and passes it on the sixth, where it is held at 1.
constexpr PopIn kFramePopIn{PopIn::Grows::Width, 0.2, 1};

void SelectionFrame::onCreate() {
  xscale = 0;
  yscale = 1;
}

void SelectionFrame::onStep() {
  popInStep(*this, kFramePopIn, grown_);
}

void frameSelectedEntry(core::World& world, double x, double y) {
  world.destroyAll(kSelectionFrame);
  world.create(kSelectionFrame, x, y);
}

void registerSelectionFrame(core::KindRegistry& kinds) {
  kinds.add<SelectionFrame>(kSelectionFrame).picture("b_ses_secildi").depth(app::kSelectionFrameDepth);
}

}  // namespace velmo::voices

#pragma once
// `b_ses_secildi`: the frame on the list entry selected last. It is rebuilt, not moved: a selection
// destroys every frame and makes a new one at the entry, which grows in from zero width.

#include "app/context.hpp"
#include "platform/core/kind.hpp"
#include "voices/list_helpers.hpp"

namespace velmo::voices {

class SelectionFrame : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;

 private:
  bool grown_ = false;
};

// What an entry does when a release selects it.
void frameSelectedEntry(core::World& world, double x, double y);

void registerSelectionFrame(core::KindRegistry& kinds);

}  // namespace velmo::voices

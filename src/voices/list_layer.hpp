#pragma once
// The list layer: what a list panel lays on its wide grid and the scroller moves sideways (entries,
// EMPTY tiles, the drum-kit tile, ad-lock covers and their prompts, the selection frame, the padlock
// plate). The rest of a panel (backdrop, titles, close button, add button, slot squares) stays put.

#include <string>
#include <vector>

#include "platform/core/world.hpp"

namespace velmo::voices {

// Every kind of the layer, built or not.
const std::vector<std::string>& listLayerKinds();

// The left and right edges of the layer's pictures as they stand; `found` false when it holds none.
struct LayerExtent {
  bool found = false;
  double left = 0, right = 0;
};
LayerExtent listLayerExtent(const core::World& world);

// Moves every instance of the layer by dx.
void shiftListLayer(core::World& world, double dx);

}  // namespace velmo::voices

/*
 * Looks up a theme's picture and blend colour and puts both on every glow strip.
 */
#include "rhythm/banks/right_glow.hpp"

#include <iterator>

#include "rhythm/players/object_looks.hpp"

namespace velmo::rhythm::banks {

const RightGlow* rightGlow(double renk) {
  // The match is exact: 2 gives the green row, while 2.5, -1 or 8 gives null.
  for (std::size_t k = 0; k < std::size(kRightGlows); ++k)
    if (renk == static_cast<double>(k)) return &kRightGlows[k];
  return nullptr;
}

void setRightGlowByTheme(core::World& world, double renk) {
  const RightGlow* glow = rightGlow(renk);
  if (!glow) return;
  for (core::Instance* strip : world.all(names::kGlowStrip)) {
    strip->setPicture(glow->picture);
    strip->blend = glow->blend;
  }
}

}  // namespace velmo::rhythm::banks

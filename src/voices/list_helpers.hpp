#pragma once
// Small rules every list-chrome object follows: the picture chosen by language, the pop-in of a tile,
// and the creation of kinds that other subsystems may not have built yet.

#include <array>
#include <string_view>

#include "app/context.hpp"

namespace velmo::voices {

// The picture for `dil` 0, 1 or 2; any other value leaves the picture as it was.
inline void pictureByLanguage(core::Instance& i, double dil, const std::array<const char*, 3>& pictures) {
  if (dil == 0 || dil == 1 || dil == 2) i.setPicture(pictures[static_cast<std::size_t>(dil)]);
}

// A tile comes into view by growing a scale from 0 by `step` a frame; from the frame the watched scale
// passes `full`, both are held at `full`.
struct PopIn {
  enum class Grows { Both, Width, Height };
  Grows grows = Grows::Both;
  double step = 0.1;
  double full = 1;
};

// Returns true once grown (and from then on), keeping `done` as the instance's pop-in flag.
inline bool popInStep(core::Instance& i, const PopIn& p, bool& done) {
  if (done) return true;
  bool width = p.grows != PopIn::Grows::Height, height = p.grows != PopIn::Grows::Width;
  if (width) i.xscale += p.step;
  if (height) i.yscale += p.step;
  if ((height ? i.yscale : i.xscale) > p.full) {
    i.xscale = i.yscale = p.full;
    done = true;
  }
  return done;
}

// Creates `kind` when some subsystem has registered it: the lists name kinds that later parts of the
// app build, and a kind not built yet is passed over.
inline core::Instance* createIfBuilt(core::World& world, std::string_view kind, double x, double y) {
  return world.kinds().find(kind) == core::kNoKind ? nullptr : world.create(kind, x, y);
}

}  // namespace velmo::voices

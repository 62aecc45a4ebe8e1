/*
 * Drops a beam of light down the screen and sends it back to its start, with a newly picked
 * picture, when it meets a stopper.
 */
#include "shell/light_beam.hpp"

#include "platform/core/random.hpp"

namespace velmo::shell {

void LightBeam::pickPicture() {
  setPicture(kBeamPictures[static_cast<std::size_t>(random().integer(3))]);
}

void LightBeam::onStep() {
  y += random().range(1, 3);
}

void LightBeam::onCollision(core::Instance& other) {
  if (!other.isKind("huzme_durdurucu")) return;
  x = xstart;
  y = ystart;
  pickPicture();
}

void registerLightBeam(core::KindRegistry& kinds) {
  // The collision is declared here for the same kind that onCollision tests for.
  kinds.add<LightBeam>("o_isik_huzme").picture("isik_huzme_1").depth(40).collidesWith("huzme_durdurucu");
  // The stopper only holds an area; it is not seen.
  kinds.add<BeamStopper>("huzme_durdurucu").picture("huzme_durdurucu").visible(false);
}

}  // namespace velmo::shell

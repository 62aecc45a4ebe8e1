/*
 * Writes look fields to each instance that world.all finds for a kind name; the resting look of
 * the variation buttons is put together from the same helper.
 */
#include "rhythm/players/object_looks.hpp"

namespace velmo::rhythm {

void showPicture(core::World& world, std::string_view kind, std::string_view picture, double frame,
                 double speed) {
  for (core::Instance* i : world.all(kind)) {
    i->setPicture(picture);
    i->frame = frame;
    i->frameSpeed = speed;
  }
}

void swapPicture(core::World& world, std::string_view kind, std::string_view picture) {
  for (core::Instance* i : world.all(kind)) i->setPicture(picture);
}

void setFrameSpeed(core::World& world, std::string_view kind, double speed) {
  for (core::Instance* i : world.all(kind)) i->frameSpeed = speed;
}

void tint(core::World& world, std::string_view kind, int colour) {
  for (core::Instance* i : world.all(kind)) {
    i->blend = colour;
    // Alpha is written too, so a light that had been faded shows the colour at full strength.
    i->alpha = 1;
  }
}

void restVariationButtons(core::World& world) {
  // Variation 3 starts at frame 2 and runs at 0.1, a tenth of the speed of the other two.
  showPicture(world, names::kVariation3, "varvar1", 2, 0.1);
  showPicture(world, names::kVariation1, "varvar1", 0, 1);
  showPicture(world, names::kVariation2, "varvaracik", 0, 1);
}

}  // namespace velmo::rhythm

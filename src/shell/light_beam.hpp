#pragma once
// The falling light beam `o_isik_huzme` and its stopper `huzme_durdurucu`. The beam shows one of four
// pictures, picked at random, and falls 1, 2 or 3 px a frame, picked anew every frame; touching a
// stopper puts it back where it started with a new picture. Without a stopper it falls for ever.

#include <array>

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

inline constexpr std::array<const char*, 4> kBeamPictures = {"isik_huzme_1", "isik_huzme_2", "isik_huzme_3",
                                                             "isik_huzme_4"};

class LightBeam : public app::Object {
 public:
  void onCreate() override { pickPicture(); }
  void onStep() override;
  void onCollision(core::Instance& other) override;

 private:
  void pickPicture();
};

class BeamStopper : public app::Object {};

void registerLightBeam(core::KindRegistry& kinds);

}  // namespace velmo::shell

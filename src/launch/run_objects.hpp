#pragma once
// What lives for the whole run rather than on a screen, set up before the first screen: the points
// file is loaded (so an earner met anywhere adds to the saved balance), so are the song rooms' first-visit
// flags (a room entered straight away pays only a first visit), and the ad controller starts
// the network and hears every ad and consent event from then on.

#include <memory>

#include "app/context.hpp"
#include "platform/core/world.hpp"
#include "shop/ad_controller.hpp"

namespace velmo::launch {

class RunObjects {
 public:
  // The world must outlive this object.
  RunObjects(core::World& world, app::Context& context, services::Settings& settings);
  ~RunObjects();
  RunObjects(const RunObjects&) = delete;
  RunObjects& operator=(const RunObjects&) = delete;

 private:
  core::World& world_;
  shop::AdController ads_;
};

}  // namespace velmo::launch

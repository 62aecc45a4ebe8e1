/*
 * Loads the saved points and first visits, then ties the ad controller to the world's async events
 * for as long as the object lives.
 */
#include "launch/run_objects.hpp"

#include <iostream>

#include "app/points.hpp"
#include "songgame/first_visits.hpp"

namespace velmo::launch {

RunObjects::RunObjects(core::World& world, app::Context& context, services::Settings& settings)
    : world_(world), ads_(context, world.services(), std::cerr) {
  app::loadPoints(context, settings);
  songgame::loadFirstVisits(context.globals, settings);
  // Connected before start, so that events start brings about find their handler.
  world_.onAsyncEvent = [this](const services::AsyncEvent& event) { ads_.handle(event); };
  ads_.start();
}

RunObjects::~RunObjects() {
  world_.onAsyncEvent = nullptr;
}

}  // namespace velmo::launch

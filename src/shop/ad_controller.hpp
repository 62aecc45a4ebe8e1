#pragma once
// The ad controller `Obj_AdMob`: one for the whole run, made before the first screen and fed every
// "ads" and "consent" event. It starts the network, runs the consent flow, then loads the first
// interstitial, rewarded video and rewarded interstitial and switches app-open ads on (the load-all
// step), and asks for a new interstitial or rewarded interstitial after each one is used. Every event
// it hears is written to standard error as "AdMob: " and the event's fields as JSON.

#include <iosfwd>

#include "app/context.hpp"
#include "platform/services/services.hpp"

namespace velmo::shop {

class AdController {
 public:
  AdController(app::Context& context, const services::Services& services, std::ostream& debugLog);

  // Initialises the network; the rest follows from its events.
  void start();
  void handle(const services::AsyncEvent& event);

  // The JSON form of an event, as the debug line writes it.
  static std::string eventJson(const services::AsyncEvent& event);

 private:
  void loadAll();
  void consentTypeLine();

  app::Context& context_;
  services::Services services_;
  std::ostream& log_;
};

}  // namespace velmo::shop

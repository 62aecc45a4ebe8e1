#pragma once
// The one rule of every ad point: show an ad of the place's kind when one is loaded, else ask for one.
// Until the consent flow has ended (the ad controller's load-all step) no ad point loads or shows,
// so a rewarded place gives its not-ready message. A shown ad is no longer loaded, so two places that
// pass in one frame get one ad between them.

#include "app/context.hpp"
#include "platform/services/services.hpp"

namespace velmo::app {

// Returns whether an ad was shown; a rewarded place grants its reward only then.
bool passAdPoint(const Context& context, const services::Services& services, services::AdKind kind);
// The same for a place that reaches the app only through its world (nothing without the app's context).
bool passAdPoint(core::World& world, services::AdKind kind);

// The banner removals. No place shows a banner, so this asks the network to remove none it shows.
void removeBannerAd(const services::Services& services);

}  // namespace velmo::app

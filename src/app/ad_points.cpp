/*
 * The world overload takes the Context from the user data and defers to the other; with a null ad
 * service nothing is loaded, shown or removed.
 */
#include "app/ad_points.hpp"

namespace velmo::app {

bool passAdPoint(const Context& context, const services::Services& services, services::AdKind kind) {
  if (!services.ads || !context.adsReady) return false;
  if (!services.ads->isLoaded(kind)) {
    // This pass still returns false, so showing is left to a later call.
    services.ads->load(kind);
    return false;
  }
  services.ads->show(kind);
  return true;
}

bool passAdPoint(core::World& world, services::AdKind kind) {
  const auto* context = static_cast<const Context*>(world.userData());
  return context && passAdPoint(*context, world.services(), kind);
}

void removeBannerAd(const services::Services& services) {
  if (services.ads) services.ads->removeBanner();
}

}  // namespace velmo::app

#include "app/ad_points.hpp"

namespace velmo::app {

bool passAdPoint(const Context& context, const services::Services& services, services::AdKind kind) {
  if (!services.ads || !context.adsReady) return false;
  if (!services.ads->isLoaded(kind)) {
    services.ads->load(kind);
    return false;
  }
  services.ads->show(kind);
  return true;
}

void removeBannerAd(const services::Services& services) {
  if (services.ads) services.ads->removeBanner();
}

}  // namespace velmo::app

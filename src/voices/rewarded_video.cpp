/*
 * Does not wait for a load: after a false return, a later call has to show the video.
 */
#include "voices/rewarded_video.hpp"

namespace velmo::voices {

bool showRewardedVideoOrRequestOne(const services::Services& services) {
  if (!services.ads) return false;
  if (services.ads->isLoaded(services::AdKind::Rewarded)) {
    services.ads->show(services::AdKind::Rewarded);
    return true;
  }
  services.ads->load(services::AdKind::Rewarded);
  return false;
}

}  // namespace velmo::voices

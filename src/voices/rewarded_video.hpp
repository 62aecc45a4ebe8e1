#pragma once
// The rewarded-video ad point of the unlock prompts: show the video when one is loaded, else ask the
// network to load one. The ad controller's own ad-point helper is to take this over.

#include "platform/services/services.hpp"

namespace velmo::voices {

// True when a rewarded video was shown now; false when none was loaded (a load has been requested)
// or the app has no ad network.
bool showRewardedVideoOrRequestOne(const services::Services& services);

}  // namespace velmo::voices

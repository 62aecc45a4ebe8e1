#pragma once
// The mobile ad network as the app uses it. Every answer arrives later as an AsyncEvent with
// source "ads" (or "consent"), delivered inside the frame loop, as a mobile ad SDK would.

#include <string_view>

#include "platform/core/async_event.hpp"

namespace velmo::services {

enum class AdKind { Rewarded, Interstitial, RewardedInterstitial, AppOpen };
inline constexpr AdKind kAdKinds[] = {AdKind::Rewarded, AdKind::Interstitial, AdKind::RewardedInterstitial,
                                      AdKind::AppOpen};

// "rewarded", "interstitial", "rewarded_interstitial", "app_open".
const char* adKindName(AdKind kind);
bool parseAdKind(std::string_view name, AdKind& out);

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void initialise() = 0;
  virtual void load(AdKind kind) = 0;
  virtual bool isLoaded(AdKind kind) const = 0;
  virtual void show(AdKind kind) = 0;
  virtual void removeBanner() = 0;
  virtual void poll(core::AsyncQueue& queue) = 0;
};

}  // namespace velmo::services

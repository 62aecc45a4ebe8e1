/*
 * Keeps the name and reward flag of each ad kind in one table, read by the lookups in both
 * directions, and builds the events that ad services post.
 */
#include "platform/services/ads.hpp"

#include <string>

namespace velmo::services {

namespace {

struct KindRow {
  AdKind kind;
  const char* name;
  bool paysReward;
};

constexpr KindRow kKindRows[] = {
    {AdKind::Rewarded, "rewarded", true},
    {AdKind::Interstitial, "interstitial", false},
    {AdKind::RewardedInterstitial, "rewarded_interstitial", true},
    {AdKind::AppOpen, "app_open", false},
};

// A kind without a row gets the first one, rewarded, so callers always have a name to read.
const KindRow& row(AdKind kind) {
  for (const KindRow& r : kKindRows) {
    if (r.kind == kind) return r;
  }
  return kKindRows[0];
}

}  // namespace

const char* adKindName(AdKind kind) {
  return row(kind).name;
}

// The match is exact, case included; on false, out keeps its old value.
bool parseAdKind(std::string_view name, AdKind& out) {
  for (const KindRow& r : kKindRows) {
    if (name == r.name) {
      out = r.kind;
      return true;
    }
  }
  return false;
}

bool paysReward(AdKind kind) {
  return row(kind).paysReward;
}

// Value and text stay at their defaults; a caller with an amount or a reason sets them afterwards.
services::AsyncEvent adEvent(std::string_view name, AdKind kind) {
  services::AsyncEvent event;
  event.source = std::string(ad_event::kAdsSource);
  event.name = std::string(name);
  event.adKind = adKindName(kind);
  return event;
}

services::AsyncEvent consentEvent(std::string_view name, double value) {
  services::AsyncEvent event;
  event.source = std::string(ad_event::kConsentSource);
  event.name = std::string(name);
  event.value = value;
  return event;
}

}  // namespace velmo::services

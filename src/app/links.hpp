#pragma once
// Addresses the app opens in the system browser, by link kind, and the ad network's identifiers.
// Both are settings of this build: the values here are placeholders to be replaced for a release.

#include <span>
#include <string_view>

#include "platform/services/ads.hpp"
#include "platform/services/services.hpp"

namespace velmo::app {

struct LinkRow {
  std::string_view kind;  // what the headless log names the link by
  std::string_view address;
};

std::span<const LinkRow> linkTable();
// "" for a kind that is not in the table.
std::string_view linkAddress(std::string_view kind);
// Opens the page of a link kind in the system browser. No connection is tested: the browser tells.
void openLink(const services::Services& services, std::string_view kind);

struct AdUnitRow {
  services::AdKind kind;
  std::string_view unitId;
};

inline constexpr std::string_view kAdApplicationId = "velmo-placeholder-app";
std::span<const AdUnitRow> adUnitTable();
// "" for a kind without a unit.
std::string_view adUnitId(services::AdKind kind);

}  // namespace velmo::app

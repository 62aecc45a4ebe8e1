#pragma once
// The desktop's connection status: online while the kernel has a default route on an interface that is
// up (not loopback). Reading the routing tables costs no traffic; the answer is kept for a second so that
// many questions in one frame read them once.

#include <chrono>
#include <string>
#include <string_view>

#include "platform/services/device.hpp"

namespace velmo::services {

// The text of /proc/net/route: true when it lists an up IPv4 route to 0.0.0.0/0 not on "lo".
bool hasIpv4DefaultRoute(std::string_view routeTable);
// The text of /proc/net/ipv6_route: true when it lists an up ::/0 route, not a reject route, not on "lo".
bool hasIpv6DefaultRoute(std::string_view routeTable);

class DesktopNetwork final : public Network {
 public:
  explicit DesktopNetwork(std::string ipv4RouteFile = "/proc/net/route",
                          std::string ipv6RouteFile = "/proc/net/ipv6_route")
      : ipv4RouteFile_(std::move(ipv4RouteFile)), ipv6RouteFile_(std::move(ipv6RouteFile)) {}

  bool online() const override;

 private:
  static constexpr std::chrono::milliseconds kCacheTime{1000};

  std::string ipv4RouteFile_;
  std::string ipv6RouteFile_;
  mutable bool cached_ = false;
  mutable bool online_ = false;
  mutable std::chrono::steady_clock::time_point checkedAt_;
};

}  // namespace velmo::services

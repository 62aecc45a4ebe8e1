#include "platform/services/desktop_network.hpp"

#include <charconv>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/base/parse.hpp"

namespace velmo::services {

namespace {

// Route flags of the kernel's tables.
constexpr unsigned kRouteUp = 0x0001;
constexpr unsigned kRouteReject = 0x0200;

bool parseHex(std::string_view text, unsigned& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, 16);
  return ec == std::errc() && end == text.data() + text.size();
}

bool allZeros(std::string_view text) {
  return !text.empty() && text.find_first_not_of('0') == std::string_view::npos;
}

bool usableRoute(std::string_view flagsText, std::string_view interface) {
  unsigned flags = 0;
  if (!parseHex(flagsText, flags)) return false;
  return (flags & kRouteUp) != 0 && (flags & kRouteReject) == 0 && interface != "lo";
}

template <typename LineTest>
bool anyLine(std::string_view table, LineTest test) {
  std::size_t at = 0;
  while (at < table.size()) {
    std::size_t end = table.find('\n', at);
    if (end == std::string_view::npos) end = table.size();
    if (test(base::splitWords(table.substr(at, end - at)))) return true;
    at = end + 1;
  }
  return false;
}

std::string readFile(const std::string& path) {
  // /proc files report no size, so read until the end.
  std::ifstream in(path);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

bool hasIpv4DefaultRoute(std::string_view routeTable) {
  // Iface Destination Gateway Flags RefCnt Use Metric Mask MTU Window IRTT (the header line fails the test)
  return anyLine(routeTable, [](const std::vector<std::string_view>& f) {
    return f.size() >= 8 && f[1] == "00000000" && allZeros(f[7]) && usableRoute(f[3], f[0]);
  });
}

bool hasIpv6DefaultRoute(std::string_view routeTable) {
  // destination, prefix length, source, source prefix length, next hop, metric, refcount, use, flags, device
  return anyLine(routeTable, [](const std::vector<std::string_view>& f) {
    return f.size() >= 10 && f[0].size() == 32 && allZeros(f[0]) && allZeros(f[1]) && usableRoute(f[8], f[9]);
  });
}

bool DesktopNetwork::online() const {
  auto now = std::chrono::steady_clock::now();
  if (cached_ && now - checkedAt_ < kCacheTime) return online_;
  online_ = hasIpv4DefaultRoute(readFile(ipv4RouteFile_)) || hasIpv6DefaultRoute(readFile(ipv6RouteFile_));
  cached_ = true;
  checkedAt_ = now;
  return online_;
}

}  // namespace velmo::services

#include "pictures/params.hpp"

#include <charconv>

namespace velmo::bake::pictures {

const std::string* Params::find(std::string_view key) {
  // Noted before the lookup, so a key counts as read even when the row lacks it.
  read_.emplace(key);
  auto it = row_.params.find(key);
  return it == row_.params.end() ? nullptr : &it->second;
}

double Params::number(std::string_view key, double fallback) {
  const std::string* value = find(key);
  if (!value) return fallback;
  double out = 0;
  auto [ptr, ec] = std::from_chars(value->data(), value->data() + value->size(), out);
  // The whole value must be a number: "12px" and an empty value are both noted and give the
  // fallback.
  if (ec != std::errc() || ptr != value->data() + value->size()) {
    note("parameter " + std::string(key) + "='" + *value + "' is not a number");
    return fallback;
  }
  return out;
}

Rgba Params::resolve(std::string_view key, std::string_view value) {
  // Starts as opaque black, which is what comes back after a problem.
  Rgba out;
  if (!value.empty() && value.front() == '$') {
    std::string_view slot = value.substr(1);
    if (!palette_) {
      note("parameter " + std::string(key) + " uses " + std::string(value) + " but the row has no palette");
      return out;
    }
    auto it = palette_->colours.find(slot);
    if (it == palette_->colours.end()) {
      note("palette " + palette_->name + " has no colour " + std::string(slot));
      return out;
    }
    return it->second;
  }
  if (!parseColour(value, out))
    note("parameter " + std::string(key) + "='" + std::string(value) + "' is not a #rrggbb colour or $slot");
  return out;
}

Rgba Params::colour(std::string_view key, std::string_view fallback) {
  const std::string* value = find(key);
  // The fallback is resolved like a given value, so a "$glow" default on a row without a palette
  // is a problem too.
  return resolve(key, value ? std::string_view(*value) : fallback);
}

std::string Params::text(std::string_view key, std::string_view fallback) {
  const std::string* value = find(key);
  return value ? *value : std::string(fallback);
}

std::string Params::unreadKeys() const {
  std::string out;
  for (const auto& [key, value] : row_.params) {
    if (key == "palette" || read_.contains(key)) continue;
    if (!out.empty()) out += ", ";
    out += key;
  }
  return out;
}

}  // namespace velmo::bake::pictures

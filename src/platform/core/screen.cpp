/*
 * Keeps screen layouts in the order they were first named and maps each name to its index. Placing
 * into an unknown screen creates it, while looking one up gives null.
 */
#include "platform/core/screen.hpp"

namespace velmo::core {

ScreenLayout& ScreenRegistry::add(std::string_view name) {
  auto it = byName_.find(name);
  if (it != byName_.end()) return screens_[it->second];
  byName_.emplace(std::string(name), screens_.size());
  screens_.push_back(ScreenLayout{std::string(name), {}});
  return screens_.back();
}

void ScreenRegistry::place(std::string_view screen, std::string kind, double x, double y) {
  add(screen).placements.push_back(Placement{std::move(kind), x, y});
}

const ScreenLayout* ScreenRegistry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &screens_[it->second];
}

std::vector<std::string_view> ScreenRegistry::names() const {
  std::vector<std::string_view> out;
  out.reserve(screens_.size());
  // The views point into the stored layouts, so they must not outlive the registry.
  for (const auto& s : screens_) out.push_back(s.name);
  return out;
}

}  // namespace velmo::core

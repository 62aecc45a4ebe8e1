#pragma once
// Screens: named layouts of instances (kind, x, y), created in the order listed.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/string_map.hpp"

namespace velmo::core {

struct Placement {
  std::string kind;
  double x = 0, y = 0;
};

struct ScreenLayout {
  std::string name;
  std::vector<Placement> placements;
};

class ScreenRegistry {
 public:
  // Adds the screen if it is new; returns its layout so placements can be appended.
  ScreenLayout& add(std::string_view name);
  void place(std::string_view screen, std::string kind, double x, double y);
  const ScreenLayout* find(std::string_view name) const;
  std::vector<std::string_view> names() const;

 private:
  std::deque<ScreenLayout> screens_;  // stable addresses as screens are added
  base::StringMap<std::size_t> byName_;
};

}  // namespace velmo::core

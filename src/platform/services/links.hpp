#pragma once
// Opening a web link in the system browser. Links are known by kind; the addresses live in the app.

#include <string_view>

namespace velmo::services {

class Links {
 public:
  virtual ~Links() = default;
  virtual void open(std::string_view kind, std::string_view url) = 0;
};

}  // namespace velmo::services

#pragma once
// Object kinds: a name, a factory and the defaults a new instance of it starts with.
// A family of near-identical kinds is one C++ class registered once per row of its table; kinds of
// one family turn into each other in place without rebuilding the instance.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/base/string_map.hpp"

namespace velmo::core {

class Instance;
using KindId = int;
inline constexpr KindId kNoKind = -1;

struct KindInfo {
  std::string name;
  std::function<std::unique_ptr<Instance>()> factory;
  std::type_index family = typeid(void);
  int row = 0;          // the row of its family's table
  std::string picture;  // picture a new instance shows ("" for none)
  double depth = 0;
  bool visible = true;
  std::vector<std::string> collidesWith;  // kinds whose overlaps this kind hears about
  // A shield: where an active instance of this kind lies under a pointer, that pointer's touches
  // (press, release, held, hover) reach no instance drawn behind it (a larger depth). Touches anywhere
  // and drags are not shielded.
  bool shieldsTouches = false;
  // Touches reach an instance of this kind also from behind a shield.
  bool reachesBehindShields = false;
};

class KindRegistry;

// Fluent setters for the defaults of a kind just registered.
class KindBuilder {
 public:
  KindBuilder(KindRegistry& registry, KindId id) : registry_(registry), id_(id) {}
  KindBuilder& picture(std::string name);
  KindBuilder& depth(double depth);
  KindBuilder& visible(bool visible);
  KindBuilder& collidesWith(std::string kind);
  KindBuilder& shieldsTouches();
  KindBuilder& reachesBehindShields();
  KindId id() const { return id_; }

 private:
  KindRegistry& registry_;
  KindId id_;
};

class KindRegistry {
 public:
  // Registers kind `name` made by T's default constructor; `row` tells T which row of its table it is.
  template <typename T>
  KindBuilder add(std::string name, int row = 0) {
    return addFactory(std::move(name), typeid(T), row, [] { return std::unique_ptr<Instance>(new T()); });
  }
  KindBuilder addFactory(std::string name, std::type_index family, int row,
                         std::function<std::unique_ptr<Instance>()> factory);

  KindId find(std::string_view name) const;
  const KindInfo& info(KindId id) const { return kinds_[static_cast<std::size_t>(id)]; }
  KindInfo& edit(KindId id) { return kinds_[static_cast<std::size_t>(id)]; }
  std::size_t size() const { return kinds_.size(); }

 private:
  std::vector<KindInfo> kinds_;
  base::StringMap<KindId> byName_;
};

}  // namespace velmo::core

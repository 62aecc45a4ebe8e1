/*
 * Stores object kinds in a vector whose index is the KindId, with a name map beside it for
 * lookups. Registering a kind returns a builder that fills in the defaults; it holds the registry
 * and the id and looks the entry up on each call, so it keeps working after later registrations
 * make the vector reallocate.
 */
#include "platform/core/kind.hpp"

#include <stdexcept>

namespace velmo::core {

KindBuilder& KindBuilder::picture(std::string name) {
  registry_.edit(id_).picture = std::move(name);
  return *this;
}
KindBuilder& KindBuilder::depth(double depth) {
  registry_.edit(id_).depth = depth;
  return *this;
}
KindBuilder& KindBuilder::visible(bool visible) {
  registry_.edit(id_).visible = visible;
  return *this;
}
KindBuilder& KindBuilder::collidesWith(std::string kind) {
  registry_.edit(id_).collidesWith.push_back(std::move(kind));
  return *this;
}

KindBuilder& KindBuilder::shieldsTouches() {
  registry_.edit(id_).shieldsTouches = true;
  return *this;
}
KindBuilder& KindBuilder::reachesBehindShields() {
  registry_.edit(id_).reachesBehindShields = true;
  return *this;
}

KindBuilder KindRegistry::addFactory(std::string name, std::type_index family, int row,
                                     std::function<std::unique_ptr<Instance>()> factory) {
  // Checked before anything is stored, so a duplicate name throws and leaves the registry as it
  // was.
  if (byName_.count(name)) throw std::logic_error("kind registered twice: " + name);
  auto id = static_cast<KindId>(kinds_.size());
  KindInfo info;
  info.name = name;
  info.factory = std::move(factory);
  info.family = family;
  info.row = row;
  kinds_.push_back(std::move(info));
  byName_.emplace(std::move(name), id);
  return KindBuilder(*this, id);
}

KindId KindRegistry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? kNoKind : it->second;
}

}  // namespace velmo::core

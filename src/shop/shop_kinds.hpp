#pragma once
// Every object kind of the points and the shop.

#include "platform/core/kind.hpp"

namespace velmo::shop {

void registerShopKinds(core::KindRegistry& kinds);

}  // namespace velmo::shop

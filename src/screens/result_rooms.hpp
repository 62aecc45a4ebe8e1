#pragma once
// The twelve result rooms, laid out from one table.

#include "platform/core/screen.hpp"

namespace velmo::screens {

void layOutResultRooms(core::ScreenRegistry& screens);

}  // namespace velmo::screens

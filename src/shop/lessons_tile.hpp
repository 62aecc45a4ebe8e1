#pragma once
// The lessons tile `o_dersler_karesi` of the for-you strip: a tap opens the lessons panel (by its
// backdrop's kind) and leaves the strip for it, as every tile that opens a sub-panel does.

#include "platform/core/kind.hpp"

namespace velmo::shop {

void registerLessonsTile(core::KindRegistry& kinds);

}  // namespace velmo::shop

#pragma once
// How the rhythm list and the favourite pads start a rhythm: the player of a favourite id, created
// 1000 px below its caller with all sound stopped before it, and the running flag set.

#include <string_view>

#include "platform/core/kind.hpp"
#include "platform/core/world.hpp"

namespace velmo::rhythm {

// 1. every instance of the kind goes: a detached one is removed, a style button playing as it turns
//    back into its idle form (it would otherwise be gone until the screen is entered again);
// 2. all sound stops, and every player on a style button goes back to its idle button (silenced, it
//    would look as if it played and answer no press); 3. a detached instance is created at
//    (x, y + 1000), its creation step runs;
// 4. `global.kapkap` = 1. A kind that is no player starts nothing.
void startRhythm(core::World& world, std::string_view player, double x, double y);
// The same for a favourite id (1-80, 181-198); any other id starts nothing.
void startFavouriteRhythm(core::World& world, double favouriteId, double x, double y);

inline constexpr double kDetachedDrop = 1000;

// How the favourite pads reach the protocol by kind name: `ritim_baslat_<id>` for every rhythm
// favourite id, whose creation at the pad's place starts that id's rhythm and removes itself.
inline constexpr const char* kFavouriteStarterPrefix = "ritim_baslat_";
void registerFavouriteRhythmStarters(core::KindRegistry& kinds);

}  // namespace velmo::rhythm

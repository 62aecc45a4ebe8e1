#pragma once
// Putting the app together: every kind, every screen layout and the picture catalogue.

#include <string>

#include "platform/core/kind.hpp"
#include "platform/core/screen.hpp"
#include "platform/gfx/picture_catalogue.hpp"

namespace velmo::app {

void registerKinds(core::KindRegistry& kinds);
void layOutScreens(core::ScreenRegistry& screens);
// Reads every catalogue file in <assetDir>/pictures (sorted by name). False with `error` set on failure.
bool loadPictures(gfx::PictureCatalogue& pictures, const std::string& assetDir, std::string* error);
// Where the catalogues are: VELMO_ASSETS in the environment, else the source tree's assets/.
std::string assetDirectory();
// Where the baked pictures and sounds are: VELMO_BAKED in the environment, else the build's assets/.
std::string bakedDirectory();

}  // namespace velmo::app

#pragma once
// Where the app's catalogues and baked files are, and reading the picture catalogue.

#include <string>

#include "platform/gfx/picture_catalogue.hpp"

namespace velmo::app {

// Reads every catalogue file in <assetDir>/pictures (sorted by name). False with `error` set on failure.
bool loadPictures(gfx::PictureCatalogue& pictures, const std::string& assetDir, std::string* error);
// Where the catalogues are: VELMO_ASSETS in the environment, else the source tree's assets/.
std::string assetDirectory();
// Where the baked pictures and sounds are: VELMO_BAKED in the environment, else the build's assets/.
std::string bakedDirectory();

}  // namespace velmo::app

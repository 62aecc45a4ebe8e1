/*
 * Picks the asset and baked directories, from the environment or else a compiled-in path, and
 * fills a picture catalogue from table files.
 */
#include "app/asset_paths.hpp"

#include <cstdlib>

#include "platform/base/table_text.hpp"

namespace velmo::app {

bool loadPictures(gfx::PictureCatalogue& pictures, const std::string& assetDir, std::string* error) {
  auto files = base::tableFiles(assetDir + "/pictures", "picture catalogues", error);
  if (!files) return false;
  for (const auto& file : *files) {
    std::string why;
    // The first file that fails ends the load; nothing here takes back the files loaded before it.
    if (!pictures.loadFile(file.string(), &why)) {
      if (error) *error = file.string() + ": " + why;
      return false;
    }
  }
  return true;
}

namespace {
std::string fromEnvironmentOr(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  // A variable set to an empty string counts as unset.
  return value && *value ? value : fallback;
}
}  // namespace

std::string assetDirectory() {
  return fromEnvironmentOr("VELMO_ASSETS", VELMO_ASSET_DIR);
}

std::string bakedDirectory() {
  return fromEnvironmentOr("VELMO_BAKED", VELMO_BAKED_DIR);
}

}  // namespace velmo::app

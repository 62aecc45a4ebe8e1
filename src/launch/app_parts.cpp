#include "launch/app_parts.hpp"

#include <iostream>

#include "app/asset_paths.hpp"
#include "screens/app_screens.hpp"

namespace velmo::launch {

bool assemble(AppParts& parts) {
  screens::registerKinds(parts.kinds);
  screens::layOutScreens(parts.screens);
  std::string error;
  if (!app::loadPictures(parts.pictures, app::assetDirectory(), &error)) {
    std::cerr << "velmo: " << error << '\n';
    return false;
  }
  // A missing font table is no reason to stop: every text then takes the built-in default face.
  if (!parts.fonts.loadFile(app::assetDirectory() + "/fonts.tsv", &error))
    std::cerr << "velmo: fonts.tsv: " << error << "; texts are drawn in the default font\n";
  return true;
}

std::string pictureDirectory() {
  return app::bakedDirectory() + "/pictures";
}

}  // namespace velmo::launch

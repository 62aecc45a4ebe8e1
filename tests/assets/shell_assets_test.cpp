// Every picture and sound the shell's kinds use is catalogued and was baked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/asset_paths.hpp"
#include "platform/core/kind.hpp"
#include "platform/gfx/picture_catalogue.hpp"
#include "screens/app_screens.hpp"
#include "shell/light_beam.hpp"

namespace velmo {
namespace {

TEST(ShellAssets, EveryPictureTheKindsShowIsCataloguedAndBaked) {
  gfx::PictureCatalogue catalogue;
  std::string error;
  ASSERT_TRUE(app::loadPictures(catalogue, app::assetDirectory(), &error)) << error;
  core::KindRegistry kinds;
  screens::registerKinds(kinds);
  std::vector<std::string> names = {"wel", "wel2", "ay_tr", "ay_ing"};  // pictures picked by language
  for (const char* beam : shell::kBeamPictures) names.emplace_back(beam);
  for (std::size_t k = 0; k < kinds.size(); ++k)
    if (!kinds.info(static_cast<core::KindId>(k)).picture.empty())
      names.push_back(kinds.info(static_cast<core::KindId>(k)).picture);
  for (const std::string& name : names) {
    EXPECT_NE(catalogue.find(name), gfx::kNoPicture) << name;
    EXPECT_TRUE(std::filesystem::exists(app::bakedDirectory() + "/pictures/" + name + ".png")) << name;
  }
}

TEST(ShellAssets, TheStartUpSoundsAreBaked) {
  for (const char* name : {"qorvitsesi", "intro_1", "balon_ses", "zillers", "acilis_ses"})
    EXPECT_TRUE(std::filesystem::exists(app::bakedDirectory() + "/sounds/" + name + ".wav")) << name;
}

}  // namespace
}  // namespace velmo

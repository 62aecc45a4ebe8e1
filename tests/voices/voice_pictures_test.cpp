// Every picture the voice browser shows is catalogued and baked: the ones its kinds start with are
// checked with every kind's (tests/assets), these are the ones they switch to.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/asset_paths.hpp"
#include "platform/gfx/picture_catalogue.hpp"
#include "app/unlock_groups.hpp"
#include "voices/voice_table.hpp"

namespace velmo::voices {
namespace {

TEST(VoicePictures, VoiceDisplayPromptAndAddButtonPicturesAreCataloguedAndBaked) {
  gfx::PictureCatalogue catalogue;
  ASSERT_TRUE(app::loadPictures(catalogue, app::assetDirectory(), nullptr));
  std::vector<std::string> names = {"fav_tr", "fav_in", "fav_ar", "favori_icon"};
  for (const VoiceRow& row : voiceTable()) names.emplace_back(row.picture);
  for (const app::UnlockGroup& group : app::unlockGroups())
    for (const char* picture : group.pictures) names.emplace_back(picture);
  for (const std::string& name : names) {
    EXPECT_NE(catalogue.find(name), gfx::kNoPicture) << name;
    EXPECT_TRUE(std::filesystem::exists(app::bakedDirectory() + "/pictures/" + name + ".png")) << name;
  }
}

// A cover and the prompt it brings up share their geometry, so the prompt lies exactly over it.
TEST(VoicePictures, EachPromptLiesOverItsCover) {
  gfx::PictureCatalogue catalogue;
  ASSERT_TRUE(app::loadPictures(catalogue, app::assetDirectory(), nullptr));
  for (int number = 1; number <= app::kVoiceGroupCount; ++number) {
    const app::UnlockGroup& group = *app::unlockGroup(number);
    const gfx::Picture* cover = catalogue.get(catalogue.find(group.cover));
    ASSERT_TRUE(cover) << group.cover;
    for (const char* name : group.pictures) {
      const gfx::Picture* prompt = catalogue.get(catalogue.find(name));
      ASSERT_TRUE(prompt) << name;
      EXPECT_EQ(prompt->width, cover->width) << name;
      EXPECT_EQ(prompt->height, cover->height) << name;
      EXPECT_EQ(prompt->originY, cover->originY) << name;
    }
  }
}

}  // namespace
}  // namespace velmo::voices

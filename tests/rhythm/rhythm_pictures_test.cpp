// Every picture the rhythm section shows is catalogued (the bake test then checks each row is baked).

#include <gtest/gtest.h>

#include "app/asset_paths.hpp"
#include "platform/core/kind.hpp"
#include "platform/gfx/picture_catalogue.hpp"
#include "rhythm/controls/theme_looks.hpp"
#include "rhythm/rhythm_kinds.hpp"

namespace velmo::rhythm {
namespace {

TEST(RhythmPicturesTest, EveryKindsPictureAndEveryStopButtonLookIsCatalogued) {
  gfx::PictureCatalogue catalogue;
  ASSERT_TRUE(app::loadPictures(catalogue, app::assetDirectory(), nullptr));
  core::KindRegistry kinds;
  registerRhythmKinds(kinds);
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    const std::string& picture = kinds.info(static_cast<core::KindId>(k)).picture;
    if (!picture.empty()) {
      EXPECT_NE(catalogue.find(picture), gfx::kNoPicture) << picture;
    }
  }
  EXPECT_NE(catalogue.find("sprite5"), gfx::kNoPicture);
  for (const SectionLook& look : kSectionLooks)
    EXPECT_NE(catalogue.find(look.restingStopPicture), gfx::kNoPicture) << look.restingStopPicture;
}

}  // namespace
}  // namespace velmo::rhythm

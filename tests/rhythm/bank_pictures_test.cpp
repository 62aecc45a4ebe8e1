// Every picture the banks, tabs and variations give by name is catalogued (the kinds' own pictures
// are checked with the rest of the rhythm section's).

#include <gtest/gtest.h>

#include "app/asset_paths.hpp"
#include "platform/gfx/picture_catalogue.hpp"
#include "rhythm/banks/right_glow.hpp"

namespace velmo::rhythm::banks {
namespace {

TEST(BankPicturesTest, EveryPictureGivenByNameIsCatalogued) {
  gfx::PictureCatalogue catalogue;
  ASSERT_TRUE(app::loadPictures(catalogue, app::assetDirectory(), nullptr));
  for (const RightGlow& glow : kRightGlows)
    EXPECT_NE(catalogue.find(glow.picture), gfx::kNoPicture) << glow.picture;
  for (const char* name :
       {"Ba",       "Bb",       "Bc",       "Bd",          "Be",          "bank_asi",  "bank_bsi",
        "bank_csi", "bank_dsi", "banke_si", "bankbninasi", "bloadbbenak", "bank_f_si", "sprite16",
        "ax",       "aaaasd",   "bx",       "bbbasd",      "cccasd",      "kullanyok", "isaxc",
        "iskxc",    "lo_a",     "lo_b",     "varvaracik",  "varvar1"})
    EXPECT_NE(catalogue.find(name), gfx::kNoPicture) << name;
  // The held and resting looks start the variation pictures at frame 2.
  EXPECT_GE(catalogue.get(catalogue.find("varvaracik"))->frames, 3);
  EXPECT_GE(catalogue.get(catalogue.find("varvar1"))->frames, 3);
}

}  // namespace
}  // namespace velmo::rhythm::banks

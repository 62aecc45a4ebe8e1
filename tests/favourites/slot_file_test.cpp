// The favourite slot file: loads and stores keep the other keys, a damaged value loads as what it
// says (or 0), a file that is not in ini form is never rewritten, and a killed store leaves the old
// file or the new one.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "app/favourite_slots.hpp"
#include "platform/scratch_dir.hpp"
#include "support/killed_child.hpp"

namespace velmo::testing {
namespace {

class SlotFile : public ::testing::Test {
 protected:
  SlotFile() : settings(dir.path().string()) {}
  void put(const std::string& text) { std::ofstream(dir.path() / "kareler.ini", std::ios::binary) << text; }
  std::string text() const {
    std::ifstream in(dir.path() / "kareler.ini", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  double& slot(int k) { return app::favouriteSlot(context.globals, k); }

  ScratchDir dir;
  services::Settings settings;
  app::Context context;
};

TEST_F(SlotFile, EverySlotIsEmptyAtStartAndWithoutAFile) {
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(slot(k), 0);
  slot(4) = 12;
  app::loadFavouriteSlots(context, &settings);
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(slot(k), 0);
}

TEST_F(SlotFile, OneCorruptedValueLoadsAsWhatItSaysAndAStoreKeepsTheOtherEight) {
  put("[Score]\nScore1=11\nScore2=85\nScore3=abc\nScore4=nan\nScore5=131\nScore6=181\nScore7=500\n"
      "Score8=46\nScore9=163\n");
  app::loadFavouriteSlots(context, &settings);
  EXPECT_EQ(slot(3), 0);
  EXPECT_TRUE(std::isnan(slot(4)));
  EXPECT_EQ(slot(7), 500) << "kept, though no list produces it";
  slot(5) = 90;
  ASSERT_TRUE(app::saveFavouriteSlot(context, settings, 5));
  app::Context again;
  app::loadFavouriteSlots(again, &settings);
  const double expected[] = {11, 85, 0, NAN, 90, 181, 500, 46, 163};
  for (int k = 1; k <= 9; ++k) {
    const double v = app::favouriteSlot(again.globals, k);
    if (k == 4)
      EXPECT_TRUE(std::isnan(v));
    else
      EXPECT_EQ(v, expected[k - 1]) << k;
  }
  EXPECT_NE(text().find("Score3=abc"), std::string::npos);
}

TEST_F(SlotFile, AFileNotInIniFormIsNeverRewrittenAndTheSlotsLiveInMemory) {
  for (const std::string& damaged : {std::string("[Score]\nScore1=11\n\x7f\x45LF garbage\n"),
                                     std::string("[Score]\nScore1=11\0Score2=3\n", 24)}) {
    put(damaged);
    context = app::Context{};
    ::testing::internal::CaptureStderr();
    app::loadFavouriteSlots(context, &settings);
    slot(2) = 85;
    EXPECT_FALSE(app::saveFavouriteSlot(context, settings, 2));
    app::loadFavouriteSlots(context, &settings);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(text(), damaged);
    EXPECT_EQ(slot(2), 85) << "a load keeps what memory holds";
    EXPECT_NE(err.find("kareler.ini cannot be parsed"), std::string::npos) << err;
    EXPECT_EQ(err.find("parsed", err.find("parsed") + 1), std::string::npos) << "said once: " << err;
  }
}

TEST_F(SlotFile, AKilledStoreLeavesTheOldOrTheNewFile) {
  const std::string before = "[Score]\nScore1=11\nScore2=85\nScore9=163\n";
  for (int round = 0; round < 20; ++round) {
    put(before);
    ASSERT_TRUE(runKilledAfter(150 * round, [&] {
      app::Context c;
      services::Settings s(dir.path().string());
      app::loadFavouriteSlots(c, &s);
      for (int i = 0; i < 40; ++i) {
        app::favouriteSlot(c.globals, 5) = 100 + i;
        app::saveFavouriteSlot(c, s, 5);
      }
    }));
    context = app::Context{};
    app::loadFavouriteSlots(context, &settings);
    EXPECT_EQ(slot(1), 11) << text();
    EXPECT_EQ(slot(2), 85) << text();
    EXPECT_EQ(slot(9), 163) << text();
    EXPECT_TRUE(slot(5) == 0 || (slot(5) >= 100 && slot(5) < 140)) << text();
  }
}

}  // namespace
}  // namespace velmo::testing

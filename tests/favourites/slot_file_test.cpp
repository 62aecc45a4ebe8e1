// The favourite slot file: loads and stores keep the other keys, a damaged value loads as what it
// says (or 0), a stray line hides no key and survives a store, a store the file did not take leaves the
// slot as it was, and a killed store leaves the old file or the new one.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/favourite_slots.hpp"
#include "platform/scratch_dir.hpp"
#include "support/killed_child.hpp"

namespace velmo::testing {
namespace {

// Gives each test its own directory, settings and context. `dir` must stay declared before
// `settings`: members are built in that order, and `settings` takes its path from `dir`.
class SlotFile : public ::testing::Test {
 protected:
  SlotFile() : settings(dir.path().string()) {}
  // Replaces the whole file. The stream is a temporary, so it is flushed and closed at the end of
  // the statement, before a load can follow; binary mode keeps the bytes as given.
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
  // A leftover value shows that loading without a file resets the slots to 0 rather than leaving
  // them alone.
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
  ASSERT_TRUE(app::storeFavouriteSlot(context, settings, 5, 90));
  EXPECT_EQ(slot(5), 90);
  // A fresh context holds nothing from the first load, so what it shows can only have come from
  // the file.
  app::Context again;
  app::loadFavouriteSlots(again, &settings);
  const double expected[] = {11, 85, 0, NAN, 90, 181, 500, 46, 163};
  for (int k = 1; k <= 9; ++k) {
    // NaN is unequal even to itself, so slot 4 needs `isnan`; the other slots compare directly.
    const double v = app::favouriteSlot(again.globals, k);
    if (k == 4)
      EXPECT_TRUE(std::isnan(v));
    else
      EXPECT_EQ(v, expected[k - 1]) << k;
  }
  // The unreadable text itself must survive. It loads as 0, so a store that wrote back the loaded
  // slots would have replaced it.
  EXPECT_NE(text().find("Score3=abc"), std::string::npos);
}

TEST_F(SlotFile, AStrayLineHidesNoKeyAndAStoreKeepsItVerbatim) {
  // The E is written as \x45 because a plain E after \x7f would be read as another hex digit. The
  // last string is given its length, since otherwise it would end at the nul inside it. "Score3"
  // is a key name without an equals sign.
  for (const std::string& stray : {std::string("\x7f\x45LF garbage"), std::string("Score3"),
                                   std::string("half a line\0with a nul", 23)}) {
    put("[Score]\nScore1=11\n" + stray + "\nScore2=85\n");
    // Clears what the previous stray line's round loaded, so a key that is hidden this time cannot
    // pass on an old value.
    context = app::Context{};
    app::loadFavouriteSlots(context, &settings);
    EXPECT_EQ(slot(1), 11);
    EXPECT_EQ(slot(2), 85) << "a key after the stray line";
    ASSERT_TRUE(app::storeFavouriteSlot(context, settings, 4, 131));
    app::Context again;
    app::loadFavouriteSlots(again, &settings);
    EXPECT_EQ(app::favouriteSlot(again.globals, 4), 131) << "the store survives a restart";
    EXPECT_EQ(app::favouriteSlot(again.globals, 2), 85);
    EXPECT_NE(text().find("\n" + stray + "\n"), std::string::npos) << "the unknown line is kept";
  }
}

TEST_F(SlotFile, AStoreTheFileDidNotTakeLeavesTheSlotAsItWas) {
  put("[Score]\nScore4=12\n");
  app::loadFavouriteSlots(context, &settings);
  std::filesystem::remove(dir.path() / "kareler.ini");
  std::filesystem::create_directory(dir.path() / "kareler.ini");  // nothing can replace it
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(app::storeFavouriteSlot(context, settings, 4, 131));
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(slot(4), 12) << "memory holds what the file holds";
}

TEST_F(SlotFile, AKilledStoreLeavesTheOldOrTheNewFile) {
  const std::string before = "[Score]\nScore1=11\nScore2=85\nScore9=163\n";
  for (int round = 0; round < 20; ++round) {
    put(before);
    // The delay grows by 150 each round, so the kill lands at different points of the 40 stores.
    // The child builds its own context and settings; the parent judges only the file left behind.
    ASSERT_TRUE(runKilledAfter(150 * round, [&] {
      app::Context c;
      services::Settings s(dir.path().string());
      app::loadFavouriteSlots(c, &s);
      for (int i = 0; i < 40; ++i) {
        app::storeFavouriteSlot(c, s, 5, 100 + i);
      }
    }));
    context = app::Context{};
    app::loadFavouriteSlots(context, &settings);
    EXPECT_EQ(slot(1), 11) << text();
    EXPECT_EQ(slot(2), 85) << text();
    EXPECT_EQ(slot(9), 163) << text();
    // 0 means that no store was finished before the kill; otherwise the value is one of those
    // written, 100 to 139. A file cut short would also show up as a 0 in slot 1, 2 or 9.
    EXPECT_TRUE(slot(5) == 0 || (slot(5) >= 100 && slot(5) < 140)) << text();
  }
}

}  // namespace
}  // namespace velmo::testing

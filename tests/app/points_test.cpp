// The points file: loading and its faults, earning, spending, the gift, and which keys each change writes.

#include "app/points.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scratch_dir.hpp"
#include "support/killed_child.hpp"

namespace velmo::testing {
namespace {

// Gives each test its own directory, with settings on it and a log of the writes they report. The
// context outlives a load, so a test that needs a fresh run assigns a new one.
class PointsFile : public ::testing::Test {
 protected:
  PointsFile() : settings(dir.path().string()) {
    settings.setWriteObserver([this](std::string_view file, std::string_view section, std::string_view key,
                                     std::string_view value) {
      // One entry reads like "vmoney.ini score score2 100"; the tests compare these texts in
      // order, so the format is part of their expectations.
      writes.push_back(std::string(file) + " " + std::string(section) + " " + std::string(key) + " " +
                       std::string(value));
    });
  }
  // Replaces the whole file; the temporary stream closes at the end of the statement, so the text
  // is written before the next load.
  void put(const std::string& text) { std::ofstream(dir.path() / "vmoney.ini") << text; }
  std::string text() const {
    std::ifstream in(dir.path() / "vmoney.ini");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Loads and returns what standard error got.
  std::string load() {
    ::testing::internal::CaptureStderr();
    app::loadPoints(context, settings);
    return ::testing::internal::GetCapturedStderr();
  }
  app::Globals& g() { return context.globals; }

  // Must stay ahead of settings, which is constructed from this directory's path.
  ScratchDir dir;
  services::Settings settings;
  app::Context context;
  std::vector<std::string> writes;
};

TEST_F(PointsFile, ReadsTheBalanceWholeAndWithinRangeAndNamesEveryBadValue) {
  // Fractions are dropped, values over 9999 are cut to it, and negatives or non-numbers become 0,
  // each with a message. The limits 0 and 9999 themselves pass silently.
  const struct {
    const char* stored;
    double balance;
    bool named;
  } cases[] = {{"250", 250, false},   {"-40", 0, true},      {"abc", 0, true},
               {"nan", 0, true},      {"99.5", 99, true},    {"1e9", 9999, true},
               {"12000", 9999, true}, {"9999", 9999, false}, {"0", 0, false}};
  for (const auto& c : cases) {
    put(std::string("[score]\nscore2=") + c.stored + "\nscore3=1\n");
    // A fault is named once a run, so without a new context the second bad score2 would go
    // unmentioned.
    context = app::Context{};
    std::string err = load();
    EXPECT_EQ(g().vpara, c.balance) << c.stored;
    // A bad balance must not stop the flags after it from loading.
    EXPECT_EQ(g().satinal_donustur, 1) << c.stored;
    EXPECT_EQ(err.find("score2") != std::string::npos, c.named) << c.stored << ": " << err;
  }
}

TEST_F(PointsFile, BadShapesAreNamedOnceAndFlagsReadAsZeroOrOne) {
  put("[Score]\nscore2=500\n");
  std::string err = load();
  EXPECT_EQ(g().vpara, 0);
  EXPECT_NE(err.find("lower case"), std::string::npos) << err;
  EXPECT_EQ(load(), "") << "a fault is named once a run";

  context = app::Context{};
  put("[other]\nx=1\n");
  EXPECT_NE(load().find("no section"), std::string::npos);

  context = app::Context{};
  // Each flag shows another rule: Score3 is ignored for its capital, score4=2 is named yet counts
  // as 1, and score104=-1 counts as 0.
  put("[score]\nscore2=10\nScore3=1\nscore4=2\nscore104=-1\n");
  err = load();
  EXPECT_EQ(g().satinal_donustur, 0) << "a key in another case is not read";
  EXPECT_NE(err.find("Score3"), std::string::npos) << err;
  EXPECT_EQ(g().satinal_donustur2, 1) << "a positive flag reads 1";
  EXPECT_NE(err.find("score4"), std::string::npos) << err;
  EXPECT_EQ(g().hediye_ikon, 0);
}

TEST_F(PointsFile, EveryTableKeyLoadsIntoItsValueAndTheLoadZeroesFirst) {
  std::string file = "[score]\n";
  // The file is built from the table itself, so a key added there is covered without changing this
  // test.
  for (const app::PointsKey& k : app::pointsKeys()) file += std::string(k.key) + "=1\n";
  put(file);
  load();
  for (const app::PointsKey& k : app::pointsKeys()) EXPECT_EQ(g().*k.value, 1) << k.key;
  EXPECT_EQ(app::pointsKeyOf(&app::Globals::satinal_donustur_ritim_3), "score7") << "pack 20";
  // The values are still 1 from the load above; with no keys in the file, only zeroing first can
  // bring them to 0.
  put("[score]\n");
  load();
  for (const app::PointsKey& k : app::pointsKeys()) EXPECT_EQ(g().*k.value, 0) << k.key;
}

TEST_F(PointsFile, EarnAndSpendAtTheThresholdsAndTheCap) {
  // Each price is tried with exactly enough points, which buys and leaves 0, and with one point
  // less, which changes nothing.
  const struct {
    double balance, price;
    bool bought;
    double after;
  } spends[] = {{100, 100, true, 0},    {99, 100, false, 99}, {400, 400, true, 0},
                {399, 400, false, 399}, {300, 300, true, 0},  {9999, 100, true, 9899}};
  for (const auto& c : spends) {
    context = app::Context{};
    // The cast keeps the stored text whole: std::to_string of a double would write 100.000000.
    put("[score]\nscore2=" + std::to_string(static_cast<int>(c.balance)) + "\n");
    load();
    writes.clear();
    EXPECT_EQ(app::spendPoints(context, settings, c.price, {&app::Globals::satinal_donustur3}), c.bought);
    EXPECT_EQ(g().vpara, c.after);
    EXPECT_EQ(g().satinal_donustur3, c.bought ? 1 : 0);
    // A purchase makes two writes, the new balance and the one flag.
    EXPECT_EQ(writes.size(), c.bought ? 2u : 0u) << "too few points writes nothing";
  }

  // 9950 + 100 would be 10050, so both memory and file must end at 9999.
  put("[score]\nscore2=9950\n");
  load();
  writes.clear();
  app::earnPoints(context, settings, 100);
  EXPECT_EQ(g().vpara, 9999);
  EXPECT_EQ(writes, std::vector<std::string>{"vmoney.ini score score2 9999"}) << "clamped before the write";
}

TEST_F(PointsFile, AChangeWritesItsKeysInOrderInOneReplacementAndKeepsEveryOtherLine) {
  put("[score]\nscore2=500\nscore21=1\nscore99=7\n; note\n");
  load();
  writes.clear();
  EXPECT_TRUE(app::spendPoints(context, settings, 400,
                               {&app::Globals::v_arabesk_set, &app::Globals::satinal_donustur_ritim_x1,
                                &app::Globals::satinal_donustur_ritim_x4}));
  // The balance goes first, 500 - 400 = 100, then the flags in the order they were passed. score21
  // is written again although it was already 1.
  EXPECT_EQ(writes, (std::vector<std::string>{"vmoney.ini score score2 100", "vmoney.ini score score101 1",
                                              "vmoney.ini score score21 1", "vmoney.ini score score24 1"}));
  const std::string after = text();
  EXPECT_NE(after.find("score99=7"), std::string::npos);
  EXPECT_NE(after.find("; note"), std::string::npos);

  writes.clear();
  EXPECT_TRUE(app::takeWelcomeGift(context, settings));
  EXPECT_FALSE(app::takeWelcomeGift(context, settings)) << "once";
  // The gift writes in the other order, its flag and then the balance, 100 + 100 = 200.
  EXPECT_EQ(writes, (std::vector<std::string>{"vmoney.ini score score104 1", "vmoney.ini score score2 200"}));
}

TEST_F(PointsFile, AVisitWriteKeepsEveryFlagOfABadFile) {
  // Every line here loads as something other than its text or is simply carried along: 12000
  // becomes 9999 and score3=2 counts as 1. The later write may correct the balance only, so
  // score3=2 and the unread Score22 must survive as typed.
  put("[score]\nscore2=12000\nscore3=2\nscore21=1\nScore22=1\n");
  load();
  app::earnPoints(context, settings, 50);
  const std::string after = text();
  for (const char* line : {"score2=9999", "score3=2", "score21=1", "Score22=1"})
    EXPECT_NE(after.find(line), std::string::npos) << line << " in\n" << after;
}

TEST_F(PointsFile, AnUnreadableFileIsNeverReplacedAndRefusesEveryPurchase) {
  std::filesystem::create_directory(dir.path() / "vmoney.ini");  // there, but no file to read
  std::string err = load();
  EXPECT_NE(err.find("cannot be read"), std::string::npos) << err;
  EXPECT_EQ(g().vpara, 0);
  // Gives enough points for the price, so the refusal below can only come from the unreadable
  // file.
  g().vpara = 500;  // whatever an earner added in memory
  EXPECT_FALSE(app::spendPoints(context, settings, 100, {&app::Globals::satinal_donustur}));
  EXPECT_EQ(g().satinal_donustur, 0);
  // Either return value is accepted here; what fails is a gift reported as taken together with a
  // write.
  EXPECT_FALSE(app::takeWelcomeGift(context, settings) && !writes.empty());
  app::earnPoints(context, settings, 100);
  EXPECT_TRUE(writes.empty());
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "vmoney.ini"));
}

TEST_F(PointsFile, ASpendWhoseWriteFailsIsUndone) {
  put("[score]\nscore2=300\n");
  load();
  // The load has already succeeded, so this time the failure comes at the write, after the
  // purchase was found affordable.
  std::filesystem::remove(dir.path() / "vmoney.ini");
  std::filesystem::create_directory(dir.path() / "vmoney.ini");  // no file can be written there
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(app::spendPoints(context, settings, 100, {&app::Globals::satinal_donustur}));
  ::testing::internal::GetCapturedStderr();
  // Both halves are rolled back in memory: the 100 points return and the flag is cleared.
  EXPECT_EQ(g().vpara, 300);
  EXPECT_EQ(g().satinal_donustur, 0);
}

TEST_F(PointsFile, AnEarnerBeforeAnyLoadAddsToTheSavedBalance) {
  put("[score]\nscore2=70\nscore5=1\n");
  // No load() comes first: earnPoints has to read the file itself, giving 70 + 50 = 120, and the
  // flags arrive with the balance.
  app::earnPoints(context, settings, 50);
  EXPECT_EQ(g().vpara, 120);
  EXPECT_EQ(g().satinal_donustur_ritim_1, 1);
}

TEST_F(PointsFile, ARewardWithItsFlagElsewhereWritesTheFlagFirst) {
  put("[score]\nscore2=10\n");
  load();
  writes.clear();
  // Stands in memory for the flag kept in visit.ini; the first call sets it, which is why the
  // second is refused.
  double taken = 0;
  EXPECT_TRUE(app::earnOnce(context, settings, 200, taken, "visit.ini", "score", "score2"));
  EXPECT_FALSE(app::earnOnce(context, settings, 200, taken, "visit.ini", "score", "score2"));
  // With the flag saved first, a process that dies between the two writes loses the reward instead
  // of paying it again at the next start.
  EXPECT_EQ(writes, (std::vector<std::string>{"visit.ini score score2 1", "vmoney.ini score score2 210"}));
}

// A process killed at any moment between a spend's press and the end of its write leaves the old file
// or the new one, never a part or nothing.
TEST_F(PointsFile, AKilledSpendLeavesTheOldOrTheNewFile) {
  const std::string before = "[score]\nscore2=5000\n";
  // Each round allows the child 200 more than the last, from 0 to 3800, so the kills fall at
  // different points of its work.
  for (int round = 0; round < 20; ++round) {
    put(before);
    ASSERT_TRUE(runKilledAfter(200 * round, [&] {
      // The child uses its own context and settings; 40 spends of 100 take 4000 of the 5000, so
      // none is refused for lack of points.
      app::Context c;
      services::Settings s(dir.path().string());
      app::loadPoints(c, s);
      for (int i = 0; i < 40; ++i) app::spendPoints(c, s, 100, {&app::Globals::satinal_donustur});
    }));
    context = app::Context{};
    const std::string now = text();
    // An empty file would mean the old text was gone before the new text was in place.
    ASSERT_FALSE(now.empty()) << "round " << round;
    load();
    // Every complete balance is a multiple of 100, so a number cut short, such as 49 from 4900,
    // shows up here.
    EXPECT_EQ(static_cast<int>(g().vpara) % 100, 0) << now;
    // A file that differs from the old one must carry the flag too, as price and purchase are
    // saved together.
    EXPECT_TRUE(now == before || now.find("score3=1") != std::string::npos) << now;
  }
}

}  // namespace
}  // namespace velmo::testing

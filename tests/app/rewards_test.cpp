// The one-time rewards and the purchases, whatever the disk does: a reward is paid at most once even
// when the process dies between any two of its writes, and a "paid" flag that cannot be written pays
// nothing (and stays taken for the run).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/points.hpp"
#include "app/visits.hpp"
#include "platform/scratch_dir.hpp"
#include "songgame/first_visits.hpp"
#include "songgame/song_table.hpp"

namespace velmo::testing {
namespace {

namespace fs = std::filesystem;

// A fresh start of the app on the data directory: what the run-wide loaders read before any screen.
struct Start {
  explicit Start(const fs::path& dir) : settings(dir.string()) {
    app::loadPoints(context, settings);
    app::loadLevel(context.globals, settings);
    songgame::loadFirstVisits(context.globals, settings);
    // The visit tiles read their flag at every creation.
    context.globals.qorvit_logo_kazan = settings.readReal("visit.ini", "score", "score2");
  }
  app::Globals& g() { return context.globals; }
  services::Settings settings;
  app::Context context;
};

struct RewardPath {
  const char* what;
  const char* files;  // name=text lines, "|" between files
  std::function<void(Start&)> run;
  double reward;  // points one completed run pays (a purchase: minus its price)
  bool metAgain;  // a reward is met again after the restart; a purchase is not made twice
};

void put(const fs::path& dir, const std::string& name, const std::string& text) {
  std::ofstream(dir / name) << text;
}

const songgame::SongRow& firstSong() {
  return songgame::songRows()[0];
}

const RewardPath kPaths[] = {
    {"the welcome gift", "", [](Start& s) { app::takeWelcomeGift(s.context, s.settings); }, 100, true},
    {"the web-page visit", "",
     [](Start& s) {
       app::earnOnce(s.context, s.settings, 200, s.g().qorvit_logo_kazan, "visit.ini", "score", "score2");
     },
     200, true},
    {"a song room's first visit", "",
     [](Start& s) { songgame::countFirstVisit(s.context, s.settings, firstSong()); }, 50, true},
    {"the fifth visit of a level", "atlats.ini=[Score]\nScore2=4\n|levels.ini=[Score]\nScore2=7\n",
     [](Start& s) { app::countRewardedVisit(s.context, s.settings); }, 50, true},
    {"a theme bought", "",
     [](Start& s) { app::spendPoints(s.context, s.settings, 100, {&app::Globals::satinal_donustur}); }, -100,
     false},
};

void setUp(const fs::path& dir, const RewardPath& path) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  put(dir, "vmoney.ini", "[score]\nscore2=1000\n");
  std::string files = path.files;
  while (!files.empty()) {
    const auto bar = files.find('|');
    const std::string file = files.substr(0, bar);
    files = bar == std::string::npos ? "" : files.substr(bar + 1);
    const auto equals = file.find('=');
    put(dir, file.substr(0, equals), file.substr(equals + 1));
  }
}

// How many writes one whole run of the path makes.
int writesOf(const fs::path& dir, const RewardPath& path) {
  setUp(dir, path);
  Start s(dir);
  int writes = 0;
  s.settings.setWriteObserver([&](auto, auto, auto, auto) { ++writes; });
  path.run(s);
  return writes;
}

// The path runs in a child that dies (as by a kill) right after its `kill`-th write; then the app
// starts again and meets the same reward once more, as a user would.
double balanceAfterKillAndRestart(const fs::path& dir, const RewardPath& path, int kill) {
  setUp(dir, path);
  const pid_t child = ::fork();
  if (child == 0) {
    Start s(dir);
    int writes = 0;
    s.settings.setWriteObserver([&](auto, auto, auto, auto) {
      if (++writes == kill) ::_exit(0);
    });
    path.run(s);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (path.metAgain) {
    Start again(dir);
    path.run(again);
  }
  Start last(dir);
  // What was bought is owned exactly when its price was taken.
  if (path.reward < 0) {
    EXPECT_EQ(last.g().satinal_donustur == 1, last.g().vpara == 1000 + path.reward);
  }
  return last.g().vpara;
}

TEST(Rewards, AKillBetweenAnyTwoWritesNeverPaysTwice) {
  ScratchDir scratch;
  const fs::path dir = scratch.path() / "data";
  for (const RewardPath& path : kPaths) {
    const int writes = writesOf(dir, path);
    ASSERT_GT(writes, 0) << path.what;
    for (int kill = 1; kill <= writes; ++kill) {
      const double balance = balanceAfterKillAndRestart(dir, path, kill);
      // At most one payment (a spend: at least one price, never two).
      EXPECT_LE(balance, 1000 + std::max(path.reward, 0.0)) << path.what << ", killed after write " << kill;
      EXPECT_GE(balance, 1000 + std::min(path.reward, 0.0)) << path.what << ", killed after write " << kill;
    }
  }
}

// The level too: five visits make one level, however the fifth is interrupted.
TEST(Rewards, AKilledFifthVisitNeverGivesTwoLevels) {
  ScratchDir scratch;
  const fs::path dir = scratch.path() / "data";
  const RewardPath& fifth = kPaths[3];
  for (int kill = 1; kill <= writesOf(dir, fifth); ++kill) {
    balanceAfterKillAndRestart(dir, fifth, kill);  // the fifth visit, then a sixth after the restart
    Start s(dir);
    EXPECT_LE(s.g().levelt, 8) << "killed after write " << kill;
  }
}

// A flag file that cannot be written: the reward is not paid, at this start or the next, and the
// flag stays taken in memory so the run does not try to pay again.
TEST(Rewards, AFlagThatCannotBeSavedPaysNothing) {
  ScratchDir scratch;
  const fs::path dir = scratch.path() / "data";
  struct Case {
    const char* what;
    const char* blocked;  // made a directory, so no file can be written there
    std::function<bool(Start&)> run;
    std::function<double(Start&)> flag;
  };
  const Case cases[] = {
      {"the web-page visit", "visit.ini",
       [](Start& s) {
         return app::earnOnce(s.context, s.settings, 200, s.g().qorvit_logo_kazan, "visit.ini", "score",
                              "score2");
       },
       [](Start& s) { return s.g().qorvit_logo_kazan; }},
      {"a song room's first visit", "qders_x.ini",
       [](Start& s) {
         songgame::countFirstVisit(s.context, s.settings, firstSong());
         return false;
       },
       [](Start& s) { return s.g().*firstSong().firstVisit; }},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir);
    fs::create_directories(dir / c.blocked);
    put(dir, "vmoney.ini", "[score]\nscore2=1000\n");
    ::testing::internal::CaptureStderr();
    for (int start = 0; start < 3; ++start) {
      Start s(dir);
      EXPECT_FALSE(c.run(s)) << c.what;
      EXPECT_EQ(c.flag(s), 1) << c.what << ": taken for the run";
      c.run(s);
      EXPECT_EQ(s.g().vpara, 1000) << c.what << ", start " << start;
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Start(dir).g().vpara, 1000) << c.what;
  }

  // The gift's flag shares the points file: when that cannot be written the gift pays nothing, and
  // no later balance write can save the gift without its flag.
  fs::remove_all(dir);
  fs::create_directories(dir);
  put(dir, "vmoney.ini", "[score]\nscore2=1000\n");
  Start s(dir);
  fs::remove(dir / "vmoney.ini");
  fs::create_directory(dir / "vmoney.ini");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(app::takeWelcomeGift(s.context, s.settings));
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(s.g().hediye_ikon, 1);
  EXPECT_EQ(s.g().vpara, 1000);
  EXPECT_FALSE(app::takeWelcomeGift(s.context, s.settings)) << "once a run";
  fs::remove(dir / "vmoney.ini");
  put(dir, "vmoney.ini", "[score]\nscore2=1000\n");
  app::saveBalance(s.context, s.settings);
  EXPECT_EQ(Start(dir).g().vpara, 1000);
}

}  // namespace
}  // namespace velmo::testing

// The headless driver end to end: the real binary runs the runtime's test screen from a script, and
// its log is compared line by line.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "process.hpp"

namespace velmo::testing {
namespace {

// Runs one script through the binary headless. The script and the data directory both live under
// `dir`, so two calls with the same `dir` share what the first run saved, while a fresh TempDir
// starts with nothing saved. Options in `extra` go after the fixed ones.
ProcessResult runScript(const std::string& script, const TempDir& dir, std::vector<std::string> extra = {}) {
  std::string path = dir.path() + "/script.txt";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the process starts and reads the file.
  std::ofstream(path) << script;
  std::vector<std::string> argv = {VELMO_BINARY, "--headless", "--script",
                                   path,         "--data-dir", dir.path() + "/data"};
  argv.insert(argv.end(), extra.begin(), extra.end());
  return runProcess(argv, {}, 60);
}

// Only `tap` and `frames` move the frame count here. A tap takes two: the pad sounds in F 1 on the
// press and saves its score in F 2 on the release. The explicit touch repeats this by hand at F 34
// and F 35, its point 330,130 falling in the second pad. Key 27 ends the run at F 36, so the
// closing `frames 5` adds nothing to the log.
TEST(Driver, RunsTheTestScreenAndLogsEveryEvent) {
  TempDir dir;
  auto result = runScript(R"(# the runtime's test screen, driven end to end
print screen
tap test_pad
print count test_ball
key 32 down
frames 1
key 32 up
print count test_ball   # the ball is made in the key's frame
frames 30
set global nota 7
print global nota
touch 1 down 330 130
frames 1
touch 1 up
frames 1
print count no_such_kind
tap no_such_kind
key 27 down
frames 1
frames 5
)",
                          dir, {"--screen", "test_room"});
  EXPECT_EQ(result.exitCode, 3) << result.err;  // one line could not be carried out
  // The first two lines differ in origin: one is logged on entering the screen, the other answers
  // `print screen`. Counting an unknown kind gives 0, but tapping one is an error, and that tap
  // uses up no frame.
  std::vector<std::string> expected = {
      "F 0 screen test_room",
      "F 0 screen test_room",
      "F 1 play dugme_ses prio=1 loop=0 handle=1",
      "F 2 ini test_room.ini Score Score2 1",
      "F 2 count test_ball 0",
      "F 3 count test_ball 1",
      "F 33 play balon_ses prio=1 loop=0 handle=2",
      "F 33 global nota 7",
      "F 34 play dugme_ses prio=1 loop=0 handle=3",
      "F 35 ini test_room.ini Score Score2 2",
      "F 35 count no_such_kind 0",
      "F 35 error no no_such_kind",
      "F 36 end",
  };
  EXPECT_EQ(withoutAdStart(splitLines(result.out)), expected);

  // The count was saved: a second run goes on from it.
  auto again = runScript("tap test_pad\n", dir, {"--screen", "test_room"});
  EXPECT_EQ(again.exitCode, 0) << again.err;
  // The last line is the save itself: a script that simply runs out writes no `end` line, unlike
  // the run stopped by key 27.
  EXPECT_EQ(withoutAdStart(splitLines(again.out)).back(), "F 2 ini test_room.ini Score Score2 3");
}

// Without `--screen` the run begins in room0, whose two opening sounds take handles 1 and 2 in F
// 0. An unknown global gives an error line, and the lines before it still stand.
TEST(Driver, StartsOnTheFirstScreenAndLogsToAFile) {
  TempDir dir;
  auto result =
      runScript("frames 2\nprint screen\nset global yanki 12\nprint global yanki\nprint global nope\n", dir,
                {"--log", dir.path() + "/log.txt"});
  // With `--log` the whole log goes to the file, and nothing is left on standard output.
  EXPECT_EQ(result.out, "");
  std::ifstream log(dir.path() + "/log.txt");
  std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_EQ(withoutAdStart(splitLines(text)),
            (std::vector<std::string>{"F 0 screen room0", "F 0 powersave off",
                                      "F 0 play acilis_ses prio=0 loop=0 handle=1",
                                      "F 0 play zillers prio=0 loop=0 handle=2", "F 2 screen room0",
                                      "F 2 global yanki 12", "F 2 error no global nope"}));
}

// A refused command line exits with 2, which keeps it apart from 3, the code of a run in which
// some script line failed. The reason goes to standard error and no log line is printed.
TEST(Driver, RefusesABadCommandLine) {
  TempDir dir;
  const std::string script = dir.path() + "/script.txt";
  // A readable script, so that the cases using it can fail only through the option that follows
  // it.
  std::ofstream(script) << "frames 2\n";
  for (const auto& argv : std::vector<std::vector<std::string>>{
           {VELMO_BINARY, "--headless"},
           {VELMO_BINARY, "--headless", "--script", dir.path() + "/missing.txt"},
           {VELMO_BINARY, "--headless", "--script", dir.path()},  // a directory
           {VELMO_BINARY, "--bogus"},
           {VELMO_BINARY, "--headless", "--script", "x", "--seed", "many"},
           {VELMO_BINARY, "--audio-buffer", "100"},
           {VELMO_BINARY, "--headless", "--script", script, "--screen", "no_such_screen"},
           {VELMO_BINARY, "--headless", "--script", script, "--log", dir.path()},
           {VELMO_BINARY, "--headless", "--script", script, "--log", dir.path() + "/missing/log.txt"},
           {VELMO_BINARY, "--headless", "--script", script, "--log",
            "/dev/full"},  // opens, cannot be written
           {VELMO_BINARY, "--headless", "--script", script, "--data-dir", ""},
           {VELMO_BINARY, "--headless", "--script", script, "--screen", ""},
       }) {
    // Whatever slips through must not reach the user's own data directory.
    auto result = runProcess(argv, {"XDG_DATA_HOME=" + dir.path() + "/home"}, 30);
    EXPECT_EQ(result.exitCode, 2) << argv.back();
    EXPECT_NE(result.err.find("velmo: "), std::string::npos);
    EXPECT_EQ(result.out, "") << argv.back();
  }
}

// Every verb counts its words before it reads them: a verb alone is a line that cannot be read.
TEST(Driver, AVerbWithoutItsWordsIsAnErrorLine) {
  TempDir dir;
  auto result = runScript("ad\nad consent\nprint\nset global\ntouch 1\nframes\nscreenshot\nframes 1\n", dir,
                          {"--screen", "test_room"});
  EXPECT_EQ(result.exitCode, 3) << result.err;
  // The newline belongs to the search: without it `ad` would also be found in the error for `ad
  // consent`, and a missing line would pass unnoticed. Finding all seven also shows that the
  // script goes on after a bad line.
  for (const char* line : {"ad", "ad consent", "print", "set global", "touch 1", "frames", "screenshot"})
    EXPECT_NE(result.out.find(std::string("error cannot read: ") + line + "\n"), std::string::npos) << line;
}

TEST(Driver, PrintKindsListsTheActiveKindsOfTheScreenInNameOrder) {
  TempDir dir;
  auto result = runScript("print kinds\nframes 1\nprint kinds\n", dir, {"--screen", "test_room"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  auto lines = withoutAdStart(splitLines(result.out));
  // Three lines: the screen entered, then the two answers. The checks below index into them, so a
  // wrong count must end the test here.
  ASSERT_EQ(lines.size(), 3u);
  const std::string& kinds = lines[1];
  ASSERT_TRUE(kinds.starts_with("F 0 kinds ")) << kinds;
  std::vector<std::string> words;
  std::istringstream in(kinds.substr(std::string("F 0 kinds ").size()));
  for (std::string word; in >> word;) words.push_back(word);
  ASSERT_FALSE(words.empty());
  // `words[0]` is the printed count and the rest are names, so three kinds would give four words
  // and a count of 3.
  EXPECT_EQ(std::to_string(words.size() - 1), words[0]) << "the count, then the names";
  std::vector<std::string> names(words.begin() + 1, words.end());
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << kinds;
  EXPECT_NE(std::find(names.begin(), names.end(), "test_pad"), names.end()) << kinds;
  EXPECT_EQ(std::find(names.begin(), names.end(), "test_ball"), names.end()) << "none yet: " << kinds;
  // `substr(3)` cuts off `F 0`, leaving the text from the space before `kinds`, so only the frame
  // number may differ.
  EXPECT_EQ(lines[2], "F 1" + kinds.substr(3)) << "a frame later, the same kinds";
}

// A kind with no instance answers `none` and is no error; leaving the kind out is. The ball's box
// shows how the touch box follows from the position: its centre 410,240 less and plus 12 gives
// 398,228 to 422,252.
TEST(Driver, PrintPlaceTellsWhereEveryInstanceOfAKindStands) {
  TempDir dir;
  auto result = runScript(R"(print place test_pad
print place test_spawner
print place test_ball
key 32 down
frames 1
key 32 up
print place test_ball
print place
)",
                          dir, {"--screen", "test_room"});
  EXPECT_EQ(result.exitCode, 3) << "the line with no kind is not carried out";
  EXPECT_EQ(eventsOf(splitLines(result.out), {"place", "error"}),
            (std::vector<std::string>{
                // creation order; position, depth, drawn, then the touch box's left, top, right, bottom
                "place test_pad 100 100 0 1 100 100 220 180",
                "place test_pad 300 100 0 1 300 100 420 180",
                "place test_spawner 0 0 0 1 0 0 0 0",  // no picture: its box is its point
                "place test_ball none",
                "place test_ball 410 240 -10 1 398 228 422 252",  // made at 400, a frame on
                "error cannot read: print place",
            }));
}

// 1.05 has no exact binary form, so printing a fixed large number of digits would show a tail; the
// shortest text that reads back as the same value is expected. Setting and printing advance no
// frame, so everything stays in F 0.
TEST(Driver, NumbersPrintInTheirShortestExactForm) {
  TempDir dir;
  auto result =
      runScript("set global drv 1.05\nprint global drv\nset global drv -0.25\nprint global drv\n", dir);
  EXPECT_EQ(withoutAdStart(splitLines(result.out)),
            (std::vector<std::string>{
                "F 0 screen room0", "F 0 powersave off", "F 0 play acilis_ses prio=0 loop=0 handle=1",
                "F 0 play zillers prio=0 loop=0 handle=2", "F 0 global drv 1.05", "F 0 global drv -0.25"}));
}

}  // namespace
}  // namespace velmo::testing

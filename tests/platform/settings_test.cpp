#include "platform/services/settings.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace velmo::services {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void writeText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "velmo-settings-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_, ignored);
  }

  // Each test's data directory lies one level below its own temporary root, so that a name that
  // escaped the data directory would show up in the root.
  fs::path dataDir() const { return root_ / "data"; }
  fs::path file(const char* name = "vmoney.ini") const { return dataDir() / name; }
  Settings settings() const { return Settings(dataDir().string()); }
  void plant(const std::string& text, const char* name = "vmoney.ini") const {
    fs::create_directories(dataDir());
    writeText(file(name), text);
  }

  fs::path root_;
};

TEST_F(SettingsTest, MissingFileSectionOrKeyReadsZero) {
  Settings s = settings();
  EXPECT_EQ(s.readReal("vmoney.ini", "Game", "Score"), 0);
  EXPECT_EQ(s.readString("vmoney.ini", "Game", "Score"), "");
  EXPECT_FALSE(fs::exists(dataDir())) << "reading creates nothing";

  plant("[Game]\nScore=4\n");
  EXPECT_EQ(s.readReal("vmoney.ini", "Game", "Score"), 4);
  EXPECT_EQ(s.readReal("vmoney.ini", "Game", "Other"), 0);
  EXPECT_EQ(s.readString("vmoney.ini", "Shop", "Score"), "");
  EXPECT_EQ(s.readReal("vmoney.ini", "game", "Score"), 0) << "section names are case-sensitive";
  EXPECT_EQ(s.readReal("vmoney.ini", "Game", "score"), 0) << "key names are case-sensitive";
}

TEST_F(SettingsTest, FirstWriteCreatesTheDataDirectoryAndLeavesNoTemporaryFile) {
  Settings s(file().parent_path().string() + "/deeper/still");
  ASSERT_TRUE(s.writeReal("vmoney.ini", "Game", "Score2", 5));
  const fs::path written = fs::path(s.directory()) / "vmoney.ini";
  EXPECT_EQ(readText(written), "[Game]\nScore2=5\n");
  ASSERT_TRUE(s.writeReal("vmoney.ini", "Game", "Score2", 1.05));
  EXPECT_EQ(readText(written), "[Game]\nScore2=1.05\n");

  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(s.directory())) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"vmoney.ini"});
}

// One hand-edited file, rewritten: only the line that is set may change.
TEST_F(SettingsTest, WriteKeepsEveryOtherLineVerbatim) {
  const std::string original =
      "; written by hand\r\n"
      "loose=1\n"
      "[Game]\r\n"
      "  Score = 3  \r\n"
      "this line is junk\n"
      "Lives=2\n"
      "\n"
      "# the shop follows\n"
      "[ Shop ]\n"
      "Coins=\"10\"\n"
      "[Game]\n"
      "Score=99\n"
      "Late=1";
  struct Case {
    const char* section;
    const char* key;
    double value;
    std::string expected;
  };
  const Case cases[] = {
      {"Game", "Score", 7,
       "; written by hand\r\nloose=1\n[Game]\r\nScore=7\nthis line is junk\nLives=2\n\n# the shop follows\n"
       "[ Shop ]\nCoins=\"10\"\n[Game]\nScore=99\nLate=1"},
      {"Game", "Bonus", 1.05,
       "; written by hand\r\nloose=1\n[Game]\r\n  Score = 3  \r\nthis line is junk\nLives=2\nBonus=1.05\n\n"
       "# the shop follows\n[ Shop ]\nCoins=\"10\"\n[Game]\nScore=99\nLate=1"},
      {"Shop", "Coins", 12,
       "; written by hand\r\nloose=1\n[Game]\r\n  Score = 3  \r\nthis line is junk\nLives=2\n\n"
       "# the shop follows\n[ Shop ]\nCoins=12\n[Game]\nScore=99\nLate=1"},
      {"Game", "Late", 2,
       "; written by hand\r\nloose=1\n[Game]\r\n  Score = 3  \r\nthis line is junk\nLives=2\n\n"
       "# the shop follows\n[ Shop ]\nCoins=\"10\"\n[Game]\nScore=99\nLate=2\n"},
      {"game", "Score", -4,
       "; written by hand\r\nloose=1\n[Game]\r\n  Score = 3  \r\nthis line is junk\nLives=2\n\n"
       "# the shop follows\n[ Shop ]\nCoins=\"10\"\n[Game]\nScore=99\nLate=1\n[game]\nScore=-4\n"},
      {"Options", "loose", 0.1,
       "; written by hand\r\nloose=1\n[Game]\r\n  Score = 3  \r\nthis line is junk\nLives=2\n\n"
       "# the shop follows\n[ Shop ]\nCoins=\"10\"\n[Game]\nScore=99\nLate=1\n[Options]\nloose=0.1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    plant(original);
    Settings s = settings();
    EXPECT_EQ(s.readReal("vmoney.ini", "Game", "Score"), 3) << "the first of a repeated key is the one read";
    ASSERT_TRUE(s.writeReal("vmoney.ini", c.section, c.key, c.value));
    EXPECT_EQ(readText(file()), c.expected);
    EXPECT_EQ(s.readReal("vmoney.ini", c.section, c.key), c.value);
  }
}

TEST_F(SettingsTest, RealsAndStringsRoundTrip) {
  Settings s = settings();
  for (const double value : {1.05, 0.1, 9999.0, -2.5, -0.001, 1e-300, 123456789.125, 0.0}) {
    SCOPED_TRACE(value);
    ASSERT_TRUE(s.writeReal("vmoney.ini", "Game", "Score", value));
    EXPECT_EQ(s.readReal("vmoney.ini", "Game", "Score"), value);
  }
  ASSERT_TRUE(s.writeReal("vmoney.ini", "Game", "Score", 0.1));
  EXPECT_EQ(readText(file()), "[Game]\nScore=0.1\n") << "shortest exact form";

  for (const char* value : {"İNTERNET", "two words ", "  padded", "", "say \"hi\"", "\"", "5"}) {
    SCOPED_TRACE(value);
    ASSERT_TRUE(s.writeString("vmoney.ini", "Player", "Name", value));
    EXPECT_EQ(s.readString("vmoney.ini", "Player", "Name"), value);
  }
  ASSERT_TRUE(s.writeString("vmoney.ini", "Player", "Name", "İNTERNET"));
  EXPECT_EQ(readText(file()), "[Game]\nScore=0.1\n[Player]\nName=\"İNTERNET\"\n");

  ASSERT_TRUE(s.writeString("vmoney.ini", "Player", "Level", "5"));
  EXPECT_EQ(s.readReal("vmoney.ini", "Player", "Level"), 5) << "a real read of a quoted number";
}

TEST_F(SettingsTest, ValuesAreReadForgivingly) {
  struct Case {
    const char* line;
    double real;
    const char* string;
  };
  const Case cases[] = {
      {"v=12abc", 12, "12abc"},
      {"v=abc", 0, "abc"},
      {"v=  7 ", 7, "7"},
      {"v=", 0, ""},
      {"v=\"5\"", 5, "5"},
      {"v=\"  7 \"", 7, "  7 "},
      {"v=\"\"", 0, ""},
      {"v=+3", 3, "+3"},
      {"v=-0.5x", -0.5, "-0.5x"},
      {"v=.25", 0.25, ".25"},
      {"v=1e3", 1000, "1e3"},
      {"v=\"abc", 0, "\"abc"},
      {"  v\t=  2.5\r", 2.5, "2.5"},
      {"v=1,5", 1, "1,5"},  // whatever the locale, the decimal point is '.'
  };
  Settings s = settings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    plant(std::string("[ S ]\r\n") + c.line + "\r\n");
    EXPECT_EQ(s.readReal("vmoney.ini", "S", "v"), c.real);
    EXPECT_EQ(s.readString("vmoney.ini", "S", "v"), c.string);
  }
}

TEST_F(SettingsTest, FileThatIsADirectoryReadsZeroAndIsNotReplaced) {
  fs::create_directories(file() / "inside");
  Settings s = settings();
  EXPECT_EQ(s.readReal("vmoney.ini", "Game", "Score"), 0);
  EXPECT_EQ(s.readString("vmoney.ini", "Game", "Score"), "");

  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(s.writeReal("vmoney.ini", "Game", "Score", 5));
  EXPECT_FALSE(s.writeString("vmoney.ini", "Game", "Name", "x"));
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(errors.rfind("velmo: cannot write settings file " + file().string() + ": ", 0), 0u) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << "one line per file: " << errors;
  EXPECT_TRUE(fs::is_directory(file() / "inside"));

  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(s.writeReal("other.ini", "Game", "Score", 5)) << "the next file is not affected";
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// A FIFO in a settings file's place would hold an open for reading until some writer came: the read
// runs in a child that an alarm ends, so a hang fails the test instead of stopping it.
TEST_F(SettingsTest, AFifoInAFilesPlaceReadsZeroAtOnceAndIsNotReplaced) {
  fs::create_directories(dataDir());
  ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::alarm(5);
    Settings s = settings();
    std::string text;
    const bool ok = s.readReal("vmoney.ini", "Game", "Score") == 0 &&
                    s.readText("vmoney.ini", text) == Settings::TextStatus::kFailed &&
                    !s.writeReal("vmoney.ini", "Game", "Score", 5);
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "the reads hung on the FIFO";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  struct stat info {};
  ASSERT_EQ(::lstat(file().c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "left in its place";
}

TEST_F(SettingsTest, UnreadableFileReadsZeroAndIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any file; the directory case covers this path";
  plant("[Game]\nScore=4\n");
  fs::permissions(file(), fs::perms::none);
  Settings s = settings();
  EXPECT_EQ(s.readReal("vmoney.ini", "Game", "Score"), 0);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(s.writeReal("vmoney.ini", "Game", "Score", 5));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find(file().string()), std::string::npos);
  fs::permissions(file(), fs::perms::owner_read);
  EXPECT_EQ(readText(file()), "[Game]\nScore=4\n");
}

TEST_F(SettingsTest, RewriteKeepsTheFileMode) {
  plant("[Game]\nScore=4\n");
  fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(settings().writeReal("vmoney.ini", "Game", "Score", 5));
  EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsTest, NamesThatWouldEscapeOrNotReadBackAreRefused) {
  writeText(root_ / "outside.ini", "[Game]\nScore=4\n");
  plant("");
  Settings s = settings();
  for (const std::string& name : std::vector<std::string>{
           "../outside.ini", "sub/vmoney.ini", "/tmp/vmoney.ini", ".", "..", "", std::string("a\0b", 3)}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(s.readReal(name, "Game", "Score"), 0);
    EXPECT_EQ(s.readString(name, "Game", "Score"), "");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(s.writeReal(name, "Game", "Score", 5));
    EXPECT_FALSE(s.writeString(name, "Game", "Score", "5"));
    ::testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(readText(root_ / "outside.ini"), "[Game]\nScore=4\n");

  struct Bad {
    const char* section;
    const char* key;
    const char* value;
  };
  const Bad bads[] = {{"Game", "a=b", "x"}, {"Game", "", "x"},   {"Game", "k", "two\nlines"},
                      {"Ga\nme", "k", "x"}, {"Game", " k", "x"}, {"Game", "; k", "x"},
                      {"Game", "[k]", "x"}, {" Game", "k", "x"}};
  for (const Bad& bad : bads) {
    SCOPED_TRACE(std::string(bad.section) + "/" + bad.key + "/" + bad.value);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(s.writeString("vmoney.ini", bad.section, bad.key, bad.value));
    ::testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(readText(file()), "");
}

TEST_F(SettingsTest, ObserverSeesEachSuccessfulWriteAsWritten) {
  Settings s = settings();
  std::vector<std::string> seen;
  s.setWriteObserver(
      [&](std::string_view f, std::string_view section, std::string_view key, std::string_view value) {
        seen.push_back(std::string(f) + " " + std::string(section) + " " + std::string(key) + " " +
                       std::string(value));
      });
  ASSERT_TRUE(s.writeReal("vmoney.ini", "Game", "Score2", 1.05));
  ASSERT_TRUE(s.writeString("name.ini", "Player", "Name", "İNTERNET"));
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(s.writeReal("a/b.ini", "Game", "Score2", 1));
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(seen,
            (std::vector<std::string>{"vmoney.ini Game Score2 1.05", "name.ini Player Name \"İNTERNET\""}));
}

// A writer killed at any moment leaves the old file or the new one, whole; and a reader never sees
// anything else while it writes.
TEST_F(SettingsTest, WriteKilledMidwayLeavesTheOldOrTheNewFile) {
  const std::string valueA(20000, 'a');
  const std::string valueB(20000, 'b');
  auto content = [](const std::string& value) {
    std::string text = "[Bulk]\n";
    for (int i = 0; i < 2000; ++i) {
      if (i == 1000) text += "[Game]\nChanging=\"" + value + "\"\n[More]\n";
      text += "key" + std::to_string(i) + "=" + std::to_string(i * 7) + "\n";
    }
    return text;
  };
  const std::string oldText = content(valueA);
  const std::string newText = content(valueB);
  plant(oldText);
  auto whole = [&](const std::string& text) { return text == oldText || text == newText; };

  std::random_device device;
  const unsigned seed = device();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMicroseconds(200, 8000);
  for (int round = 0; round < 20; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Settings writer = settings();
      for (unsigned i = 0;; ++i)
        writer.writeString("vmoney.ini", "Game", "Changing", i % 2 ? valueA : valueB);
    }
    const auto killAt =
        std::chrono::steady_clock::now() + std::chrono::microseconds(delayMicroseconds(random));
    std::string seenWhileWriting = oldText;
    while (std::chrono::steady_clock::now() < killAt && whole(seenWhileWriting)) {
      seenWhileWriting = readText(file());
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    ASSERT_TRUE(whole(seenWhileWriting))
        << "round " << round << ", read while writing: " << seenWhileWriting.size() << " bytes";
    const std::string text = readText(file());
    ASSERT_TRUE(whole(text)) << "round " << round << ", after the kill: " << text.size() << " bytes";
    const std::string changing = settings().readString("vmoney.ini", "Game", "Changing");
    EXPECT_TRUE(changing == valueA || changing == valueB);
    EXPECT_EQ(settings().readReal("vmoney.ini", "More", "key1999"), 1999 * 7);
  }
}

// A killed write leaves its temporary file; when its process id comes round again (as for process 1
// in a container) the next writes would meet the same names.
TEST_F(SettingsTest, ATakenTemporaryNameIsPassedOver) {
  fs::create_directories(dataDir());
  const std::string pid = std::to_string(::getpid());
  // This process's next names (a test runs in a process of its own, so its counter starts at 0).
  for (int n = 0; n < 8; ++n)
    writeText(dataDir() / (".vmoney.ini.tmp." + pid + "." + std::to_string(n)), "old");
  Settings s = settings();
  EXPECT_TRUE(s.writeReal("vmoney.ini", "Game", "Score", 7));
  EXPECT_EQ(s.readReal("vmoney.ini", "Game", "Score"), 7);
  EXPECT_EQ(readText(dataDir() / (".vmoney.ini.tmp." + pid + ".0")), "old") << "another's file is left alone";
}

TEST_F(SettingsTest, TheSweepRemovesOnlyOurOwnStaleTemporaryFiles) {
  EXPECT_EQ(settings().sweepStaleTemporaries(), 0) << "no directory yet";
  fs::create_directories(dataDir());
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  const std::vector<std::string> stale = {".vib.ini.tmp.1.0", ".Settings.ini.tmp.4242.17"};
  const std::vector<std::string> kept = {"vib.ini", ".vib.ini.tmp.notes", ".vib.ini.tmp.1", "vib.ini.tmp.1.0",
                                         ".vib.ini.tmp.1.2x"};
  for (const auto& name : stale) writeText(dataDir() / name, "x");
  for (const auto& name : kept) writeText(dataDir() / name, "x");
  for (const auto& name : stale) fs::last_write_time(dataDir() / name, old);
  for (const auto& name : kept) fs::last_write_time(dataDir() / name, old);
  // Fresh, of a process that is running: a write going on now, kept.
  writeText(dataDir() / (".isims.ini.tmp." + std::to_string(::getpid()) + ".9"), "a write going on now");
  fs::create_directory(dataDir() / ".dir.ini.tmp.1.1");  // not a file: kept
  fs::last_write_time(dataDir() / ".dir.ini.tmp.1.1", old);

  EXPECT_EQ(settings().sweepStaleTemporaries(), 2);
  for (const auto& name : stale) EXPECT_FALSE(fs::exists(dataDir() / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(dataDir() / name)) << name;
  EXPECT_TRUE(fs::exists(dataDir() / (".isims.ini.tmp." + std::to_string(::getpid()) + ".9")));
  EXPECT_TRUE(fs::exists(dataDir() / ".dir.ini.tmp.1.1"));
}

// A quick restart after a killed write: the file is seconds old, but its process is gone.
TEST_F(SettingsTest, TheSweepRemovesAFreshTemporaryFileWhoseWriterIsGone) {
  fs::create_directories(dataDir());
  const pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string name = ".vmoney.ini.tmp." + std::to_string(gone) + ".3";
  writeText(dataDir() / name, "half a write");
  EXPECT_EQ(settings().sweepStaleTemporaries(), 1);
  EXPECT_FALSE(fs::exists(dataDir() / name));
}

TEST(SettingsDefaultDirectory, FollowsXdgThenHome) {
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  auto restore = [](const char* name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  };
  const auto xdg = saved("XDG_DATA_HOME");
  const auto home = saved("HOME");
  struct Case {
    std::optional<std::string> xdg, home;
    std::string expected;
  };
  const Case cases[] = {
      {"/x/data", "/home/u", "/x/data/velmo"},       {"relative", "/home/u", "/home/u/.local/share/velmo"},
      {"", "/home/u", "/home/u/.local/share/velmo"}, {std::nullopt, "/home/u", "/home/u/.local/share/velmo"},
      {std::nullopt, std::nullopt, "./velmo-data"},
  };
  for (const Case& c : cases) {
    restore("XDG_DATA_HOME", c.xdg);
    restore("HOME", c.home);
    EXPECT_EQ(Settings::defaultDirectory(), c.expected);
  }
  restore("XDG_DATA_HOME", xdg);
  restore("HOME", home);
}

}  // namespace
}  // namespace velmo::services

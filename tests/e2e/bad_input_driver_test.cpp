// Hand-edited settings files, odd globals and held buttons through the real binary: each case starts
// the app on a data directory holding the given files, runs a script and compares the log lines of the
// events asked for (without their frame numbers). Under the sanitizer preset a NaN cast to an index
// would stop the run, so these cases also guard the range tests.

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "process.hpp"

namespace velmo::testing {
namespace {

struct DataFile {
  std::string name, text;
};

struct Scenario {
  const char* what;
  std::vector<DataFile> files;
  const char* screen;
  const char* script;
  std::vector<std::string> events;    // log lines whose event starts with one of these
  std::vector<std::string> expected;  // those lines, without "F n "
  friend void PrintTo(const Scenario& s, std::ostream* os) { *os << s.what; }
};

std::string event(const std::string& line) {
  auto space = line.find(' ', 2);
  return space == std::string::npos ? line : line.substr(space + 1);
}

class BadInput : public ::testing::TestWithParam<Scenario> {};

TEST_P(BadInput, IsReadSafelyAndTheAppGoesOn) {
  const Scenario& s = GetParam();
  TempDir dir;
  const std::string data = dir.path() + "/data";
  std::filesystem::create_directories(data);
  for (const DataFile& f : s.files) std::ofstream(data + "/" + f.name) << f.text;
  const std::string script = dir.path() + "/script.txt";
  std::ofstream(script) << s.script;
  auto result = runProcess(
      {VELMO_BINARY, "--headless", "--script", script, "--data-dir", data, "--screen", s.screen}, {}, 60);
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  std::vector<std::string> lines;
  for (const std::string& line : splitLines(result.out))
    for (const std::string& prefix : s.events)
      if (event(line).starts_with(prefix)) lines.push_back(event(line));
  EXPECT_EQ(lines, s.expected);
}

const std::string kWarning = "ini isims.ini UYARI DIKKAT \"Bu dosyayi silmek kayit dosyasini silecek\"";

const Scenario kScenarios[] = {
    {"a confirmed flag of -1 reads 0: the gate sends the user to the name screen",
     {{"isims2.ini", "[kayitx]\nkayitxx=-1\n"}},
     "acilis",
     "frames 2\n",
     {"screen"},
     {"screen acilis", "screen isimlik"}},
    {"a confirmed flag of nan reads 0 too",
     {{"isims2.ini", "[kayitx]\nkayitxx=nan\n"}},
     "acilis",
     "frames 2\n",
     {"screen"},
     {"screen acilis", "screen isimlik"}},
    {"level 99 stays 99 when the fifth visit comes, in memory and in the file",
     {{"levels.ini", "[Score]\nScore2=99\n"}, {"atlats.ini", "[Score]\nScore2=4\n"}},
     "isimlik",
     "frames 25\nprint global levelt\n",
     {"ini levels.ini", "ini atlats.ini", "global levelt"},
     {"ini atlats.ini Score Score2 0", "ini levels.ini Score Score2 99", "global levelt 99"}},
    {"a level above 99 is held at 99",
     {{"levels.ini", "[Score]\nScore2=150\n"}},
     "isimlik",
     "frames 25\nprint global levelt\n",
     {"ini levels.ini", "global levelt"},
     {"ini levels.ini Score Score2 99", "global levelt 99"}},
    {"a level of nan or below 0 reads 0",
     {{"levels.ini", "[Score]\nScore2=nan\n"}},
     "isimlik",
     "frames 25\nprint global levelt\n",
     {"ini levels.ini", "global levelt"},
     {"ini levels.ini Score Score2 0", "global levelt 0"}},
    {"holding OK saves once per touch",
     {},
     "isimlik",
     "touch 0 down tmm_o\nframes 60\ntouch 0 up\nframes 1\n",
     {"ini isims", "screen ilk_sahne"},
     {"ini isims.ini kayit kayit1 0", kWarning, "ini isims2.ini kayitx kayitxx 1", "screen ilk_sahne"}},
    {"a swatch saves its theme at once",
     {},
     "room261",
     "frames 30\ntap o_mor\n",
     {"ini Settings"},
     // the tour's first bubble saves the loaded theme at the start
     {"ini Settings.ini Score Score2 0", "ini Settings.ini Score Score2 5"}},
    {"a theme set to nan or far out of range by a script",
     {},
     "room261",
     "set global renk nan\nframes 3\nset global renk 1e300\nframes 3\nset global renk -5\nframes 3\n",
     {"error"},
     {}},
    {"a nudge level of nan on the practice keyboard bends nothing",
     {},
     "harf_klavyesi",
     "set global ses nan\nframes 3\nkey 65 down\nframes 1\nkey 65 up\nframes 1\nset global ses 1e300\n"
     "frames 2\nprint global ses\n",
     {"rate", "samplerate", "error", "global"},
     // the rates set back at the screen's start, and no other
     {"samplerate sdo 1", "samplerate sre 1", "samplerate smi 1", "samplerate sfa 1", "samplerate kem_do 1",
      "global ses 1e+300"}},
    {"vib.ini holding 2 is off in the switch and the area alike",
     {{"vib.ini", "[Score]\nScore2=2\n"}},
     "room261_siyah",
     "tap 95 400\nprint count o_titresim_kapali\nprint count titresim_alani\n",
     {"vibrate", "count"},
     {"count o_titresim_kapali 1", "count titresim_alani 0"}},
    {"vib.ini holding nan is off too",
     {{"vib.ini", "[Score]\nScore2=nan\n"}},
     "room261_siyah",
     "tap 95 400\nprint count o_titresim_kapali\nprint global titres\n",
     {"vibrate", "count", "global"},
     {"count o_titresim_kapali 1", "global titres 0"}},
};
INSTANTIATE_TEST_SUITE_P(Files, BadInput, ::testing::ValuesIn(kScenarios));

// A theme that names none (no number, negative, a fraction, past the last theme, huge) draws the
// default one, is saved back as the default, and the swatches still work.
std::vector<Scenario> themeScenarios() {
  static const std::vector<std::string> values = {"nan", "-1", "inf", "1e308", "12.5", "13"};
  static std::deque<std::string> whats;  // the names stay where they are as more are added
  std::vector<Scenario> out;
  for (const std::string& v : values) {
    whats.push_back("a theme of " + v);
    out.push_back({whats.back().c_str(),
                   {{"Settings.ini", "[Score]\nScore2=" + v + "\n"}},
                   "room261",
                   "frames 3\nprint global renk\nframes 27\ntap o_sari\nprint global renk\n",
                   {"global", "ini Settings", "error"},
                   {"ini Settings.ini Score Score2 0", "global renk 0", "ini Settings.ini Score Score2 2",
                    "global renk 2"}});
  }
  return out;
}
INSTANTIATE_TEST_SUITE_P(Themes, BadInput, ::testing::ValuesIn(themeScenarios()));

TEST(BadInput, AStartSweepsTheTemporaryFilesOfKilledWrites) {
  TempDir dir;
  const std::string data = dir.path() + "/data";
  std::filesystem::create_directories(data);
  const std::string stale = data + "/.vib.ini.tmp.1.0", user = data + "/.vib.ini.tmp.notes";
  std::ofstream(stale) << "[Score]\nScore2=";
  std::ofstream(user) << "mine";
  for (const std::string& path : {stale, user})
    std::filesystem::last_write_time(path,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  const std::string script = dir.path() + "/script.txt";
  std::ofstream(script) << "frames 1\n";
  auto result = runProcess({VELMO_BINARY, "--headless", "--script", script, "--data-dir", data}, {}, 60);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(user));
}

}  // namespace
}  // namespace velmo::testing

// The keyboard screen's settings through the real binary: the swatches and the menu's save of the
// theme, the theme at the next start, the language cycle and the vibration switch with their files,
// and the key handler.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "process.hpp"

namespace velmo::testing {
namespace {

// Runs each script on the same data directory, one start of the app after the other, and returns
// the log lines of the events asked for, without their frame numbers.
std::vector<std::string> runStarts(const std::vector<std::string>& scripts,
                                   const std::vector<std::string>& events,
                                   const std::string& screen = "room261") {
  TempDir dir;
  std::string data = dir.path() + "/data";
  std::filesystem::create_directories(data);
  std::vector<std::string> out;
  for (const std::string& script : scripts) {
    std::string path = dir.path() + "/script.txt";
    std::ofstream(path) << script;
    auto result = runProcess(
        {VELMO_BINARY, "--headless", "--script", path, "--data-dir", data, "--screen", screen}, {}, 60);
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    for (const std::string& line : splitLines(result.out))
      for (const std::string& event : events)
        if (line.find(" " + event + " ") != std::string::npos || line.ends_with(" " + event))
          out.push_back(line.substr(line.find(' ', 2) + 1));
  }
  return out;
}

TEST(KeyboardSettings, ASwatchSetsTheThemeAndSavesItForTheNextStart) {
  auto lines = runStarts({"frames 30\ntap o_sari\nprint global renk\ntap o_ilitism\n",
                          // the next start: the background brings the saved theme back
                          "print global renk\ntap o_pembe\nprint global renk\n",
                          // the pink swatch saved its choice on its own
                          "print global renk\n"},
                         {"global", "ini"});
  EXPECT_EQ(lines,
            (std::vector<std::string>{// the tour's first bubble saves the loaded theme at each start, then
                                      // the level keeper's visit, 20 frames in
                                      "ini Settings.ini Score Score2 0", "ini atlats.ini Score Score2 1",
                                      "ini levels.ini Score Score2 0", "ini vmoney.ini score score2 0",
                                      "ini Settings.ini Score Score2 2", "global renk 2",
                                      "ini Settings.ini Score Score2 2", "ini Settings.ini Score Score2 2",
                                      "global renk 2", "ini Settings.ini Score Score2 6", "global renk 6",
                                      "ini Settings.ini Score Score2 6", "global renk 6"}));
}

TEST(KeyboardSettings, TheLanguageCycleFromAFreshInstallAndItsSaves) {
  std::string four = "tap dil_sec_orgta\nprint global dil\n";
  auto lines = runStarts({four + four + four + four, "print global dil\n"}, {"global", "ini"});
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "ini Settings.ini Score Score2 0",  // the tour's first bubble, at each start
                       "ini dilsayi.ini Score Score2 2", "ini dilartidil.ini Score Score2 1", "global dil 2",
                       "ini dilsayi.ini Score Score2 0", "ini dilartidil.ini Score Score2 2", "global dil 0",
                       "ini dilsayi.ini Score Score2 1", "ini dilartidil.ini Score Score2 0", "global dil 1",
                       "ini dilsayi.ini Score Score2 2", "ini dilartidil.ini Score Score2 1", "global dil 2",
                       "ini Settings.ini Score Score2 0",
                       "global dil 2",  // loaded again at the next start
                   }));
}

TEST(KeyboardSettings, TheVibrationAreaVibratesOnlyWhileTheSwitchIsOn) {
  std::string key = "tap 95 400\n";  // a white key, inside the vibration area
  auto lines = runStarts({key + "tap o_titresim_kapali\n" + key, key + "tap o_titresim_acik\n" + key},
                         {"vibrate", "ini"}, "room261_siyah");
  EXPECT_EQ(lines, (std::vector<std::string>{"ini vib.ini Score Score2 1", "vibrate 30,30,30",
                                             "vibrate 30,30,30",  // on at the next start too
                                             "ini vib.ini Score Score2 0"}));
}

TEST(KeyboardSettings, HardwareRRestartsAndEscapeEndsButTheTopBendKeyNeverEnds) {
  for (const char* screen : {"room261", "room261_siyah"}) {
    auto lines = runStarts({"frames 2\ntap 30 310\nframes 2\nkey 82 down\nframes 1\nkey 82 up\nframes 2\n"
                            "key 27 down\nframes 1\n"},
                           {"screen", "end"}, screen);
    EXPECT_EQ(lines, (std::vector<std::string>{std::string("screen ") + screen,
                                               std::string("screen ") + screen, "end"}))
        << screen;
  }
}

TEST(KeyboardSettings, TheMenuItemsOpenTheirLinksByKind) {
  auto lines = runStarts({"tap o_ilitism\ntap o_face\ntap o_web\ntap o_cikis_tusu\ntap 100 80\n"}, {"url"});
  EXPECT_EQ(lines, (std::vector<std::string>{"url facebook", "url privacy"}));
}

}  // namespace
}  // namespace velmo::testing

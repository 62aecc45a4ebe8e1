// The road into the song game through the real binary: the keyboard screen's lessons icon, the hub,
// the welcome screen, the list, a song played to its end, its result room and the list again with the
// stored best.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "process.hpp"

namespace velmo::testing {
namespace {

bool logged(const std::vector<std::string>& lines, const std::string& event) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(event) != std::string::npos; });
}

TEST(SongGameDriver, FromTheLessonsIconThroughTheWelcomeToAResultAndBack) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() + "/data");
  std::ofstream(dir.path() + "/data/yuksek5.ini") << "[Score]\nScore2=300\n";
  std::string path = dir.path() + "/script.txt";
  auto tap = [](const char* kind) {
    return std::string("touch 0 down ") + kind + "\nframes 1\ntouch 0 up\nframes 1\n";
  };
  std::ofstream(path) << "frames 25\n"
                      << tap("o_ders_ac_ikonu") << "print screen\nframes 20\n"
                      << tap("o_listemiz") << "print screen\nframes 55\n"
                      << tap("baglanti_yok_tamam") << "print screen\nframes 2\n"
                      << tap("d1_adanali") << "print screen\nframes 1\n"
                      << tap("baslat_dersi") << "frames 6000\nprint screen\nframes 60\n"
                      << tap("tek_liste_don")
                      << "frames 101\nprint global hs_adanaliyim\nprint global atlat\n";
  auto result = runProcess({VELMO_BINARY, "--headless", "--script", path, "--data-dir", dir.path() + "/data",
                            "--screen", "room261"},
                           {}, 120);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto lines = splitLines(result.out);
  for (const char* event :
       {"screen ana_ekran", "screen merhabalik", "ini Settings33.ini Score Score2 1", "screen derslik_liste",
        "screen ders4_adanali", "ini atlats.ini Score Score2 1", "screen puanlama_adanali",
        "play hisi prio=1 loop=0 handle=", "ini ranklar.ini Score Score2 1", "global hs_adanaliyim 300",
        // a visit counted by the keyboard screen's level keeper, one by the room
        "global atlat 2"})
    EXPECT_TRUE(logged(lines, event)) << event;
  EXPECT_FALSE(logged(lines, "ini yuksek5.ini Score Score2 0"));  // an untapped run stores no best
}

}  // namespace
}  // namespace velmo::testing

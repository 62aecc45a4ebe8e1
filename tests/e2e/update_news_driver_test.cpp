// The update road and the visit rewards through the real binary, across a restart: a first run takes
// every notice and both rewards, a second run on the same data directory finds them all taken.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "process.hpp"

namespace velmo::testing {

namespace {

std::vector<std::string> runIn(const std::string& data, const std::string& dir, const std::string& script) {
  std::ofstream(dir + "/script.txt") << script;
  auto result = runProcess({VELMO_BINARY, "--headless", "--script", dir + "/script.txt", "--data-dir", data,
                            "--screen", "room261"},
                           {}, 60);
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  return splitLines(result.out);
}

std::vector<std::string> events(const std::vector<std::string>& lines,
                                std::initializer_list<std::string_view> kinds) {
  return eventsOf(lines, kinds);
}

bool has(const std::vector<std::string>& lines, const std::string& event) {
  return std::find(lines.begin(), lines.end(), event) != lines.end();
}

// Into the news, every notice that shows dismissed, back; the for-you panel's two visit tiles.
std::string road(bool dismiss) {
  return std::string("frames 30\nprint count o_parlat_ikonu_o\n") +
         "tap powder\nframes 160\n"
         "print count guncel_sonuc\nprint count o_mer_0\nprint count parlat_reklam\n" +
         (dismiss ? "tap guncel_sonuc\ntap o_mer_0\nframes 25\ntap o_mer_2\ntap parlat_reklam\n" : "") +
         "tap yeni_gun_geri\nframes 5\n"
         "print count o_parlat_ikonu_o\n"
         "tap o_satin_al_reklamx\nframes 30\n"
         "tap o_insta_logo_tr\ntap o_sosyal_qorvit_logo\n"
         "print global vpara\n";
}

TEST(UpdateNewsDriver, NoticesAndRewardsTakenOnceStayTakenAfterARestart) {
  TempDir dir;
  const std::string data = dir.path() + "/data";
  std::filesystem::create_directories(data);

  const auto first = runIn(data, dir.path(), road(true));
  const auto firstCounts = events(first, {"count"});
  EXPECT_EQ(firstCounts,
            (std::vector<std::string>{"count o_parlat_ikonu_o 1", "count guncel_sonuc 1", "count o_mer_0 1",
                                      "count parlat_reklam 1", "count o_parlat_ikonu_o 0"}));
  const auto firstUrls = events(first, {"url"});
  EXPECT_EQ(firstUrls, (std::vector<std::string>{"url instagram", "url website"}));
  // The welcome gift of the first panel, then both rewards.
  EXPECT_TRUE(has(events(first, {"global"}), "global vpara 400"));

  const auto second = runIn(data, dir.path(), road(false));
  EXPECT_EQ(events(second, {"count"}),
            (std::vector<std::string>{"count o_parlat_ikonu_o 0", "count guncel_sonuc 0", "count o_mer_0 0",
                                      "count parlat_reklam 0", "count o_parlat_ikonu_o 0"}));
  EXPECT_EQ(events(second, {"url"}), firstUrls) << "the tiles still open their pages";
  EXPECT_TRUE(has(events(second, {"global"}), "global vpara 400")) << "and pay nothing";
}

}  // namespace
}  // namespace velmo::testing

// The points, the ad controller and the for-you panel through the real binary: the start-up lines,
// the welcome gift, the earn tile's branches, the level keeper's visit and the panel over a rhythm.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "process.hpp"

namespace velmo::testing {
namespace {

// Standard error is kept apart because consent results are written there, while the ad calls
// appear on standard output.
struct DriverRun {
  int exitCode = -1;
  std::vector<std::string> lines;  // standard output
  std::vector<std::string> err;    // standard error
};

// The text is written as given, so a test can set several keys or a fractional count.
struct File {
  std::string name, text;
};

// The log comes back unfiltered, with the ad start still in it, since the start-up test compares
// those lines; other tests choose theirs through only().
DriverRun run(const std::string& script, const std::vector<File>& files = {},
              const std::string& screen = "room261") {
  TempDir dir;
  const std::string data = dir.path() + "/data";
  std::filesystem::create_directories(data);
  for (const File& f : files) std::ofstream(data + "/" + f.name) << f.text;
  std::ofstream(dir.path() + "/script.txt") << script;
  auto result = runProcess({VELMO_BINARY, "--headless", "--script", dir.path() + "/script.txt", "--data-dir",
                            data, "--screen", screen},
                           {}, 60);
  return {result.exitCode, splitLines(result.out), splitLines(result.err)};
}

// The lines whose event (after "F n ") starts with one of `prefixes`, frame numbers kept.
std::vector<std::string> only(const std::vector<std::string>& lines,
                              std::initializer_list<std::string> prefixes) {
  std::vector<std::string> out;
  for (const std::string& l : lines) {
    const auto space = l.find(' ', 2);
    const std::string event = space == std::string::npos ? l : l.substr(space + 1);
    for (const std::string& p : prefixes)
      if (event.rfind(p, 0) == 0) {
        out.push_back(l);
        // One match is enough; going on would add the line again if two prefixes fitted it.
        break;
      }
  }
  return out;
}

bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// score104=1 marks the welcome gift as already paid, so the first tap on o_satin_al_reklamx opens
// the panel without adding 100 points.
const File kGiftTaken{"vmoney.ini", "[score]\nscore2=0\nscore104=1\n"};

// With a form required the loads wait for it: update at frame 1, form load at 2, form shown at 3,
// ad loads at 4. A failed update skips the form and the loads follow at 2, so a failure does not
// hold the ads back.
TEST(PointsDriver, StartUpLinesFollowTheConsentFlow) {
  DriverRun required = run("ad consent required 2\nframes 6\n");
  EXPECT_EQ(required.exitCode, 0);
  EXPECT_EQ(only(required.lines, {"ad "}),
            (std::vector<std::string>{"F 0 ad init", "F 1 ad consent update", "F 2 ad consent form_load",
                                      "F 3 ad consent form_show", "F 4 ad interstitial load",
                                      "F 4 ad rewarded load", "F 4 ad rewarded_interstitial load",
                                      "F 4 ad app_open enable"}));
  EXPECT_TRUE(has(required.err, "GoogleMobilesAds ConsentType: PERSONALIZED"));
  EXPECT_TRUE(
      has(required.err,
          R"(AdMob: {"source":"consent","type":"info_updated","ad_kind":"","id":0,"value":2,"text":""})"));

  DriverRun failed = run("ad consent fail\nframes 4\n");
  EXPECT_EQ(only(failed.lines, {"ad "}),
            (std::vector<std::string>{"F 0 ad init", "F 1 ad consent update", "F 2 ad interstitial load",
                                      "F 2 ad rewarded load", "F 2 ad rewarded_interstitial load",
                                      "F 2 ad app_open enable"}));
  EXPECT_TRUE(has(
      failed.err,
      R"(AdMob: {"source":"consent","type":"info_failed","ad_kind":"","id":0,"value":0,"text":"no answer"})"));
  // Without an answer there is no consent type to report, so the type line must be absent from
  // standard error.
  EXPECT_EQ(std::count_if(failed.err.begin(), failed.err.end(),
                          [](const std::string& l) { return l.rfind("GoogleMobilesAds", 0) == 0; }),
            0);

  DriverRun declined = run("ad consent required 3\nframes 6\n");
  EXPECT_EQ(std::count_if(declined.err.begin(), declined.err.end(),
                          [](const std::string& l) { return l.rfind("GoogleMobilesAds", 0) == 0; }),
            0)
      << "a declined consent writes no type line";
}

// The press at frame 26 pays and the release at 27 opens the panel. The score104 mark is written
// before the 100 points. After closing, the second tap ends at 53, and at 55 the panel is open
// with vpara still 100 and no further write to vmoney.ini.
TEST(PointsDriver, TheGiftPaysOfflineOnceAndTheReleaseOpensThePanel) {
  DriverRun r =
      run("net off\nframes 25\ntouch 0 down o_satin_al_reklamx\nframes 1\nprint count bizden_size_o\n"
          "print count o_senin_icin_arkaplan\ntouch 0 up\nframes 1\nprint count o_senin_icin_arkaplan\n"
          "print count o_org_puankazan_izle\nframes 20\ntap o_senin_icin_yazi_tr_tusu\nframes 2\n"
          "tap o_satin_al_reklamx\nframes 2\nprint count o_senin_icin_arkaplan\nprint global vpara\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(
      only(r.lines, {"ini vmoney", "count", "global"}),
      (std::vector<std::string>{"F 20 ini vmoney.ini score score2 0", "F 26 ini vmoney.ini score score104 1",
                                "F 26 ini vmoney.ini score score2 100", "F 26 count bizden_size_o 1",
                                "F 26 count o_senin_icin_arkaplan 0", "F 27 count o_senin_icin_arkaplan 1",
                                "F 27 count o_org_puankazan_izle 1", "F 55 count o_senin_icin_arkaplan 1",
                                "F 55 global vpara 100"}));
}

// The taps end at frames 27, 31, 33, 36 and 39. The one at 31 is offline and leaves no ad line,
// the one at 33 loads, and the one at 36 shows and pays. The balance is set to 9950 first so that
// the reward passes the limit and is cut to 9999. izledipuan is still 1 at 39, where no second
// show appears.
TEST(PointsDriver, TheEarnTileBranchesAndTheCap) {
  DriverRun r =
      run("frames 25\ntap o_satin_al_reklamx\nframes 2\n"
          "net off\ntap o_org_puankazan_izle\nnet on\n"  // no internet: no ad call
          "tap o_org_puankazan_izle\n"                   // none loaded: a load
          "ad rewarded ready\nframes 1\nset global vpara 9950\n"
          "tap o_org_puankazan_izle\nprint global vpara\nprint count o_v_money_gosterge_efekti\n"
          "ad rewarded ready\nframes 1\ntap o_org_puankazan_izle\nprint global izledipuan\n",
          {kGiftTaken});
  EXPECT_EQ(r.exitCode, 0);
  // The prefix "ad rewarded" also fits "ad rewarded_interstitial", which is why the start-up load
  // of that kind at frame 2 is in the list.
  EXPECT_EQ(
      only(r.lines, {"ad rewarded", "ini vmoney", "ini izlepuan", "global", "count", "msgbox"}),
      (std::vector<std::string>{
          "F 2 ad rewarded load", "F 2 ad rewarded_interstitial load", "F 20 ini vmoney.ini score score2 0",
          "F 33 ad rewarded load", "F 36 ad rewarded show", "F 36 ini vmoney.ini score score2 9999",
          "F 36 ini izlepuan.ini scoreizle score29 1", "F 36 msgbox \"User Earned Reward / Odul Kazanildi\"",
          "F 36 global vpara 9999", "F 36 count o_v_money_gosterge_efekti 1", "F 39 global izledipuan 1"}))
      << "a second tap after the reward does nothing, even with a video loaded";
}

// A saved count of 4 makes this the fifth visit, counted at frame 20: the counter goes to 0, the
// level from 4 to 5, and the payment on top of 9980 is cut at 9999. The three files are written in
// that one frame, counter first.
TEST(PointsDriver, AFifthVisitRaisesTheLevelAndPays) {
  DriverRun r = run("frames 21\nprint global levelt\nprint global atlat\nprint global vpara\n",
                    {{"levels.ini", "[Score]\nScore2=4\n"},
                     {"atlats.ini", "[Score]\nScore2=4\n"},
                     {"vmoney.ini", "[score]\nscore2=9980\n"}});
  EXPECT_EQ(
      only(r.lines, {"ini", "global"}),
      (std::vector<std::string>{"F 0 ini Settings.ini Score Score2 0",  // the tour's first bubble
                                "F 20 ini atlats.ini Score Score2 0", "F 20 ini levels.ini Score Score2 5",
                                "F 20 ini vmoney.ini score score2 9999", "F 21 global levelt 5",
                                "F 21 global atlat 0", "F 21 global vpara 9999"}));
  DriverRun beyond = run("frames 21\nprint global atlat\n", {{"atlats.ini", "[Score]\nScore2=7.5\n"}});
  EXPECT_TRUE(has(beyond.lines, "F 21 global atlat 0")) << "a count beyond 4 reads 4 and completes a level";
}

// An interstitial is made ready first, as with none loaded its absence would prove nothing. aa_3
// exists at frame 32 after the tap on aa_3_bos; by 36 it is gone, aa_3_bos is there again and
// kapkap is 0.
TEST(PointsDriver, OpeningOverARhythmStopsItWithoutAnInterstitial) {
  DriverRun r =
      run("ad interstitial ready\nframes 25\ntap aa_3_bos\nframes 5\nprint count aa_3\n"
          "tap o_satin_al_reklamx\nframes 2\nprint global kapkap\nprint count aa_3\nprint count aa_3_bos\n"
          "print count stopp\n",
          {kGiftTaken});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(only(r.lines, {"ad interstitial show"}).empty());
  EXPECT_EQ(only(r.lines, {"count", "global"}),
            (std::vector<std::string>{"F 32 count aa_3 1", "F 36 global kapkap 0", "F 36 count aa_3 0",
                                      "F 36 count aa_3_bos 1", "F 36 count stopp 0"}));
}

TEST(PointsDriver, TheBackButtonRestoresTheKeyboardScreen) {
  DriverRun r = run(
      "frames 120\nprint kinds\ntap o_satin_al_reklamx\nframes 15\ntap o_senin_icin_yazi_tr_tusu\nframes 1\n"
      "print kinds\n",
      {kGiftTaken});
  std::vector<std::string> kinds = only(r.lines, {"kinds"});
  // Stops the test if a print is missing, since the comparison below indexes both entries.
  ASSERT_EQ(kinds.size(), 2u);
  // Both lines are cut at the space after the frame number, because the prints come at frames 120
  // and 140 and just the rest should match.
  EXPECT_EQ(kinds[0].substr(kinds[0].find(' ', 2)), kinds[1].substr(kinds[1].find(' ', 2)))
      << "the keyboard screen as it was, every panel object gone";
}

// The finger goes down on the tile, then moves from x 1300 to 1100 at y 300, so its release ends a
// drag and not a tap. Another 30 frames pass before the real tap on the same tile.
TEST(PointsDriver, ADragFromTheEarnTileMovesTheStripAndShowsNoAd) {
  DriverRun r =
      run("ad rewarded ready\nframes 25\ntap o_satin_al_reklamx\nframes 10\n"
          "touch 0 down o_org_puankazan_izle\nframes 1\ntouch 0 move 1300 300\nframes 1\n"
          "touch 0 move 1100 300\nframes 1\ntouch 0 up\nframes 30\ntap o_org_puankazan_izle\n",
          {kGiftTaken});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(only(r.lines, {"ad rewarded show"}).size(), 1u) << "only the tap after the drag shows the video";
}

}  // namespace
}  // namespace velmo::testing

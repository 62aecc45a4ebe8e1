// The name screens through the real binary: a first run that picks a title and confirms it, the
// unlock thresholds of the titles, the country question online and offline, and the level counter's
// visits.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "process.hpp"

namespace velmo::testing {
namespace {

// One key to place in an ini file before the run. The value is streamed as a double with default
// formatting, so 300 lands in the file as 300, without a decimal point.
struct IniValue {
  std::string file, section, key;
  double value;
};

struct NameRun {
  int exitCode;
  std::vector<std::string> lines;
};

// Each call gets its own temporary directory, so saves made by one run cannot reach the next. An
// empty screen leaves out --screen, and the binary then starts at its own beginning.
NameRun run(const std::string& script, const std::vector<IniValue>& files = {},
            const std::string& screen = "isimlik") {
  TempDir dir;
  std::string data = dir.path() + "/data";
  std::filesystem::create_directories(data);
  // Append mode lets several entries name the same file: each adds its section header and key
  // after the earlier ones, where a plain open would truncate them.
  for (const IniValue& f : files)
    std::ofstream(data + "/" + f.file, std::ios::app) << "[" << f.section << "]\n"
                                                      << f.key << "=" << f.value << "\n";
  std::string path = dir.path() + "/script.txt";
  std::ofstream(path) << script;
  std::vector<std::string> argv = {VELMO_BINARY, "--headless", "--script", path, "--data-dir", data};
  if (!screen.empty()) argv.insert(argv.end(), {"--screen", screen});
  auto result = runProcess(argv, {}, 60);
  return {result.exitCode, withoutAdStart(splitLines(result.out))};
}

// The lines whose event (after "F n ") starts with one of `events`.
std::vector<std::string> only(const std::vector<std::string>& lines,
                              std::initializer_list<const char*> events) {
  std::vector<std::string> out;
  for (const auto& line : lines) {
    // The search starts at index 2, past the F and its space, and finds the space after the frame
    // number. In "F 231 screen isimlik" that is index 5, and the event starts at 6. A line that
    // matches two prefixes is added twice, so callers pass prefixes that do not overlap.
    auto space = line.find(' ', 2);
    for (const char* e : events)
      if (space != std::string::npos && line.compare(space + 1, std::string(e).size(), e) == 0)
        out.push_back(line);
  }
  return out;
}

// A tap takes two frames, press then release, which gives the frame numbers: from frame 240 the
// tap on bbc uses 241 and 242, the tap on tmm_o presses at 243 and releases at 244, and the last
// frame is 245.
TEST(NameScreen, AFirstRunPicksATitleConfirmsItAndGoesOnToTheLogoSplash) {
  // From the very start: the gate sends a first run to the name screen at frame 231.
  NameRun r =
      run("frames 240\nprint count kk\ntap bbc\ntap tmm_o\nframes 1\nprint global yok\nprint global isim\n",
          {}, "");
  EXPECT_EQ(r.exitCode, 0);
  // K is not earned yet; B is chosen with its click; OK saves once on its press (not again while held),
  // and its release leaves for the logo splash, which reads the saved title back.
  const std::vector<std::string> expected = {
      "F 231 screen isimlik",
      "F 240 count kk 0",
      "F 241 play dugme_ses prio=1 loop=0 handle=3",
      "F 243 ini isims.ini kayit kayit1 1",
      "F 243 ini isims.ini UYARI DIKKAT \"Bu dosyayi silmek kayit dosyasini silecek\"",
      "F 243 ini isims2.ini kayitx kayitxx 1",
      "F 244 screen ilk_sahne",
      "F 245 global yok 1",
      "F 245 global isim 1",
  };
  // The bare ini prefix lets in writes to any file, so a repeated save during the hold would add a
  // line and break the comparison.
  EXPECT_EQ(only(r.lines, {"screen isimlik", "count", "ini", "play dugme_ses", "screen ilk_sahne", "global"}),
            expected);
}

TEST(NameScreen, TitlesAppearAtTheirThresholds) {
  struct Case {
    IniValue file;
    const char* button;
    int shown;
  };
  // Pairs sit on both sides of a limit: 299 hides uu and 300 shows it. One file can serve several
  // titles, so a ranklar.ini value of 9 shows kk while vv still waits for 10.
  const Case cases[] = {
      {{"hards.ini", "Score", "Score2", 299}, "uu", 0},
      {{"hards.ini", "Score", "Score2", 300}, "uu", 1},
      {{"ranklar.ini", "Score", "Score2", 9}, "kk", 1},
      {{"ranklar.ini", "Score", "Score2", 9}, "vv", 0},
      {{"ranklar.ini", "Score", "Score2", 10}, "vv", 1},
      {{"ranklar.ini", "Score", "Score2", 49}, "jj", 0},
      {{"ranklar.ini", "Score", "Score2", 50}, "jj", 1},
      {{"kombokayit.ini", "Score", "Score2", 1}, "hh", 1},
      {{"orgfan.ini", "Score", "Score2", 9}, "yy", 0},
      {{"benef.ini", "Score", "Score2", 10}, "nn", 1},
      {{"levels.ini", "Score", "Score2", 14}, "o_en_hzili", 0},
      {{"levels.ini", "Score", "Score2", 15}, "o_en_hzili", 1},
      {{"levels.ini", "Score", "Score2", 20}, "o_fazla_iyim", 1},
      {{"levels.ini", "Score", "Score2", 49}, "o_org_ustasi", 0},
      {{"levels.ini", "Score", "Score2", 50}, "o_org_ustasi", 1},
      {{"levels.ini", "Score", "Score2", 97}, "o_tamam_gorev", 0},
      {{"levels.ini", "Score", "Score2", 98}, "o_tamam_gorev", 1},
      // Never offered, whatever the files hold.
      {{"ranklar.ini", "Score", "Score2", 99}, "ww", 0},
  };
  for (const Case& c : cases) {
    // Each case runs alone with a single file in its data directory, so no other saved score can
    // be what makes the button appear.
    NameRun r = run(std::string("frames 6\nprint count ") + c.button + "\n", {c.file});
    EXPECT_EQ(only(r.lines, {"count"}), (std::vector<std::string>{"F 6 count " + std::string(c.button) + " " +
                                                                  std::to_string(c.shown)}))
        << c.file.file << " " << c.file.value;
  }
}

// The tap on o_evet is released at frame 14 (5 frames, two taps, 3 frames, one tap), and the save,
// the ad call and the restart share that frame. Whether a video is loaded changes just the call,
// show or load; the unlock is saved in both cases.
TEST(NameScreen, TheCountryQuestionOnlineUnlocksAllSixAndShowsOrRequestsTheVideo) {
  for (const char* ad : {"ready", "unready"}) {
    NameRun r = run(std::string("ad rewarded ") + ad +
                    "\nframes 5\ntap o_tr\ntap o_fas\nprint global ulke\nframes 3\ntap o_evet\nframes 2\n"
                    "print count o_tr_2\nprint count o_azerbaycan_2\nprint count o_fas\nprint global isim\n");
    EXPECT_EQ(r.exitCode, 0);
    std::string call = std::string(ad) == "ready" ? "show" : "load";
    EXPECT_EQ(only(r.lines, {"global", "ini ulkeler", "ad rewarded", "screen", "count"}),
              (std::vector<std::string>{
                  "F 0 screen isimlik", "F 9 global ulke 5", "F 14 ini ulkeler.ini Score Score2 1",
                  "F 14 ad rewarded " + call, "F 14 screen isimlik", "F 16 count o_tr_2 1",
                  "F 16 count o_azerbaycan_2 1", "F 16 count o_fas 0", "F 16 global isim 0"}))
        << ad;
  }
}

TEST(NameScreen, WithoutAConnectionYesLeadsToTheNoConnectionScreenAndNoRestartsLocked) {
  NameRun offline = run("net off\nframes 5\ntap o_hindistan\nframes 3\ntap o_evet\nframes 1\n");
  // The bare ad prefix would catch a call of any kind, so the list also shows that no ad is asked
  // for offline.
  EXPECT_EQ(only(offline.lines, {"ini ulkeler", "ad", "screen"}),
            (std::vector<std::string>{"F 0 screen isimlik", "F 12 ini ulkeler.ini Score Score2 0",
                                      "F 12 screen baglanti_yook"}));

  NameRun no =
      run("frames 5\ntap aa\ntap o_cezayir\nframes 3\ntap o_hayir\nframes 2\nprint count o_cezayir\n"
          "print global isim\n");
  // No line for ulkeler.ini is expected: refusing saves nothing, and the plain o_cezayir button is
  // there after the restart.
  EXPECT_EQ(only(no.lines, {"ini ulkeler", "screen", "count", "global"}),
            (std::vector<std::string>{"F 0 screen isimlik", "F 14 screen isimlik", "F 16 count o_cezayir 1",
                                      "F 16 global isim 0"}));
}

TEST(NameScreen, EachEntryCountsOneVisitAndEveryFifthALevel) {
  // Three visits saved at level 7: this entry makes the fourth, the restart the fifth, which levels up.
  NameRun r = run("frames 25\ntap o_tr\ntap o_hayir\nframes 25\n",
                  {{"levels.ini", "Score", "Score2", 7}, {"atlats.ini", "Score", "Score2", 3}});
  // A visit is counted 20 frames after the screen is entered: at frame 20, and at 49 after the
  // restart at 29. Both waits of 25 frames must outlast that. The fourth visit rewrites level 7
  // unchanged; the fifth puts the counter back to 0.
  EXPECT_EQ(
      only(r.lines, {"ini levels", "ini atlats", "screen"}),
      (std::vector<std::string>{"F 0 screen isimlik", "F 20 ini atlats.ini Score Score2 4",
                                "F 20 ini levels.ini Score Score2 7", "F 29 screen isimlik",
                                "F 49 ini atlats.ini Score Score2 0", "F 49 ini levels.ini Score Score2 8"}));
}

}  // namespace
}  // namespace velmo::testing

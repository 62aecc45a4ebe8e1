// Favourites through the real binary, headless and in the window: a voice, a kit hit and a rhythm
// offered from the two lists to pads 1 to 3, and a second run of the app on the same data directory
// replaying them from the pads.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "process.hpp"

namespace velmo::testing {
namespace {

// Store the list's last entry into square K: the add button, then the square, each once grown in.
std::string store(int k) {
  return "frames 15\ntap o_favor\nframes 12\ntap o_kare_" + std::to_string(k) + "\nframes 20\n";
}

const std::string kSwipeLeft =
    "touch 1 down 700 300\nframes 1\ntouch 1 move 550 300\nframes 1\ntouch 1 move 400 300\nframes 1\n"
    "touch 1 move 150 300\nframes 1\ntouch 1 up\nframes 40\n";

// KANUN (id 87) into pad 1, the kit hit OH (158) at the browser's far right into pad 2, VAHDE 2 (12)
// into pad 3.
const std::string kOffer =
    "frames 110\ntap o_ses_acma_dugme\nframes 20\ntap b_ses_7\n" + store(1) + kSwipeLeft + "tap b_ses_78\n" +
    store(2) +
    "tap o_b_kapat\nframes 10\ntap o_ritim_acma_dugme\n"
    "frames 30\ntap b_ritim_12\n" +
    store(3) +
    "tap o_b_kapat\nframes 10\nprint global aktifet\nprint global aktifet2\nprint global aktifet3\n";

const std::string kReplay =
    "frames 110\ntap dpad1\nprint global nota\ntap dpad2\nframes 2\ntap dpad3\nprint global kapkap\n"
    "print count aa_2b\n";

// One run on `data`: headless, or in the window on `display`.
std::vector<std::string> run(const std::string& script, const std::string& data, const std::string& display) {
  TempDir dir;
  const std::string path = dir.path() + "/script.txt";
  std::ofstream(path) << script;
  std::vector<std::string> argv{VELMO_BINARY, "--script", path, "--data-dir", data, "--screen", "room261"};
  std::vector<std::string> env{"SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"};
  if (display.empty())
    argv.insert(argv.begin() + 1, "--headless");
  else
    env.push_back("DISPLAY=" + display);
  auto result = runProcess(argv, env, 90);
  EXPECT_EQ(result.exitCode, 0) << result.err << result.out;
  return splitLines(result.out);
}

TEST(FavouritesDriverTest, OfferedFromBothListsThePadsReplayThemAfterARestart) {
  PrivateDisplay display;
  for (bool window : {false, true}) {
    if (window && !display.ok()) GTEST_SKIP() << "no Xvfb on this machine";
    const std::string on = window ? display.display() : "";
    TempDir dir;
    // The window logs only what a script asks for; headless also shows each write and sound.
    const std::vector<std::string> offered = run(kOffer, dir.path(), on);
    EXPECT_EQ(eventsOf(offered, {"global"}),
              (std::vector<std::string>{"global aktifet 87", "global aktifet2 158", "global aktifet3 12"}))
        << on;
    const std::vector<std::string> replayed = run(kReplay, dir.path(), on);
    EXPECT_EQ(eventsOf(replayed, {"global", "count"}),
              (std::vector<std::string>{"global nota 7", "global kapkap 1", "count aa_2b 1"}))
        << on;
    if (window) continue;
    std::vector<std::string> slots;
    for (const std::string& line : eventsOf(offered, {"ini"}))
      if (line.rfind("ini kareler.ini", 0) == 0) slots.push_back(line);
    EXPECT_EQ(slots,
              (std::vector<std::string>{"ini kareler.ini Score Score1 87", "ini kareler.ini Score Score2 158",
                                        "ini kareler.ini Score Score3 12"}));
    // The voice chosen with its tap cut, the hit over the cut tap, the rhythm restarted with all stopped.
    std::vector<std::string> sounds;
    for (const std::string& line : eventsOf(replayed, {"play", "stopall"}))
      if (line.rfind("play dugme_ses", 0) != 0) sounds.push_back(line.substr(0, line.find(" handle=")));
    EXPECT_EQ(sounds, (std::vector<std::string>{"play Alla prio=1 loop=0", "play isliko1 prio=1 loop=0",
                                                "play ohhh prio=0 loop=0", "play isliko2 prio=1 loop=0",
                                                "stopall", "play sound1b prio=10 loop=1"}));
  }
}

}  // namespace
}  // namespace velmo::testing

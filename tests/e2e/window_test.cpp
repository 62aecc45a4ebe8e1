// The desktop program in a real window, on an X server of the test's own.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "key_pictures.hpp"
#include "process.hpp"

namespace velmo::testing {
namespace {

// Takes the text apart into lines and keeps those holding the part, in their order; no match gives
// an empty vector, which callers compare against to prove silence.
std::vector<std::string> linesContaining(const std::string& text, const std::string& part) {
  std::vector<std::string> lines = splitLines(text);
  std::erase_if(lines, [&](const std::string& line) { return line.find(part) == std::string::npos; });
  return lines;
}

// The system's display libraries (D-Bus, GL drivers) keep allocations until exit, which the leak
// checker of a sanitizer build would count as ours.
std::vector<std::string> windowEnv(const PrivateDisplay& display, std::vector<std::string> more = {}) {
  std::vector<std::string> env = {"DISPLAY=" + display.display(), "SDL_AUDIODRIVER=dummy",
                                  "ASAN_OPTIONS=detect_leaks=0"};
  // The extra entries go in after the defaults, so a test may name a variable again: the silent
  // run adds a second SDL_AUDIODRIVER behind the dummy one and depends on the later entry taking
  // effect.
  env.insert(env.end(), more.begin(), more.end());
  return env;
}

TEST(Window, OpensAndRunsTheFrameLoopUntilItsFrameBudgetIsSpent) {
  PrivateDisplay display;
  // Without an X server the test is skipped and not failed, so the suite still runs on machines
  // that lack Xvfb.
  if (!display.ok()) GTEST_SKIP() << "no Xvfb on this machine";
  TempDir dir;
  auto result =
      runProcess({VELMO_BINARY, "--screen", "test_room", "--frames", "30", "--data-dir", dir.path()},
                 windowEnv(display), 60);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Compared with an empty list and not just counted, so a failure prints the offending lines. The
  // dummy driver gives the program a device, hence no complaint about audio is expected.
  EXPECT_EQ(linesContaining(result.err, "audio"), std::vector<std::string>{}) << result.err;
}

TEST(Window, RunsSilentAndSaysSoOnceWhenThereIsNoAudioDevice) {
  PrivateDisplay display;
  if (!display.ok()) GTEST_SKIP() << "no Xvfb on this machine";
  TempDir dir;
  auto result = runProcess({VELMO_BINARY, "--screen", "test_room", "--frames", "30", "--audio-buffer", "1024",
                            "--data-dir", dir.path()},
                           windowEnv(display, {"SDL_AUDIODRIVER=no_such_driver"}), 60);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  auto said = linesContaining(result.err, "velmo: no audio device");
  // One line over 30 frames: a message repeated on each frame would fail here. The assertion also
  // guards said[0] below.
  ASSERT_EQ(said.size(), 1u) << result.err;
  EXPECT_NE(said[0].find(": running silent"), std::string::npos) << said[0];
}

// On Linux, /dev/full can be opened but every write to it fails with no space left, so the log's
// failure shows up on writing and not on opening.
TEST(Window, AScriptLogThatCannotBeWrittenIsABadCommandLine) {
  PrivateDisplay display;
  if (!display.ok()) GTEST_SKIP() << "no Xvfb on this machine";
  TempDir dir;
  const std::string script = dir.path() + "/script.txt";
  std::ofstream(script) << "frames 2\nprint screen\n";
  auto result = runProcess({VELMO_BINARY, "--screen", "test_room", "--script", script, "--log", "/dev/full",
                            "--data-dir", dir.path()},
                           windowEnv(display), 60);
  EXPECT_EQ(result.exitCode, 2) << result.err;
}

// Catalogued sounds whose baked files are missing: each one is named once, and the app runs on.
TEST(Window, ReportsEachCataloguedSoundWithoutAFileOnce) {
  namespace fs = std::filesystem;
  PrivateDisplay display;
  if (!display.ok()) GTEST_SKIP() << "no Xvfb on this machine";
  // Three separate roots: one for the program's data, one for the assets and one for the baked
  // files. The last stays empty, which is what makes both sounds missing.
  TempDir dir, assets, baked;
  // VELMO_ASSETS points the program at the temporary root, so the real pictures are copied there
  // first. Without a recursive option, fs::copy takes only the files directly inside the
  // directory; subdirectories would be left out.
  fs::copy(fs::path(VELMO_E2E_DIR) / "../../assets/pictures", fs::path(assets.path()) / "pictures");
  fs::create_directories(fs::path(assets.path()) / "sounds");
  std::ofstream(fs::path(assets.path()) / "sounds/lost.tsv")
      << "lost_one\tnote\tnotes\nlost_two\thit\trhythm\n";
  auto result =
      runProcess({VELMO_BINARY, "--screen", "test_room", "--frames", "30", "--data-dir", dir.path()},
                 windowEnv(display, {"VELMO_ASSETS=" + assets.path(), "VELMO_BAKED=" + baked.path()}), 60);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // The whole list is compared, so the count and the order matter too: two catalogue rows must
  // give exactly two lines, lost_one before lost_two.
  EXPECT_EQ(
      linesContaining(result.err, "velmo: sound"),
      (std::vector<std::string>{"velmo: sound lost_one: no file " + baked.path() + "/sounds/lost_one.wav",
                                "velmo: sound lost_two: no file " + baked.path() + "/sounds/lost_two.wav"}))
      << result.err;
}

// Needs no X server of its own, so it is not skipped where Xvfb is lacking. Exit code 1 keeps a
// missing display apart from the 2 of a bad command line.
TEST(Window, SaysSoWhenThereIsNoDisplay) {
  TempDir dir;
  auto result = runProcess({VELMO_BINARY, "--frames", "5", "--data-dir", dir.path()},
                           {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="}, 60);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("velmo: cannot open a window"), std::string::npos) << result.err;
}

TEST(Window, SavesTheLayerOfItsLastFrame) {
  PrivateDisplay display;
  if (!display.ok()) GTEST_SKIP() << "no Xvfb on this machine";
  KeyPictures assets;
  ASSERT_TRUE(assets.ok());
  std::string shot = assets.file("shot.png");
  auto result = runProcess({VELMO_BINARY, "--screen", "test_room", "--frames", "10", "--screenshot", shot,
                            "--data-dir", assets.file("data")},
                           windowEnv(display, assets.env()), 60);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  Png png(shot);
  ASSERT_TRUE(png.ok());
  // The picture has the layer's own size, 800 x 480, whatever size the window scales it to.
  EXPECT_EQ(png.width(), 800);
  EXPECT_EQ(png.height(), 480);
  // The point is the pad's middle: 100 + 120 / 2 = 160 across and 100 + 80 / 2 = 140 down.
  EXPECT_TRUE(near(png.at(160, 140), kPadBlue));  // the pad at (100, 100), 120 x 80
  EXPECT_TRUE(near(png.at(whiteKeyX(0), kWhiteKeyY), kIvory));
  EXPECT_TRUE(near(png.at(30, 30), {0x1b, 0x1c, 0x20}));
}

// Keys, the mouse and a finger go into the window's own event queue, through the key table and the
// letterbox (the window is 1600 x 960 on this display), and a key's pressed picture shows in the
// frame of its press only.
TEST(Window, APressedKeyShowsItsPressedPictureInTheFrameOfThePressOnly) {
  PrivateDisplay display;
  if (!display.ok()) GTEST_SKIP() << "no Xvfb on this machine";
  KeyPictures assets;
  ASSERT_TRUE(assets.ok());
  auto shot = [&](const char* name) { return assets.file(name); };
  // Each press is followed by a single frame before its screenshot, because the glow is gone one
  // frame later. The frames add up to 3 at rest, then 4 for the key, 5 with it still held, 6 for
  // the mouse and 7 for the finger; an extra frames line would shift the log expected below.
  std::string script = "frames 3\nscreenshot " + shot("rest.png") +
                       "\n"
                       "key 96 down\nframes 1\nscreenshot " +
                       shot("key.png") + "\nframes 1\nscreenshot " + shot("held.png") +
                       "\nkey 96 up\n"
                       "touch 0 down 155 400\nframes 1\nscreenshot " +
                       shot("mouse.png") +
                       "\ntouch 0 up\n"
                       "touch 3 down 215 400\nframes 1\nscreenshot " +
                       shot("finger.png") + "\ntouch 3 up\nframes 1\n";
  std::ofstream(shot("script.txt")) << script;
  auto result = runProcess({VELMO_BINARY, "--screen", "test_room", "--script", shot("script.txt"),
                            "--data-dir", assets.file("data")},
                           windowEnv(display, assets.env()), 60);
  ASSERT_EQ(result.exitCode, 0) << result.err << result.out;
  // The log is compared in full, so the presses and releases themselves must add no lines to it.
  EXPECT_EQ(splitLines(result.out),
            (std::vector<std::string>{
                "F 0 screen test_room", "F 3 screenshot " + shot("rest.png"),
                "F 4 screenshot " + shot("key.png"), "F 5 screenshot " + shot("held.png"),
                "F 6 screenshot " + shot("mouse.png"), "F 7 screenshot " + shot("finger.png")}));

  struct Expect {
    const char* file;
    int pressedKey;  // -1: none
  };
  // The first element names its type so that the list's type can be deduced; the bare braces after
  // it could not supply it.
  for (Expect e :
       {Expect{"rest.png", -1}, {"key.png", 0}, {"held.png", -1}, {"mouse.png", 1}, {"finger.png", 2}}) {
    Png png(shot(e.file));
    ASSERT_TRUE(png.ok()) << e.file;
    // Four keys are sampled in each picture, so a glow on the wrong key or one left over from an
    // earlier press fails as well: in finger.png key 2 must glow while key 1, just released by the
    // mouse, is ivory.
    for (int key = 0; key < 4; ++key) {
      Colour expected = key == e.pressedKey ? kGlow : kIvory;
      EXPECT_TRUE(near(png.at(whiteKeyX(key), kWhiteKeyY), expected)) << e.file << " key " << key;
    }
  }
}

}  // namespace
}  // namespace velmo::testing

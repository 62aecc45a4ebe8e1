// The headless driver's screenshots: the same layer as the window's, painted without any display.

#include <gtest/gtest.h>

#include <fstream>

#include "key_pictures.hpp"
#include "process.hpp"

namespace velmo::testing {
namespace {

// The finger stays down across both pictures: the first is taken one frame after the press and
// must glow, the second a frame later and must be ivory again.
TEST(HeadlessScreenshot, ShowsThePressedKeyInTheFrameOfThePressWithoutADisplay) {
  KeyPictures assets;
  ASSERT_TRUE(assets.ok());
  std::string pressed = assets.file("pressed.png"), resting = assets.file("resting.png");
  std::string unwritable = assets.file("no/such/dir/x.png");
  // The third screenshot goes to a directory that does not exist and comes last, so both real
  // pictures are saved before the script fails.
  std::ofstream(assets.file("script.txt"))
      << "touch 0 down " << whiteKeyX(5) << " " << kWhiteKeyY << "\nframes 1\nscreenshot " << pressed
      << "\nframes 1\nscreenshot " << resting << "\ntouch 0 up\nscreenshot " << unwritable << "\n";
  std::vector<std::string> env = assets.env();
  env.insert(env.end(), {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
  auto result = runProcess({VELMO_BINARY, "--headless", "--screen", "test_room", "--script",
                            assets.file("script.txt"), "--data-dir", assets.file("data")},
                           env, 60);
  EXPECT_EQ(result.exitCode, 3) << result.err;  // the last line could not be carried out
  auto lines = withoutAdStart(splitLines(result.out));
  // An assertion, as the indexed checks below would read past the end of a shorter log.
  ASSERT_EQ(lines.size(), 4u) << result.out;
  EXPECT_EQ(lines[1], "F 1 screenshot " + pressed);
  EXPECT_EQ(lines[2], "F 2 screenshot " + resting);
  // Only the start of the line is compared, which leaves room for a reason after the path.
  EXPECT_EQ(lines[3].rfind("F 2 error cannot save the screenshot " + unwritable, 0), 0u) << lines[3];

  Png shot(pressed), rest(resting);
  ASSERT_TRUE(shot.ok() && rest.ok());
  EXPECT_EQ(shot.width(), 800);
  EXPECT_EQ(shot.height(), 480);
  EXPECT_TRUE(near(shot.at(whiteKeyX(5), kWhiteKeyY), kGlow));
  // The neighbouring key in the same picture shows that only the touched key changes.
  EXPECT_TRUE(near(shot.at(whiteKeyX(4), kWhiteKeyY), kIvory));
  EXPECT_TRUE(near(rest.at(whiteKeyX(5), kWhiteKeyY), kIvory));
  EXPECT_TRUE(near(rest.at(160, 140), kPadBlue));
}

}  // namespace
}  // namespace velmo::testing

// The video page: its buttons fade in and open their links, the back button slides in and leads to
// the white-key keyboard screen.

#include "songgame/video_page.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/shell_world.hpp"

namespace velmo::testing {
namespace {

TEST(VideoPage, ButtonsFadeInOver100FramesAndEachOpensItsLink) {
  ShellWorld w("oda_videolar");
  w.frames(50);
  for (const auto& b : songgame::videoButtons()) {
    EXPECT_NEAR(w.first(b.kind)->alpha, 0.5, 1e-9) << b.kind;
    EXPECT_EQ(w.first(b.kind)->frameSpeed, b.frameSpeed) << b.kind;
  }
  EXPECT_EQ(w.first("o_10_video_devam_edecek")->frameSpeed, 0.5);
  EXPECT_EQ(w.first("o_11_video")->frameSpeed, 0.5);
  // At 0.01 a frame, 110 frames would pass 1, so the exact 1 below shows the fade stopping there.
  w.frames(60);
  for (const auto& b : songgame::videoButtons()) {
    EXPECT_EQ(w.first(b.kind)->alpha, 1) << b.kind;
    w.run(std::string("tap ") + b.kind + "\n");
    // The address difference is the button's index, so the first tap expects one logged link and
    // the second two. This needs b to be a reference, not a copy, and videoButtons() to return the
    // same table on every call.
    EXPECT_EQ(w.logged("url ").size(), static_cast<std::size_t>(&b - songgame::videoButtons().data() + 1));
    EXPECT_NE(w.logged(std::string("url ") + b.link).size(), 0u) << b.kind;
  }
}

TEST(VideoPage, TheBackButtonSlides300PxIn20FramesAndLeadsToTheKeyboard) {
  ShellWorld w("oda_videolar");
  const double start = w.first("video_geri_tuss")->x;
  w.frames(19);
  EXPECT_EQ(w.first("video_geri_tuss")->x, start - 19 * 15);
  // Frame 29: 15 px a frame would have made 435, but the button rests after 20 steps, at 300.
  w.frames(10);
  EXPECT_EQ(w.first("video_geri_tuss")->x, start - songgame::kVideoBackSlide);
  // The press alone leaves the page; no release is sent.
  w.run("touch 0 down video_geri_tuss\nframes 1\n");
  EXPECT_FALSE(w.logged("screen room261").empty());
}

}  // namespace
}  // namespace velmo::testing

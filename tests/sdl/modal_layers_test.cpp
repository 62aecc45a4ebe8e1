#include "platform/sdl/modal_layers.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/services/async_event.hpp"
#include "platform/services/desktop_ads.hpp"
#include "platform/services/desktop_message_box.hpp"

namespace velmo::sdl {
namespace {

using T = InputEvent::Type;

class ModalLayersTest : public ::testing::Test {
 protected:
  void showAd() {
    ads.load(services::AdKind::Interstitial);
    services::AsyncQueue queue;
    for (int i = 0; i < services::DesktopAds::kLoadFrames; ++i) ads.poll(queue);
    ads.show(services::AdKind::Interstitial);
    ASSERT_NE(ads.placeholderLabel(), nullptr);
  }

  services::DesktopMessageBox messageBox;
  services::DesktopAds ads;
  ModalLayers modal{DesktopHooks{&messageBox, &ads, nullptr}};
};

TEST_F(ModalLayersTest, NothingShownIsInactive) {
  EXPECT_FALSE(modal.active());
  EXPECT_FALSE(ModalLayers(DesktopHooks{}).active());
}

TEST_F(ModalLayersTest, MessageBoxClosesOnPressReturnOrEscapeOnly) {
  messageBox.show("one");
  messageBox.show("two");
  messageBox.show("three");
  ASSERT_TRUE(modal.active());
  modal.handle({T::KeyDown, 0, 0, 0, 65});
  modal.handle({T::PointerMove, 0, 10, 10, -1});
  modal.handle({T::PointerUp, 0, 0, 0, -1});
  EXPECT_EQ(*messageBox.current(), "one");
  modal.handle({T::KeyDown, 0, 0, 0, 13});
  EXPECT_EQ(*messageBox.current(), "two");
  modal.handle({T::PointerDown, 2, 400, 240, -1});
  EXPECT_EQ(*messageBox.current(), "three");
  modal.handle({T::KeyDown, 0, 0, 0, 27});
  EXPECT_EQ(messageBox.current(), nullptr);
  EXPECT_FALSE(modal.active());
}

TEST_F(ModalLayersTest, AdPlaceholderIsSkippedByAPressNotByKeys) {
  showAd();
  ASSERT_TRUE(modal.active());
  modal.handle({T::KeyDown, 0, 0, 0, 13});
  EXPECT_NE(ads.placeholderLabel(), nullptr);
  modal.handle({T::PointerDown, 0, 400, 240, -1});
  EXPECT_EQ(ads.placeholderLabel(), nullptr);
  EXPECT_FALSE(modal.active());
}

TEST_F(ModalLayersTest, MessageBoxOverAnAdTakesThePressFirst) {
  showAd();
  messageBox.show("hello");
  modal.handle({T::PointerDown, 0, 400, 240, -1});
  EXPECT_EQ(messageBox.current(), nullptr);
  EXPECT_NE(ads.placeholderLabel(), nullptr);
  modal.handle({T::PointerDown, 0, 400, 240, -1});
  EXPECT_EQ(ads.placeholderLabel(), nullptr);
}

// The words of the box and of the ad are painted: white pixels inside the box or the ad's frame, where
// the frames alone have none.
TEST_F(ModalLayersTest, TheBoxAndTheAdShowTheirWords) {
  gfx::FontTable fonts;
  std::string error;
  ASSERT_TRUE(fonts.loadFile(
      (std::filesystem::path(__FILE__).parent_path() / "../../assets/fonts.tsv").lexically_normal().string(),
      &error))
      << error;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  gfx::PictureCatalogue pictures;
  auto resources = std::make_unique<DrawResources>(renderer, pictures, "/nonexistent", fonts);
  auto whitePixels = [&](SDL_Rect area) {
    LayerPainter painter(renderer, Viewport{0, 0, 1});
    painter.begin({0, 0, 0, 255});
    modal.paint(painter, *resources);
    painter.end();
    int count = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
      for (int x = area.x; x < area.x + area.w; ++x) {
        const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        count += p[0] > 200 && p[1] > 200 && p[2] > 200;
      }
    return count;
  };
  messageBox.show("User Earned Reward / Odul Kazanildi");
  EXPECT_GT(whitePixels({200, 150, 400, 100}), 50);  // the text
  EXPECT_GT(whitePixels({340, 284, 120, 36}), 5);    // the button's word
  modal.handle({T::PointerDown, 0, 400, 240, -1});
  showAd();
  EXPECT_GT(whitePixels({100, 200, 600, 80}), 50);
  resources.reset();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace velmo::sdl

/*
 * Drives the modal layers over a message box and an ad placeholder, by input events and by
 * painting. Events go through ModalLayers::handle and the outcome is read from the services
 * themselves: current() for the message in front, placeholderLabel() for the ad, null when there
 * is none. The painting tests render to a surface in memory and count pixels by colour, so they
 * need the font table but no window.
 */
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
  // Loading runs over kLoadFrames polls, so the ad is polled that many times before show. The
  // queue handed to poll is dropped, as these tests look at the placeholder alone.
  void showAd() {
    ads.load(services::AdKind::Interstitial);
    services::AsyncQueue queue;
    for (int i = 0; i < services::DesktopAds::kLoadFrames; ++i) ads.poll(queue);
    ads.show(services::AdKind::Interstitial);
    ASSERT_NE(ads.placeholderLabel(), nullptr);
  }

  services::DesktopMessageBox messageBox;
  services::DesktopAds ads;
  // Holds the addresses of the two services, so they are declared before it and outlive it.
  ModalLayers modal{DesktopHooks{&messageBox, &ads, nullptr}};
};

TEST_F(ModalLayersTest, NothingShownIsInactive) {
  EXPECT_FALSE(modal.active());
  // Without services attached, the layers must still answer, and the answer is that nothing is
  // shown.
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
  // A letter key, a move and a release have gone by, and the first message still stands.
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
  // Return closes a message box but must leave the ad standing.
  modal.handle({T::KeyDown, 0, 0, 0, 13});
  EXPECT_NE(ads.placeholderLabel(), nullptr);
  modal.handle({T::PointerDown, 0, 400, 240, -1});
  EXPECT_EQ(ads.placeholderLabel(), nullptr);
  EXPECT_FALSE(modal.active());
}

TEST_F(ModalLayersTest, MessageBoxOverAnAdTakesThePressFirst) {
  showAd();
  messageBox.show("hello");
  // One press reaches one layer: were it passed on, the ad under the box would go with the same
  // touch.
  modal.handle({T::PointerDown, 0, 400, 240, -1});
  EXPECT_EQ(messageBox.current(), nullptr);
  EXPECT_NE(ads.placeholderLabel(), nullptr);
  modal.handle({T::PointerDown, 0, 400, 240, -1});
  EXPECT_EQ(ads.placeholderLabel(), nullptr);
}

// A software-rendered 800 x 480 layer that the modal layers paint on, and what it holds afterwards.
class PaintedLayer {
 public:
  PaintedLayer() {
    std::string error;
    loaded_ = fonts_.loadFile((std::filesystem::path(__FILE__).parent_path() / "../../assets/fonts.tsv")
                                  .lexically_normal()
                                  .string(),
                              &error);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // The picture catalogue is empty, so the picture directory need not exist. Without a renderer
    // no resources are made, and ok() reports that.
    if (renderer_) resources_ = std::make_unique<DrawResources>(renderer_, pictures_, "/nonexistent", fonts_);
  }
  ~PaintedLayer() {
    // Order matters: the resources go while their renderer lives, and the surface goes last
    // because the software renderer draws into it.
    resources_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  bool ok() const { return loaded_ && resources_ != nullptr; }

  void paint(const ModalLayers& modal) {
    // Scale 1 with no offset makes a layer unit one pixel, so the areas given to count are layer
    // coordinates.
    LayerPainter painter(renderer_, Viewport{0, 0, 1});
    painter.begin({0, 0, 0, 255});
    modal.paint(painter, *resources_);
    painter.end();
  }
  // Pixels of `area` that `match` accepts (red, green, blue).
  template <typename Match>
  int count(SDL_Rect area, Match match) const {
    int n = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
      for (int x = area.x; x < area.x + area.w; ++x) {
        // RGBA32 is red, green, blue, alpha in byte order on any machine. Rows are pitch bytes
        // apart, which may be more than 4 * width. The area is not clipped, so it must lie within
        // 800 x 480.
        const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        n += match(p[0], p[1], p[2]);
      }
    return n;
  }
  int white(SDL_Rect area) const {
    // The margin below 255 lets softened glyph edges count as text.
    return count(area, [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; });
  }

 private:
  gfx::FontTable fonts_;
  gfx::PictureCatalogue pictures_;
  bool loaded_ = false;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<DrawResources> resources_;
};

// The words of the box and of the ad are painted: white pixels inside the box or the ad's frame, where
// the frames alone have none.
TEST_F(ModalLayersTest, TheBoxAndTheAdShowTheirWords) {
  PaintedLayer layer;
  ASSERT_TRUE(layer.ok()) << SDL_GetError();
  messageBox.show("User Earned Reward / Odul Kazanildi");
  layer.paint(modal);
  EXPECT_GT(layer.white({200, 150, 400, 100}), 50);  // the text
  EXPECT_GT(layer.white({340, 284, 120, 36}), 5);    // the button's word
  // The box is closed first, otherwise its words could be counted as the ad's.
  modal.handle({T::PointerDown, 0, 400, 240, -1});
  showAd();
  layer.paint(modal);
  EXPECT_GT(layer.white({100, 200, 600, 80}), 50);
}

// A message longer than the box is wide breaks into lines inside it, and the box grows to hold them:
// no word reaches past the box's sides, and the box stands taller than for a short message.
TEST_F(ModalLayersTest, ALongMessageWrapsInsideTheBoxThatGrowsToIt) {
  PaintedLayer layer;
  ASSERT_TRUE(layer.ok()) << SDL_GetError();
  // Gives the box's height as the number of pixels of its fill colour down the single column x =
  // 186, just inside the left limit of 180 checked below.
  auto boxRows = [&] {
    return layer.count({186, 0, 1, 480},
                       [](int r, int g, int b) { return r == 0x2c && g == 0x2e && b == 0x35; });
  };
  messageBox.show("OK");
  layer.paint(modal);
  const int shortBox = boxRows();
  modal.handle({T::PointerDown, 0, 400, 240, -1});
  messageBox.show(
      "REKLAM HAZIR DEGIL. DAHA SONRA DENEYINIZ. / ADVERTISEMENT NOT READY. TRY LATER. REKLAM HAZIR DEGIL. "
      "DAHA SONRA DENEYINIZ. / ADVERTISEMENT NOT READY. TRY LATER. ");
  layer.paint(modal);
  // 180 and 620 leave 440 between them, centred in the 800: white to either side would be a word
  // that ran out of the box.
  EXPECT_EQ(layer.white({0, 0, 180, 480}), 0);
  EXPECT_EQ(layer.white({620, 0, 180, 480}), 0);
  EXPECT_GT(layer.white({180, 0, 440, 480}), 200);
  EXPECT_GT(boxRows(), shortBox);
}

}  // namespace
}  // namespace velmo::sdl

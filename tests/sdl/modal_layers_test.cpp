#include "platform/sdl/modal_layers.hpp"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace velmo::sdl

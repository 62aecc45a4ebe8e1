/*
 * Tests the two steps that take input from SDL to the world. EventTranslator turns SDL events into
 * InputEvents with layer coordinates, small pointer ids and key codes, dropping those the world
 * should not see; WorldInput passes InputEvents on to the pointer and key sets and remembers what
 * is held. Both keep state between events, so the order of calls within a test matters. The SDL
 * events are built by hand, so no window is opened.
 */
#include <SDL2/SDL_events.h>
#include <SDL2/SDL_touch.h>
#include <gtest/gtest.h>

#include "platform/sdl/event_translator.hpp"
#include "platform/sdl/world_input.hpp"

namespace velmo::sdl {
namespace {

using T = InputEvent::Type;

SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// The button state stays zero, so this is a move with nothing pressed.
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Finger positions are fractions of the window, 0 to 1, unlike the mouse's pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x = 0.5f, float y = 0.5f) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.repeat = repeat;
  e.key.keysym.scancode = scancode;
  return e;
}

SDL_Event focusLost() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  return e;
}

class TranslatorTest : public ::testing::Test {
 protected:
  std::optional<InputEvent> translate(const SDL_Event& e) { return translator.translate(e, window); }

  // 1920 x 1080: the layer is scaled 2.25 times with 60-pixel bars left and right.
  WindowGeometry window{1920, 1080, letterbox(1920, 1080)};
  EventTranslator translator;
};

TEST_F(TranslatorTest, MouseIsPointerZeroInLayerCoordinates) {
  // Taking off the 60-pixel bar and dividing by the scale gives x = 225 / 2.25 = 100 and y = 450 /
  // 2.25 = 200.
  auto down = translate(mouseButton(SDL_MOUSEBUTTONDOWN, 60 + 225, 450));
  ASSERT_TRUE(down);
  EXPECT_EQ(down->type, T::PointerDown);
  EXPECT_EQ(down->pointer, 0);
  EXPECT_DOUBLE_EQ(down->x, 100);
  EXPECT_DOUBLE_EQ(down->y, 200);

  // (30 - 60) / 2.25 is about -13.3: points over a bar keep their position outside the layer
  // instead of being clamped to its edge.
  auto hover = translate(mouseMotion(30, 0));  // no button held, over the left bar
  ASSERT_TRUE(hover);
  EXPECT_EQ(hover->type, T::PointerMove);
  EXPECT_LT(hover->x, 0);

  auto up = translate(mouseButton(SDL_MOUSEBUTTONUP, 0, 0));
  ASSERT_TRUE(up);
  EXPECT_EQ(up->type, T::PointerUp);
  EXPECT_EQ(up->pointer, 0);
}

TEST_F(TranslatorTest, IgnoresMouseEventsMadeFromTouchesAndOtherButtons) {
  // SDL can make mouse events out of touches and marks them with this id. The finger events
  // already report the touch, so letting these through would count it twice, once as pointer 0.
  EXPECT_FALSE(translate(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(translate(mouseButton(SDL_MOUSEBUTTONUP, 100, 100, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(translate(mouseMotion(100, 100, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(translate(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, 0, SDL_BUTTON_RIGHT)));
}

TEST_F(TranslatorTest, FingersGetSmallIdsThatAreReusedOnceFree) {
  // Pointer 0 is the mouse's, so fingers count from 1 whatever ids SDL gives them.
  auto a = translate(finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f));
  auto b = translate(finger(SDL_FINGERDOWN, 42));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->pointer, 1);
  EXPECT_EQ(b->pointer, 2);
  // Normalised over the window, then through the letterbox: the window's centre is the layer's.
  EXPECT_NEAR(a->x, 400, 1e-3);
  EXPECT_NEAR(a->y, 240, 1e-3);

  auto moved = translate(finger(SDL_FINGERMOTION, 42, 0.0f, 0.0f));
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->pointer, 2);
  EXPECT_NEAR(moved->x, -60 / 2.25, 1e-3);

  auto up = translate(finger(SDL_FINGERUP, 9001));
  ASSERT_TRUE(up);
  EXPECT_EQ(up->type, T::PointerUp);
  EXPECT_EQ(up->pointer, 1);
  // Finger 42 still holds 2, so the newcomer takes the lowest free id rather than 3.
  auto c = translate(finger(SDL_FINGERDOWN, 7));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->pointer, 1);  // the freed id

  EXPECT_FALSE(translate(finger(SDL_FINGERMOTION, 12345)));  // never went down
  EXPECT_FALSE(translate(finger(SDL_FINGERUP, 12345)));
}

TEST_F(TranslatorTest, SixteenthFingerIsIgnored) {
  // Fingers 100 to 114 take pointers 1 to 15, hence id - 99, and leave none for 115.
  for (SDL_FingerID id = 100; id < 115; ++id) {
    auto e = translate(finger(SDL_FINGERDOWN, id));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->pointer, static_cast<int>(id - 99));
  }
  EXPECT_FALSE(translate(finger(SDL_FINGERDOWN, 115)));
  // Finger 104 held pointer 5, the only one free afterwards, so 115 gets it on its second try.
  translate(finger(SDL_FINGERUP, 104));
  auto again = translate(finger(SDL_FINGERDOWN, 115));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->pointer, 5);
}

TEST_F(TranslatorTest, KeysBecomeCodesWithoutRepeatsOrUnmappedKeys) {
  auto down = translate(key(SDL_KEYDOWN, SDL_SCANCODE_KP_8));
  ASSERT_TRUE(down);
  EXPECT_EQ(down->type, T::KeyDown);
  EXPECT_EQ(down->key, 104);
  // WorldInput counts presses per code, so a repeat passed on as a press would keep the key held
  // after its single release.
  EXPECT_FALSE(translate(key(SDL_KEYDOWN, SDL_SCANCODE_KP_8, 1)));
  auto up = translate(key(SDL_KEYUP, SDL_SCANCODE_KP_8));
  ASSERT_TRUE(up);
  EXPECT_EQ(up->type, T::KeyUp);
  EXPECT_FALSE(translate(key(SDL_KEYDOWN, SDL_SCANCODE_F11)));
}

TEST_F(TranslatorTest, FocusLossReleasesEverythingAndForgetsFingers) {
  translate(finger(SDL_FINGERDOWN, 5));
  auto lost = translate(focusLost());
  ASSERT_TRUE(lost);
  EXPECT_EQ(lost->type, T::ReleaseAll);
  EXPECT_FALSE(translate(finger(SDL_FINGERUP, 5)));  // already let go
  // Id 1 is free again although finger 5's own release was dropped: the focus loss itself cleared
  // the table.
  auto next = translate(finger(SDL_FINGERDOWN, 6));
  ASSERT_TRUE(next);
  EXPECT_EQ(next->pointer, 1);
}

class WorldInputTest : public ::testing::Test {
 protected:
  // Applied events show only after this step. Pointers go first, because the keys' step takes them
  // as its input.
  void frame() {
    pointers.beginFrame();
    keys.beginFrame(pointers);
  }

  input::PointerSet pointers;
  input::KeyCodes keys;
  // Declared after the two sets it is built on, since members are initialised in order of
  // declaration.
  WorldInput feed{pointers, keys};
};

TEST_F(WorldInputTest, ReleaseAllLetsGoOfHeldPointersAndKeys) {
  // The fields are type, pointer, x, y and key; pointer events carry -1 as their key.
  feed.apply({T::PointerDown, 0, 10, 20, -1});
  feed.apply({T::PointerDown, 3, 30, 40, -1});
  feed.apply({T::KeyDown, 0, 0, 0, 104});
  frame();
  ASSERT_TRUE(pointers.find(0)->down && pointers.find(3)->down);
  ASSERT_TRUE(keys.held(104));

  // The event names no pointer or key: WorldInput works out from its own record that pointers 0
  // and 3 and code 104 need releasing.
  feed.apply({T::ReleaseAll, 0, 0, 0, -1});
  frame();
  EXPECT_FALSE(pointers.anyDown());
  EXPECT_TRUE(pointers.find(3)->released);
  EXPECT_FALSE(keys.held(104));
  EXPECT_TRUE(keys.released(104));
  EXPECT_FALSE(feed.holdsAnything());
}

TEST_F(WorldInputTest, ReleasesWhosePressTheWorldNeverSawAreNotPassedOn) {
  feed.apply({T::PointerUp, 0, 0, 0, -1});
  feed.apply({T::KeyUp, 0, 0, 0, 13});
  frame();
  // Not merely up but unknown: a stray release must not create the pointer.
  EXPECT_EQ(pointers.find(0), nullptr);
  EXPECT_FALSE(keys.released(13));
}

TEST_F(WorldInputTest, HoverMovesPassOnWithoutAPress) {
  feed.apply({T::PointerMove, 0, 123, 45, -1});
  frame();
  ASSERT_NE(pointers.find(0), nullptr);
  EXPECT_FALSE(pointers.find(0)->down);
  EXPECT_DOUBLE_EQ(pointers.find(0)->x, 123);
}

TEST_F(WorldInputTest, CodeSharedByTwoKeysStaysHeldUntilBothAreUp) {
  feed.apply({T::KeyDown, 0, 0, 0, 17});  // left control
  feed.apply({T::KeyDown, 0, 0, 0, 17});  // right control
  // Two presses less one release leaves one, so the code is still held; the second release brings
  // the count to zero.
  feed.apply({T::KeyUp, 0, 0, 0, 17});
  frame();
  EXPECT_TRUE(keys.held(17));
  feed.apply({T::KeyUp, 0, 0, 0, 17});
  frame();
  EXPECT_FALSE(keys.held(17));
}

}  // namespace
}  // namespace velmo::sdl

#include "screens/test_screen.hpp"

#include "app/context.hpp"
#include "platform/audio/sound.hpp"

namespace velmo::screens {
namespace {

// A pad: a press plays the click, a release counts and saves the count.
class TestPad : public app::Object {
 public:
  void onPress(const core::PointerEvent&) override {
    sound().play("dugme_ses", 1, false, audio::GainGroup::Notes);
    alpha = 0.6;
  }
  void onRelease(const core::PointerEvent&) override {
    alpha = 1;
    double presses = settings().readReal("test_room.ini", "Score", "Score2") + 1;
    settings().writeReal("test_room.ini", "Score", "Score2", presses);
  }
};

// Keys of the test screen: space launches a ball, R restarts the screen, escape ends the app. Only
// hardware keys count: the keyboard's bend keys send 32 and 27 from touches.
class TestSpawner : public app::Object {
 public:
  void onKeyPress(int code) override {
    if (!keys().hardwarePressed(code)) return;
    if (code == 32) world().create("test_ball", 400, 240);
    if (code == 82) world().restartScreen();
    if (code == 27) world().endApp();
  }
};

// A ball that flies to the right, rings once after half a second and goes when it leaves the screen.
class TestBall : public app::Object {
 public:
  void onCreate() override {
    speed = 10;
    direction = 0;
    setTimer(0, 30);
  }
  void onTimer(int) override { sound().play("balon_ses", 1, false, audio::GainGroup::Notes); }
  void onOutside() override { destroy(); }
};

}  // namespace

void registerTestScreenKinds(core::KindRegistry& kinds) {
  kinds.add<TestPad>("test_pad").picture("test_pad");
  kinds.add<TestSpawner>("test_spawner");
  kinds.add<TestBall>("test_ball").picture("test_ball").depth(-10);
}

void layOutTestScreen(core::ScreenRegistry& screens) {
  screens.place(kTestScreen, "test_spawner", 0, 0);
  screens.place(kTestScreen, "test_pad", 100, 100);
  screens.place(kTestScreen, "test_pad", 300, 100);
  // The keyboard screen's own layout, to play and look at beside the runtime's pieces.
  screens.place(kTestScreen, "o_ses_kontrol", 0, 0);
}

}  // namespace velmo::screens

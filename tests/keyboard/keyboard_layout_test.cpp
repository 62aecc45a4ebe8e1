// The keyboard layouts: which touches press which codes, registration once per activation, the pressed
// pictures and draw order, and the key flashes' lifetimes.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "support/keyboard_world.hpp"

namespace velmo::testing {
namespace {

std::string touchAt(double x, double y) {
  return "touch 0 down " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)) +
         "\nframes 1\n";
}

TEST(KeyboardLayout, TouchesPressTheCodesOfTheRectanglesTheyLieIn) {
  struct Case {
    const char* layout;
    int x, y;
    std::vector<int> codes;
  };
  const Case cases[] = {
      {"o_ses_kontrol", 70, 400, {96}},
      {"o_ses_kontrol", 780, 470, {103}},
      {"o_ses_kontrol", 125, 400, {37}},  // a shared edge belongs to the right-hand key
      {"o_ses_kontrol", 120, 330, {96}},  // on a drawn black key: the white key beneath
      {"o_ses_kontrol", 60, 400, {}},     // left of do
      {"o_ses_kontrol", 40, 260, {161}},  // accent pads
      {"o_ses_kontrol", 100, 260, {17}},
      {"o_ses_kontrol", 10, 328, {27, 36}},  // two bend keys overlap by a strip 7 high
      {"o_ses_kontrol", 10, 395, {}},        // the gap between raising and dropping keys
      {"o_ses_kontrol", 10, 475, {105}},
      {"o_ses_kontrol_2", 97, 400, {37, 96}},  // the strip 4 wide where two white keys overlap
      {"o_ses_kontrol_2", 90, 400, {96}},
      {"o_ses_kontrol_2", 40, 260, {}},  // no pads, no bend keys
      {"o_ses_kontrol_syh_acik", 120, 340, {112}},
      {"o_ses_kontrol_syh_acik", 240, 340, {}},  // upper part of a white key, between two black keys
      {"o_ses_kontrol_syh_acik", 200, 389, {}},  // the strip between black and white rectangles
      {"o_ses_kontrol_syh_acik", 200, 390, {38}},
      {"o_ses_kontrol_syh_acik", 790, 340, {120}},  // the part of sol'# that is on the screen
      {"o_ses_kontrol_syh_acik", 10, 470, {105}},
      {"o_ses_kontrol1", 20, 420, {96}},
      {"o_ses_kontrol1", 20, 409, {}},  // between the black and the white rectangles
      {"o_ses_kontrol1", 60, 350, {112}},
      {"o_ses_kontrol1", 5, 470, {}},  // no bend keys
  };
  for (const Case& c : cases) {
    KeyboardWorld w(c.layout);
    w.run(touchAt(c.x, c.y));
    EXPECT_EQ(w.pressedCodes(), c.codes) << c.layout << " at " << c.x << ", " << c.y;
  }
}

TEST(KeyboardLayout, ATouchPressesOnceAndASlidePressesTheKeyItEnters) {
  KeyboardWorld w("o_ses_kontrol");
  w.run(touchAt(95, 400));
  EXPECT_EQ(w.pressedCodes(), (std::vector<int>{96}));
  w.run("frames 1\n");
  EXPECT_EQ(w.pressedCodes(), (std::vector<int>{}));  // held, not pressed again
  w.run("touch 0 move 155 400\nframes 1\n");
  EXPECT_EQ(w.pressedCodes(), (std::vector<int>{37}));
  EXPECT_FALSE(w.world().keys().held(96));
  w.run("touch 0 up\nframes 1\ntouch 0 down 155 400\nframes 1\n");
  EXPECT_EQ(w.pressedCodes(), (std::vector<int>{37}));  // a new touch presses again
}

// Registered once while active (not per frame), withdrawn while a panel hides the layout, registered
// again when it comes back; the screen's voice survives, and no key plays meanwhile.
TEST(KeyboardLayout, RegistersOncePerActivationAndIsDeafWhileHidden) {
  struct Case {
    const char* layout;
    std::size_t rects;
    int doX;  // where do alone is touched, at y 420
  };
  for (const Case& c : {Case{"o_ses_kontrol", 20, 95}, Case{"o_ses_kontrol_syh_acik", 29, 95},
                        Case{"o_ses_kontrol1", 21, 40}, Case{"o_ses_kontrol_2", 12, 60}}) {
    KeyboardWorld w(c.layout);
    EXPECT_EQ(w.world().keys().rectCount(), c.rects) << c.layout;
    w.run("frames 5\n");
    EXPECT_EQ(w.world().keys().rectCount(), c.rects) << c.layout;

    for (const char* kind : {c.layout, "cal", "cal_karma", "yeni_sesler_cal"}) w.world().deactivateAll(kind);
    w.run("frames 1\n");
    EXPECT_EQ(w.world().keys().rectCount(), 0u) << c.layout;
    w.globals().nota = 12;  // chosen in the panel
    w.run(touchAt(c.doX, 420) + "touch 0 up\nframes 1\nkey 96 down\nframes 1\nkey 96 up\nframes 1\n");
    EXPECT_EQ(w.sounding(), std::vector<std::string>{}) << c.layout;

    for (const char* kind : {c.layout, "cal", "cal_karma", "yeni_sesler_cal"}) w.world().activateAll(kind);
    w.run("frames 3\n");
    EXPECT_EQ(w.world().keys().rectCount(), c.rects) << c.layout;
    w.run("touch 0 up\nframes 1\n" + touchAt(c.doX, 420));
    EXPECT_EQ(w.sounding(), std::vector<std::string>{"mac_do"}) << c.layout;
  }
}

TEST(KeyboardLayout, APressedPictureShowsForTheFrameOfThePressOnly) {
  KeyboardWorld w("o_ses_kontrol");
  w.run("frames 1\n");
  EXPECT_EQ(w.drawn("basik_tus", 65, 323), nullptr);
  w.run(touchAt(95, 400));
  EXPECT_NE(w.drawn("basik_tus", 65, 323), nullptr);
  w.run("frames 1\n");
  EXPECT_EQ(w.drawn("basik_tus", 65, 323), nullptr);  // still held
  w.run("key 104 down\nframes 1\n");                  // la' has no key to show
  EXPECT_EQ(w.drawnPictures().size(), 30u);
}

// Paint order of each layout in a frame where do and, where there is one, do# are pressed.
TEST(KeyboardLayout, DrawsItsPicturesInItsOwnOrder) {
  auto run = [](const char* layout, const std::string& script) {
    KeyboardWorld w(layout);
    w.run(script);
    // Runs of equal names, as "name*count".
    std::vector<std::string> runs;
    std::string last;
    int n = 0;
    for (const std::string& p : w.drawnPictures()) {
      if (p != last && n) runs.push_back(last + "*" + std::to_string(n)), n = 0;
      last = p;
      ++n;
    }
    if (n) runs.push_back(last + "*" + std::to_string(n));
    return runs;
  };
  std::string doAndDoSharp = "key 96 down\nkey 112 down\nframes 1\n";
  EXPECT_EQ(run("o_ses_kontrol", doAndDoSharp),
            (std::vector<std::string>{"klavye_yatagi*1", "siyah_tus2*8", "siyah_tus*1", "aaabb12*12",
                                      "ritim_atak_dogme*1", "ritim_atak_dogme2*1", "ss_ince3*1", "ss_ince2*1",
                                      "ss_ince1*1", "ss_kal1*1", "ss_kal2*1", "ss_kal3*1", "basik_tus*1"}));
  // Black-key mode draws the visible end of its ninth key, whose own picture lies past the edge.
  EXPECT_EQ(run("o_ses_kontrol_syh_acik", doAndDoSharp),
            (std::vector<std::string>{"klavye_yatagi*1", "siyah_tus*9", "siyah_tus_ucu*1", "aaabb12*12",
                                      "ritim_atak_dogme*1", "ritim_atak_dogme2*1", "ss_ince3*1", "ss_ince2*1",
                                      "ss_ince1*1", "ss_kal1*1", "ss_kal2*1", "ss_kal3*1", "basik_tus*1",
                                      "siyah_tus_bas*1", "isik_le_siyah*1"}));
  EXPECT_EQ(run("o_ses_kontrol1", doAndDoSharp),
            (std::vector<std::string>{"klavye_yatagi1*1", "siyah_tus*9", "bolsuk*13", "lee*12", "le_kara*1",
                                      "isik_le_kara*1", "isik_le_siyah*1"}));
  EXPECT_EQ(run("o_ses_kontrol_2", doAndDoSharp),
            (std::vector<std::string>{"klavye_yatagi_2*1", "aaabb12*12", "basik_3*1"}));

  // The bed spans exactly the white keys, from do's left edge.
  for (auto [layout, bed, x, y] : {std::tuple{"o_ses_kontrol", "klavye_yatagi", 65, 323},
                                   std::tuple{"o_ses_kontrol_syh_acik", "klavye_yatagi", 65, 323},
                                   std::tuple{"o_ses_kontrol1", "klavye_yatagi1", 10, 343},
                                   std::tuple{"o_ses_kontrol_2", "klavye_yatagi_2", 35, 323}}) {
    KeyboardWorld bedWorld(layout);
    bedWorld.run("frames 1\n");
    EXPECT_NE(bedWorld.drawn(bed, x, y), nullptr) << layout;
  }

  KeyboardWorld w("o_ses_kontrol_syh_acik");
  w.run("key 120 down\nframes 1\n");
  EXPECT_NE(w.drawn("siyah_tus_bas", 803, 322), nullptr);  // its picture point lies past the edge
  EXPECT_NE(w.drawn("isik_le_siyah", 803, 322), nullptr);
}

TEST(KeyFlash, AWhiteKeyFlashGoesWhenThePointerLeavesIt) {
  KeyboardWorld w("o_ses_kontrol1");
  // Made by a hardware key while the pointer is elsewhere: it stays until the pointer has been over it.
  w.run("touch 0 down 700 100\nframes 1\ntouch 0 up\nkey 96 down\nframes 1\nkey 96 up\nframes 200\n");
  ASSERT_EQ(w.count("o_le_kara"), 1);
  EXPECT_EQ(w.world().first("o_le_kara")->depth, -300);
  w.run("touch 0 move 30 420\nframes 1\n");
  EXPECT_EQ(w.count("o_le_kara"), 1);
  w.run("touch 0 move 30 100\nframes 1\n");
  EXPECT_EQ(w.count("o_le_kara"), 0);

  // A touch that slides on: the flash of the key it left goes, the next key's flash stays; a key
  // pressed again adds a flash beside the one still there.
  w.run("touch 0 down 30 420\nframes 2\ntouch 0 move 90 420\nframes 2\n");
  ASSERT_EQ(w.count("o_le_kara"), 1);
  EXPECT_EQ(w.world().first("o_le_kara")->x, 70);
  w.run("touch 0 up\nframes 1\nkey 37 down\nframes 1\n");  // the pointer rests on the flash
  EXPECT_EQ(w.count("o_le_kara"), 2);
}

TEST(KeyFlash, ABlackKeyFlashFadesFromTheFirstFrameWithNothingHeld) {
  KeyboardWorld w("o_ses_kontrol_syh_acik");
  w.run("touch 0 down 120 340\nframes 1\nkey 96 down\nframes 1\ntouch 0 up\nframes 20\n");
  auto* flash = w.world().first("o_le_siyah");
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->depth, -3050);
  EXPECT_EQ(flash->alpha, 1);  // a hardware key is still held

  w.run("key 96 up\nframes 1\n");  // the first frame with nothing held
  EXPECT_DOUBLE_EQ(flash->alpha, 0.9);
  w.run("key 37 down\nframes 8\n");  // pressing again does not stop the fade
  EXPECT_NEAR(flash->alpha, 0.1, 1e-9);
  w.run("frames 1\n");
  EXPECT_LE(flash->alpha, 1e-9);  // fully transparent in the tenth frame of the fade
  w.run("frames 90\n");
  EXPECT_EQ(w.count("o_le_siyah"), 1);
  w.run("frames 1\n");  // 100 frames after the first free frame
  EXPECT_EQ(w.count("o_le_siyah"), 0);
}

// A black key struck again and again while another key stays held: no flash fades meanwhile, and
// each key keeps one flash rather than one per stroke.
TEST(KeyFlash, BlackKeyFlashesOfAHeldKeyboardDoNotPileUp) {
  for (const char* layout : {"o_ses_kontrol_syh_acik", "o_ses_kontrol1"}) {
    KeyboardWorld w(layout);
    std::string taps = "key 96 down\nframes 1\n";
    for (int i = 0; i < 100; ++i) taps += "key 112 down\nframes 1\nkey 112 up\nframes 1\n";
    w.run(taps + "key 113 down\nframes 1\n");
    EXPECT_EQ(w.count("o_le_siyah"), 2) << layout << ": one for each black key struck";
    for (core::Instance* flash : w.world().all("o_le_siyah")) EXPECT_EQ(flash->alpha, 1) << layout;
  }
}

TEST(KeyFlash, OnlyTheLayoutsThatFlashMakeFlashes) {
  for (const char* layout : {"o_ses_kontrol", "o_ses_kontrol_2"}) {
    KeyboardWorld w(layout);
    w.run("key 96 down\nkey 112 down\nframes 1\n");
    EXPECT_EQ(w.count("o_le_kara") + w.count("o_le_siyah"), 0) << layout;
  }
  KeyboardWorld w("o_ses_kontrol_syh_acik");
  w.run("key 96 down\nframes 1\n");
  EXPECT_EQ(w.count("o_le_kara"), 0);
}

}  // namespace
}  // namespace velmo::testing

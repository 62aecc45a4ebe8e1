// What the note players do beyond the keyboard screen's driver scenarios: the default voice at every
// start of the screen, voice ids no player answers, and the drum kit's cut of the black key's `gi_sol`.

#include <gtest/gtest.h>

#include "support/keyboard_world.hpp"

namespace velmo::testing {
namespace {

TEST(NotePlayer, EveryStartOfTheKeyboardScreenResetsTheVoiceTo5) {
  KeyboardWorld w("room261");
  EXPECT_EQ(w.globals().nota, 5);
  w.globals().nota = 12;
  w.world().restartScreen();
  w.run("frames 1\n");
  EXPECT_EQ(w.globals().nota, 5);
}

TEST(NotePlayer, AVoiceIdThatNoPlayerHoldsPlaysNothingAndKeepsYanki) {
  for (double nota : {0.0, 5.5, 51.0, -3.0}) {
    KeyboardWorld w("room261");
    w.globals().nota = nota;
    w.globals().yanki = 77;
    w.run("key 96 down\nframes 1\n");
    EXPECT_EQ(w.sounding(), std::vector<std::string>{}) << nota;
    EXPECT_EQ(w.globals().yanki, 77u) << nota;
  }
}

TEST(NotePlayer, ADrumHitCutsTheBlackKeysRingingGiSol) {
  KeyboardWorld w("room261");
  w.globals().nota = 50;
  w.sound().play("gi_sol", 1, false);  // as the black key sol'# starts it
  w.sound().play("e_do", 1, false);
  w.run("key 98 down\nframes 1\n");
  EXPECT_EQ(w.sounding(), (std::vector<std::string>{"e_do", "dav_do"}));
}

}  // namespace
}  // namespace velmo::testing

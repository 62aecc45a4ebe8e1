// How the keyboard looks while it is played: the note names stay as they are whatever is pressed, and
// the pressed keys' glow and the lamps take the colour theme's form of their pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/keyboard_world.hpp"

namespace velmo::testing {
namespace {

bool drew(const KeyboardWorld& w, const std::string& picture) {
  for (const std::string& p : w.drawnPictures())
    if (p == picture) return true;
  return false;
}

// Where the white keys begin; what stands above them cannot cover the note names.
constexpr double kKeysTop = 323;

TEST(KeyLook, KeyPressesLeaveTheNoteNamesAsTheyAre) {
  for (const char* screen : {"room261", "room261_siyah"}) {
    KeyboardWorld w(screen);
    w.run("frames 60\n");
    const core::Instance* names = w.world().first("o_notal");
    ASSERT_NE(names, nullptr);
    // A touch on re, held, then a hardware do and do#, then a run of taps over four keys.
    w.run(
        "touch 0 down 155 440\nframes 3\nkey 96 down\nkey 112 down\nframes 3\ntouch 0 up\nkey 96 up\n"
        "key 112 up\nframes 1\n");
    for (int x : {95, 215, 335, 455}) w.run("tap " + std::to_string(x) + " 440\n");
    for (int frame = 0; frame < 40; ++frame) {
      EXPECT_EQ(names->alpha, 1) << screen << " frame " << frame;
      // Drawn at full strength, and nothing but the flashes over pressed keys drawn after it over the keys.
      bool after = false;
      for (const auto& command : w.world().drawList().world()) {
        const auto* s = std::get_if<gfx::SpriteCommand>(&command);
        if (!s) continue;
        std::string name = w.world().pictures().get(s->picture)->name;
        if (name == "nota_isimleri") {
          after = true;
          EXPECT_EQ(s->alpha, 1) << screen;
        } else if (after && s->y >= kKeysTop) {
          EXPECT_EQ(name.rfind("isik_le_", 0), 0u) << name << " drawn over the note names on " << screen;
        }
      }
      EXPECT_TRUE(after) << screen;
      w.run("frames 1\n");
    }
  }
}

TEST(KeyLook, PressedGlowAndLampsTakeTheThemesForm) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double renk : {0.0, 1.0, 3.0, 7.0, 12.0, 13.0, -1.0, 2.5, nan}) {
    KeyboardWorld w("room261_siyah");
    w.run("frames 1\n");
    w.globals().renk = renk;
    bool themed = renk >= 1 && renk <= 12 && renk == std::floor(renk);
    std::string form = themed ? "_t" + std::to_string(static_cast<int>(renk)) : "";
    w.run("key 96 down\nkey 112 down\nframes 1\n");
    for (const char* picture : {"basik_tus", "siyah_tus_bas", "isik_le_siyah", "nota_acik", "acik_tr_b",
                                "ritim_atak_dogme", "ritim_atak_dogme2"})
      EXPECT_TRUE(drew(w, picture + form)) << picture << form << " at renk " << renk;
  }
}

TEST(KeyLook, TheBassPadSaysBassInEnglishAndArabic) {
  for (auto [dil, picture] : {std::pair{0.0, "ritim_atak_dogme"}, std::pair{1.0, "ritim_atak_dogme_ing"},
                              std::pair{2.0, "ritim_atak_dogme_ing"}}) {
    KeyboardWorld w("room261");
    w.run("frames 1\n");
    w.globals().dil = dil;
    w.run("frames 1\n");
    EXPECT_TRUE(drew(w, picture)) << dil;
    EXPECT_TRUE(drew(w, "ritim_atak_dogme2")) << dil;
  }
}

}  // namespace
}  // namespace velmo::testing

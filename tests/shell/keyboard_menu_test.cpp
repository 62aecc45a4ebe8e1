// The keyboard screen's menu: which forms stand after each press, the fade-ins, `kapatbunu`, the
// saves of `renk`, and the displays the open menu keeps blank.
#include <gtest/gtest.h>

#include "support/shell_world.hpp"

namespace velmo::testing {
namespace {

// The open forms of every twin, and whether one stands.
const char* kOpenForms[] = {"o_acik_ietsim", "o_ekran_arka", "o_face",    "o_web",       "o_ayarlar",
                            "o_cikis_tusu",  "redist_acik",  "o_kirmizi", "o_sari",      "o_yesil",
                            "o_mavi",        "o_mor",        "o_pembe",   "o_yavruagzi", "o_geriy"};

// Closed twins are not in the list, so an empty set means that no listed form stands, not that the
// screen is bare. The result says whether a kind stands, not how many of it do.
std::set<std::string> openForms(ShellWorld& w) {
  std::set<std::string> out;
  for (const char* kind : kOpenForms)
    if (w.first(kind)) out.insert(kind);
  return out;
}

// The eighth entry, `o_geriy`, is the swatches' own back button. It stands and goes with the seven
// colours, so a press that closes the swatches has to take it away too.
const std::set<std::string> kSwatchesOpen = {"o_kirmizi", "o_sari",  "o_yesil",     "o_mavi",
                                             "o_mor",     "o_pembe", "o_yavruagzi", "o_geriy"};
const std::set<std::string> kMenuOpen = {"o_acik_ietsim", "o_ekran_arka", "o_face",
                                         "o_web",         "o_ayarlar",    "o_cikis_tusu"};

// This reads the settings store and not `renk`, so a theme that was only changed in memory does
// not pass for a saved one.
double savedTheme(ShellWorld& w) {
  return w.world().services().settings->readReal("Settings.ini", "Score", "Score2");
}

TEST(KeyboardMenu, TheScreenStartsWithTheSwatchesOpenAndTheMenuClosed) {
  ShellWorld w("room261");
  EXPECT_EQ(openForms(w), kSwatchesOpen);
  EXPECT_TRUE(w.first("o_ilitism"));
}

// Each case lists the whole result of its presses. `open` is compared as a complete set, so a form
// left standing by mistake fails the case just as a missing one does.
struct PressCase {
  const char* what;
  std::vector<const char*> presses;  // kinds, each tapped in turn, 30 frames apart
  std::set<std::string> open;
  double kapatbunu;
  bool saved;  // `renk` written to Settings.ini
  std::string logo;
  // GoogleTest finds this friend through the argument's type and prints the case's sentence when a
  // test fails, in place of the struct's raw bytes.
  friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.what; }
};

class MenuPresses : public ::testing::TestWithParam<PressCase> {};

TEST_P(MenuPresses, LeaveTheFormsFlagAndSaves) {
  const PressCase& c = GetParam();
  ShellWorld w("room261");
  // The 4 is put in memory after the screen has started, so it reaches the file only if a press
  // saves it. The check below compares with `renk` as it then stands, not with 4, because a swatch
  // press changes it: `o_mor` sets its own theme and saves that.
  w.globals().renk = 4;
  // The gain knobs hold the label flag at 1 for the screen's first 50 frames, then clear it.
  w.frames(50);
  // The 30 frames before each tap let the menu's fade-in from the previous press run out.
  for (const char* kind : c.presses) w.run(std::string("frames 30\ntap ") + kind + "\n");
  EXPECT_EQ(openForms(w), c.open);
  EXPECT_EQ(w.globals().kapatbunu, c.kapatbunu);
  EXPECT_EQ(savedTheme(w), c.saved ? w.globals().renk : 0);
  EXPECT_EQ(w.pictureOf(*w.first("o_v_logo")), c.logo);
}

// The settings picture is reached by two ways that differ in the flag. From the menu's item
// `kapatbunu` stays 1, as the menu had set it; from the logo it stays 0, and the logo changes to
// `v_logo_2`. Pressing the logo again is no toggle, and only `o_gerisa` brings `v_logo` back. The
// menu button closes whichever group stands, swatches or settings picture, before the menu shows.
const PressCase kPresses[] = {
    {"the menu button closes the swatches and opens the menu", {"o_ilitism"}, kMenuOpen, 1, true, "v_logo"},
    {"the close item closes the menu only", {"o_ilitism", "o_cikis_tusu"}, {}, 0, true, "v_logo"},
    {"the settings item swaps the menu for the settings picture",
     {"o_ilitism", "o_ayarlar"},
     {"redist_acik"},
     1,
     true,
     "v_logo"},
    {"the logo opens the settings picture and saves", {"o_v_logo"}, {"redist_acik"}, 0, true, "v_logo_2"},
    {"a second logo press keeps the settings picture open",
     {"o_v_logo", "o_v_logo"},
     {"redist_acik"},
     0,
     true,
     "v_logo_2"},
    {"the back button closes everything and saves", {"o_v_logo", "o_gerisa"}, {}, 0, true, "v_logo"},
    {"the swatch back button closes the swatches and saves", {"o_geriy"}, {}, 0, true, "v_logo"},
    {"the menu reopens after the settings picture",
     {"o_ilitism", "o_ayarlar", "o_ilitism"},
     kMenuOpen,
     1,
     true,
     "v_logo"},
    {"a swatch saves but closes nothing", {"o_mor"}, kSwatchesOpen, 0, true, "v_logo"},
};
INSTANTIATE_TEST_SUITE_P(Menu, MenuPresses, ::testing::ValuesIn(kPresses));

// `alphas(n)` first runs n more frames and then reads, so its arguments are steps, not frame
// numbers. Counted from the frame of the press the readings fall at 0, 10, 18, 20, 28 and 30: the
// backdrop goes 0, 0.2, 0.9, 1, and the items repeat the same values ten frames later.
TEST(KeyboardMenu, OpeningFadesInTheBackdropFromFrame10AndTheItemsFrom20EveryTime) {
  ShellWorld w("room261");
  auto alphas = [&](int after) {
    w.frames(after);
    return std::pair{w.first("o_ekran_arka")->alpha, w.first("o_face")->alpha};
  };
  // The second round proves that the fade starts again from 0 after a close, and does not carry on
  // from the first opening's alpha or frame count.
  for (int opening = 0; opening < 2; ++opening) {
    w.run("touch 0 down o_ilitism\n");
    w.frames(1);  // the frame of the press: creation steps run, everything at 0
    EXPECT_EQ(alphas(0), std::pair(0.0, 0.0));
    EXPECT_EQ(alphas(10), std::pair(0.2, 0.0));
    EXPECT_EQ(alphas(8), std::pair(0.9, 0.0));
    EXPECT_EQ(alphas(2), std::pair(1.0, 0.2));
    EXPECT_EQ(alphas(8), std::pair(1.0, 0.9));
    EXPECT_EQ(alphas(2), std::pair(1.0, 1.0));
    // The finger stays down through the whole fade, which shows that the menu opens on the press
    // and needs no release. It is lifted here, with a frame to take effect, before the close item
    // is tapped.
    w.run("touch 0 up\nframes 1\ntap o_cikis_tusu\n");
  }
}

// The menu opens at frame 1 and its items act at frames 3 and 5, well before their fade begins, so
// alpha plays no part in whether they take a touch. The play log also shows that neither item
// makes a click of its own.
TEST(KeyboardMenu, AnItemAnswersAtOnceWhileStillTransparent) {
  ShellWorld w("room261");
  w.run("tap o_ilitism\ntap o_face\ntap o_web\n");
  EXPECT_EQ(w.logged("url"), (std::vector<std::string>{"F 3 url facebook", "F 5 url privacy"}));
  // The first click is the bank-A switch's, as the screen starts.
  EXPECT_EQ(w.logged("play"), (std::vector<std::string>{"F 0 play dugme_ses prio=1 loop=0 handle=1",
                                                        "F 1 play dugme_ses prio=1 loop=0 handle=2"}));
}

TEST(KeyboardMenu, TheOpenMenuStandsInFrontOfTheFadersUnderItAndKeepsTheirHandles) {
  ShellWorld w("room261");
  w.run("frames 30\ntap o_ilitism\nframes 30\n");
  for (const char* handle : {"obj_Slider", "obj_Slider34"}) {
    SCOPED_TRACE(handle);
    core::Instance* h = w.first(handle);
    ASSERT_TRUE(h);
    // A smaller depth is nearer the viewer, so both the backdrop and the items cover the handle.
    EXPECT_LT(w.first("o_ekran_arka")->depth, h->depth);
    EXPECT_LT(w.first("o_face")->depth, h->depth);
    const double y = h->y;
    // The touch starts on the handle itself and is then dragged to y 160, a move the handle would
    // follow if the press had reached it. Its y was read beforehand for the comparison.
    w.run("touch 0 down " + std::string(handle) +
          "\nframes 1\ntouch 0 move 30 160\nframes 2\ntouch 0 up\nframes 1\n");
    EXPECT_EQ(h->y, y);
  }
}

TEST(KeyboardMenu, ThePrivacyItemFollowsTheLanguage) {
  ShellWorld w("room261");
  w.run("tap o_ilitism\n");
  // The item stays open while the language changes, so its picture is chosen anew as frames run
  // and not just when it is made. Turkish comes last so that the picture has to change back from
  // the English one.
  for (auto [dil, picture] : {std::pair{1.0, "web_sayfa_ing"}, {2.0, "web_sayfa_ing"}, {0.0, "web_sayfa"}}) {
    w.globals().dil = dil;
    w.frames(1);
    EXPECT_EQ(w.pictureOf(*w.first("o_web")), picture);
  }
}

TEST(KeyboardMenu, TheOpenMenuKeepsTheBankInformationBlankEveryFrame) {
  ShellWorld w("room261");
  w.run("tap o_ilitism\n");
  core::Instance* bank = w.first("banka_ekrani");
  bank->setPicture("redist");
  // The display is given a picture and a speed it would not have under the menu. One frame later
  // both are overwritten, so the blanking is repeated while the menu stands and also puts the
  // speed back to 1.
  bank->frame = 3;
  bank->frameSpeed = 0.5;
  w.frames(1);
  EXPECT_EQ(w.pictureOf(*bank), "kenar");
  EXPECT_EQ(bank->frameSpeed, 1);
  // Closed again, it no longer blanks it, and closing does not restore it.
  w.run("tap o_cikis_tusu\n");
  bank->setPicture("redist");
  w.frames(1);
  EXPECT_EQ(w.pictureOf(*bank), "redist");
}

TEST(KeyboardMenu, ASwatchSetsTheThemeAtOnceAndSavesIt) {
  ShellWorld w("room261");
  w.run("frames 30\ntap o_yesil\n");
  // No frame runs between the tap and these checks: the theme, the background picture and the
  // saved value are all in place when the tap ends.
  EXPECT_EQ(w.globals().renk, 3);
  EXPECT_EQ(w.pictureOf(*w.first("arkaplans")), "yesil_arka");
  EXPECT_EQ(savedTheme(w), 3);
  // The black-key screen, entered next, brings it back.
  w.world().gotoScreen("room261_siyah");
  w.frames(2);
  EXPECT_EQ(w.globals().renk, 3);
  EXPECT_EQ(w.pictureOf(*w.first("arkaplans")), "yesil_arka");
}

// The code 27 is sent twice, once by the bend key's touch and once as a hardware key, and only the
// second ends the app. The handler therefore has to tell the two apart by their source, as the
// code is the same.
TEST(KeyboardMenu, TheKeyHandlerActsOnHardwareKeysOnly) {
  ShellWorld w("room261");
  // The top bend key sends 27 from a touch: it bends, and the app goes on.
  w.run("tap 30 310\nframes 1\n");
  EXPECT_FALSE(w.world().ended());
  w.run("key 82 down\nframes 1\nkey 82 up\nframes 1\n");
  EXPECT_EQ(w.logged("screen").size(), 2u);
  w.run("key 27 down\nframes 1\n");
  EXPECT_TRUE(w.world().ended());
}

}  // namespace
}  // namespace velmo::testing

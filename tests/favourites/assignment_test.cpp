// Storing a favourite from an open list: the add button, assignment mode with its cancel button, the
// slot squares with their store rule and labels, the done mark; and the pads showing it afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "app/favourite_slots.hpp"
#include "favourites/slot_squares.hpp"
#include "support/panel_world.hpp"

namespace velmo::testing {
namespace {

// The number goes into the object name, so `square(3)` is "o_kare_3"; the tests use squares 1 to
// 9.
std::string square(int k) {
  return "o_kare_" + std::to_string(k);
}

void unlockAll(PanelWorld& p) {
  for (int n = 1; n <= 11; ++n)
    p.settings().writeReal("rek_" + std::to_string(n) + ".ini", "Score", "Score2", 1);
}

void openVoices(PanelWorld& p) {
  p.run("tap o_ses_acma_dugme\n");
  p.frames(12);
}

void openRhythms(PanelWorld& p) {
  p.run("tap o_ritim_acma_dugme\n");
  p.frames(30);
}

// Touches 60 to the right of the entry's own x and lifts a frame later, which selects it.
// ASSERT_TRUE leaves only this helper when the entry is absent: the failure is recorded, but the
// calling test runs on.
void release(PanelWorld& p, const std::string& kind) {
  core::Instance* i = p.world().first(kind);
  ASSERT_TRUE(i) << kind;
  p.run("touch 3 down " + std::to_string(i->x + 60) + " " + std::to_string(i->y) +
        "\nframes 1\ntouch 3 up\nframes 1\n");
}

// The add button once grown in, pressed; the squares grown in after it.
void enterAssignment(PanelWorld& p) {
  p.frames(12);
  p.run("tap o_favor\n");
  p.frames(11);
}

// Reads the slot from the file rather than from the globals, so a test can check memory and disk
// separately. A slot that was not stored reads as 0 here.
double saved(PanelWorld& p, int k) {
  return p.settings().readReal("kareler.ini", "Score", "Score" + std::to_string(k));
}

// Collects the overlay texts below y 430 whose x equals `x` exactly, in draw order. The squares
// stand at y 445 and are 65 apart, so the x picks out one square's texts and the y bound leaves
// out whatever is drawn higher up.
std::vector<std::string> textsNear(PanelWorld& p, double x) {
  std::vector<std::string> out;
  for (const auto& c : p.world().drawList().overlay())
    if (const auto* t = std::get_if<gfx::TextCommand>(&c); t && t->x == x && t->y > 430)
      out.push_back(t->text);
  return out;
}

TEST(Assignment, AVoiceStoredIntoSquareThreeEndsTheModeWithTheDoneMark) {
  PanelWorld p;
  p.frames(1);
  openVoices(p);
  release(p, "b_ses_5");
  enterAssignment(p);
  EXPECT_EQ(p.globals().sabitle, 1);
  EXPECT_EQ(p.world().count("o_b_kapat"), 0) << "the list cannot close in the mode";
  ASSERT_EQ(p.world().count("o_favori_iptal"), 1);
  for (int k = 1; k <= 9; ++k) {
    ASSERT_EQ(p.world().count(square(k)), 1);
    // Square 1 stands at 140, square 3 at 140 + 65 * 2 = 270 and square 9 at 660.
    EXPECT_EQ(p.world().first(square(k))->x, 140 + 65 * (k - 1));
    EXPECT_EQ(p.world().first(square(k))->y, 445);
  }
  p.run("tap " + square(3) + "\n");
  // A voice is stored as its list number plus 80, so "b_ses_5" gives 85. Memory and file must
  // agree as soon as the tap is over, before the mode ends.
  EXPECT_EQ(p.globals().aktifet3, 85);
  EXPECT_EQ(saved(p, 3), 85);
  EXPECT_EQ(p.pictureOf(*p.world().first("o_favor")), "n_sec_ing");
  // The tap has used two frames already, so this is frame 14 and the squares still stand. Two more
  // frames reach 16, past the 15-frame timer, and the whole mode is gone.
  p.frames(12);
  EXPECT_EQ(p.world().count(square(1)), 1);
  p.frames(2);
  EXPECT_EQ(p.world().count(square(1)), 0);
  EXPECT_EQ(p.world().count("o_favor"), 0);
  EXPECT_EQ(p.world().count("o_favori_iptal"), 0);
  EXPECT_EQ(p.world().count("o_b_kapat"), 1);
  // The square's press reached the full-screen backdrop too, which laid a mark of its own.
  EXPECT_GE(p.world().count("o_tamam_sutu"), 1);
  EXPECT_EQ(p.globals().sabitle, 0);
  p.frames(1);
  EXPECT_EQ(p.globals().dpadsil_pembe, 1) << "the voice browser's plate asks the pink marker to go";
}

TEST(Assignment, TwoSquaresWithinFifteenFramesFromEitherListBothStore) {
  struct Case {
    bool rhythms;
    const char* entry;
    double id;
  };
  // Voices 77 and 42 become 157 and 122 by adding 80. Rhythm 12 keeps its number, while rhythm 81
  // becomes 181, because 81 itself is the id of voice 1.
  for (Case c : {Case{false, "b_ses_77", 157},
                 {true, "b_ritim_12", 12},
                 {true, "b_ritim_81", 181},
                 {false, "b_ses_42", 122}}) {
    PanelWorld p;
    unlockAll(p);
    p.globals().satinal_donustur_ritim_x1 = 1;
    p.frames(1);
    c.rhythms ? openRhythms(p) : openVoices(p);
    release(p, c.entry);
    enterAssignment(p);
    p.run("tap " + square(2) + "\n");
    p.frames(4);
    // The second press comes while the first square's timer is still running, so the mode has to
    // accept more than one store of the same entry.
    p.run("tap " + square(6) + "\n");
    EXPECT_EQ(p.globals().aktifet2, c.id) << c.entry;
    EXPECT_EQ(p.globals().aktifet6, c.id) << c.entry;
    EXPECT_EQ(saved(p, 2), c.id) << c.entry;
    EXPECT_EQ(saved(p, 6), c.id) << c.entry;
    // A square that was not pressed keeps 0, which shows that each store writes just its own key.
    EXPECT_EQ(saved(p, 5), 0) << c.entry;
    // Square 2's timer ends the mode for all: 15 frames after its press.
    p.frames(15 - 2 - 4 - 2);
    EXPECT_EQ(p.world().count(square(6)), 1) << c.entry;
    p.frames(1);
    EXPECT_EQ(p.world().count(square(6)), 0) << c.entry;
  }
}

TEST(Assignment, TheCancelButtonEndsTheModeKeepingTheSlotsAndLaysNoDoneMark) {
  PanelWorld p;
  p.frames(1);
  openVoices(p);
  release(p, "b_ses_9");
  enterAssignment(p);
  p.run("tap o_favor\n");  // pressed again: fresh squares, still one cancel button
  p.frames(11);
  EXPECT_EQ(p.world().count("o_favori_iptal"), 1);
  EXPECT_EQ(p.world().count(square(4)), 1);
  // The store happens at the press, not when the timer runs out, so cancelling straight afterwards
  // must leave 89 (voice 9) in memory and in the file.
  p.run("tap " + square(4) + "\n");
  p.run("tap o_favori_iptal\n");
  EXPECT_EQ(p.globals().aktifet4, 89);
  EXPECT_EQ(saved(p, 4), 89);
  EXPECT_EQ(p.world().count(square(4)), 0);
  EXPECT_EQ(p.world().count("o_favor"), 0);
  EXPECT_EQ(p.world().count("o_favori_iptal"), 0);
  EXPECT_EQ(p.world().count("o_b_kapat"), 1);
  EXPECT_EQ(p.globals().sabitle, 0);
  // Longer than the 15 frames square 4's timer had to run, so a timer that outlived its square
  // would have fired by now.
  p.frames(20);
  EXPECT_EQ(p.world().count("o_b_kapat"), 1) << "the dead timer never ran";
  EXPECT_EQ(p.globals().aktifet4, 89);
}

TEST(Assignment, AnEntryOfAListNotOpenStoresNothingButTheKeyIsWrittenAgain) {
  PanelWorld p;
  p.frames(1);
  openVoices(p);
  release(p, "b_ses_5");
  enterAssignment(p);
  p.globals().ritimsayi = 12;  // a rhythm id while the voice browser is open
  p.run("tap " + square(7) + "\n");
  EXPECT_EQ(p.globals().aktifet7, 0);
  // Read as text because the number alone proves nothing: `saved` also gives 0 for a slot that was
  // not stored. The text "0" shows what the press wrote.
  EXPECT_EQ(p.settings().readString("kareler.ini", "Score", "Score7"), "0");
  // The pressed square takes the lit picture although its slot is still 0; an empty square that
  // has not been pressed shows "kare_sayi_arka".
  EXPECT_EQ(p.pictureOf(*p.world().first(square(7))), "kare_sayi_arka_acik");
}

TEST(Assignment, AStoreTheFileDidNotTakeShowsNothingStored) {
  PanelWorld p;
  // Gives the slot a value that differs from both 0 and the new 85, so keeping it can be told from
  // clearing it and from storing.
  p.settings().writeReal("kareler.ini", "Score", "Score5", 12);
  p.frames(1);
  openVoices(p);
  release(p, "b_ses_5");
  enterAssignment(p);
  const std::filesystem::path file = std::filesystem::path(p.settings().directory()) / "kareler.ini";
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);  // no write can replace it
  ::testing::internal::CaptureStderr();
  p.run("tap " + square(5) + "\n");
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(p.globals().aktifet5, 12) << "the square keeps the slot's saved rhythm, not voice 85";
  // Runs past the 15-frame timer to show that a failed store neither holds the mode open nor
  // changes the slot later on.
  p.frames(20);
  EXPECT_EQ(p.globals().aktifet5, 12);
  EXPECT_EQ(p.world().count(square(5)), 0) << "the mode has ended all the same";
}

TEST(Assignment, SquaresShowTheCodeAndTheNumberLabelOfTheirSlot) {
  struct Case {
    int k;
    double value;
    std::vector<std::string> texts;
    const char* picture;
  };
  // An empty slot shows its own number and N0:00. Rhythm 11 shows N0:11, and voices count from 80,
  // so 81 gives N0:01 and 111 gives N0:31. Kit hit 131 and rhythm 181 have a code but no number,
  // and 170 has neither, though its picture is still the yellow one.
  for (const Case& c :
       {Case{3, 0, {"3", "N0:00"}, "kare_sayi_arka"}, Case{1, 11, {"VA1", "N0:11"}, "kare_sayi_arka_acik"},
        Case{5, 81, {"KVL", "N0:01"}, "kare_sayi_arka_acik_pembe"},
        Case{9, 131, {"D1"}, "kare_sayi_arka_acik_sari"}, Case{2, 181, {"ARA"}, "kare_sayi_arka_acik"},
        Case{4, 111, {"AR2", "N0:31"}, "kare_sayi_arka_acik_pembe"},
        Case{8, 170, {}, "kare_sayi_arka_acik_sari"}}) {
    PanelWorld p;
    // Written after the world is built but before its first frame, so the value shown must have
    // come from the file.
    p.settings().writeReal("kareler.ini", "Score", "Score" + std::to_string(c.k), c.value);
    p.frames(1);
    openVoices(p);
    release(p, "b_ses_5");
    enterAssignment(p);
    core::Instance* s = p.world().first(square(c.k));
    EXPECT_EQ(textsNear(p, s->x), c.texts) << c.value;
    EXPECT_EQ(p.pictureOf(*s), c.picture) << c.value;
  }
}

TEST(Assignment, StoredFavouritesShowOnThePadsOnceTheListCloses) {
  PanelWorld p;
  // Lets the pads finish their intro first; until then they show neither class picture nor label,
  // whatever the slot holds.
  p.frames(100);
  openVoices(p);
  release(p, "b_ses_1");
  enterAssignment(p);
  p.run("tap " + square(9) + "\n");
  p.frames(16);
  p.closeList();
  p.frames(1);
  EXPECT_EQ(p.pictureOf(*p.world().first("dpad9")), "pembe_ses9");
  bool label = false;
  // The font is part of the match because the squares write the same code "KVL" for voice 81; only
  // a text in "pad_font" counts as the pad's.
  for (const auto& c : p.world().drawList().overlay())
    if (const auto* t = std::get_if<gfx::TextCommand>(&c); t && t->text == "KVL" && t->font == "pad_font")
      label = true;
  EXPECT_TRUE(label);
}

}  // namespace
}  // namespace velmo::testing

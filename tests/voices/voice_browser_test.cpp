// The voice browser over the keyboard screen: the grid and its covers, the voice and kit-hit buttons,
// and the ad-unlock prompts of the four voice groups.

#include "voices/voice_browser.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <variant>

#include "support/panel_world.hpp"
#include "voices/kit_table.hpp"
#include "voices/voice_table.hpp"

namespace velmo::testing {
namespace {

constexpr const char* kCovers[] = {"b_ses_23_reklam", "b_ses_49_reklam", "b_ses_20_reklam", "b_ses_3_reklam"};

void openBrowser(PanelWorld& p) {
  p.run("tap o_ses_acma_dugme\n");
}

void unlockAll(PanelWorld& p) {
  for (int n = 1; n <= 4; ++n)
    p.settings().writeReal("rek_" + std::to_string(n) + ".ini", "Score", "Score2", 1);
}

// Releases an entry where it stands now (the list may stand scrolled).
void release(PanelWorld& p, const std::string& kind) {
  core::Instance* i = p.world().first(kind);
  ASSERT_TRUE(i) << kind;
  p.run("touch 3 down " + std::to_string(i->x + 60) + " " + std::to_string(i->y) +
        "\nframes 1\ntouch 3 up\nframes 1\n");
}

int countLines(const PanelWorld& p, const std::string& part) {
  return static_cast<int>(std::count_if(p.log().begin(), p.log().end(), [&](const std::string& l) {
    return l.find(part) != std::string::npos;
  }));
}

TEST(VoiceBrowser, LaysTheTenBySixGridAndFreezesTheKeyboardScreen) {
  PanelWorld p;
  p.frames(1);
  double voice = p.globals().nota;
  openBrowser(p);
  EXPECT_EQ(p.globals().nota, voice);
  EXPECT_FALSE(p.world().exists("o_ses_acma_dugme"));  // deactivated with the set
  EXPECT_FALSE(p.world().exists("cal"));
  for (int r = 0; r < voices::kGridRows; ++r)
    for (int c = 0; c < voices::kGridColumns; ++c) {
      int n = voices::voiceGrid()[r][c];
      std::string kind = n == 0 ? "b_ses_bos" : "b_ses_" + std::to_string(n);
      ASSERT_EQ(p.world().count(kind), 1) << kind;
      core::Instance* i = p.world().first(kind);
      EXPECT_EQ(i->x, 26 + 125 * c) << kind;
      EXPECT_EQ(i->y, 100 + 57 * r) << kind;
    }
  for (int n : {51, 60, 69, 72, 74, 81}) EXPECT_EQ(p.world().count("b_ses_" + std::to_string(n)), 0) << n;
  // Buttons 1..36 widen in over ten steps; 37..50 stand at full width at once.
  EXPECT_DOUBLE_EQ(p.world().first("b_ses_36")->xscale, 0.1);
  EXPECT_EQ(p.world().first("b_ses_37")->xscale, 1);
  p.frames(10);
  EXPECT_EQ(p.world().first("b_ses_1")->xscale, 1);
}

struct ReleaseCase {
  int number;
  double voice;
};

TEST(VoiceButtons, AReleaseWritesTheRowsVoiceAndFavouriteIdAndTheNextKeyPlaysIt) {
  for (ReleaseCase c : {ReleaseCase{3, 42}, {42, 3}, {13, 22}, {22, 13}, {5, 5}, {49, 49}}) {
    PanelWorld p;
    unlockAll(p);
    p.frames(1);
    openBrowser(p);
    p.frames(12);
    release(p, "b_ses_" + std::to_string(c.number));
    EXPECT_EQ(p.globals().nota, c.voice) << c.number;
    EXPECT_EQ(p.globals().ritimsayi, c.number + 80) << c.number;
    EXPECT_EQ(p.world().count("b_ses_secildi"), 1);
    EXPECT_EQ(p.world().count("o_favor"), 1);
    const auto& row = voices::voiceTable()[static_cast<std::size_t>(c.number - 1)];
    EXPECT_EQ(p.pictureOf(*p.world().first("o_ekran_ses")), row.picture);
    p.closeList();
    EXPECT_EQ(p.globals().nota, c.voice);
    p.run("touch 1 down 95 460\nframes 1\ntouch 1 up\nframes 1\n");
    // The do of the new voice, whatever it is (the bank switch's click at the screen's start aside).
    EXPECT_EQ(countLines(p, " play ") - countLines(p, " play dugme_ses "), 1) << c.number;
  }
}

TEST(VoiceButtons, TheNineteenthReadsArabesque) {
  EXPECT_STREQ(voices::voiceTable()[18].style, "Arabesk / Arabesque");
}

TEST(VoiceBrowser, AFirstRunCoversTheFourGroupsAndTheirEntriesStayInert) {
  PanelWorld p;
  p.frames(1);
  openBrowser(p);
  for (const char* cover : kCovers) EXPECT_EQ(p.world().count(cover), 1) << cover;
  p.frames(12);
  double voice = p.globals().nota;
  for (int n : {3, 17, 20, 23, 26, 29, 40, 43, 49}) {
    release(p, "b_ses_" + std::to_string(n));
    EXPECT_EQ(p.globals().nota, voice) << n;
    EXPECT_EQ(p.globals().ritimsayi, 0) << n;
    EXPECT_EQ(p.world().count("b_ses_secildi"), 0) << n;
    EXPECT_EQ(p.world().count("o_favor"), 0) << n;
  }
  // Only the faces of the unlocked entries are drawn: 41 voices, 9 kit hits and the EMPTY tile.
  p.frames(1);
  int numbers = 0;
  for (const auto& c : p.world().drawList().overlay())
    if (const auto* t = std::get_if<gfx::TextCommand>(&c); t && t->text.rfind("NO:", 0) == 0) ++numbers;
  EXPECT_EQ(numbers, 51);
  // Closing and opening again lays exactly one cover per locked group.
  p.closeList();
  openBrowser(p);
  for (const char* cover : kCovers) EXPECT_EQ(p.world().count(cover), 1) << cover;
}

TEST(KitHits, AReleaseTwicePlaysTwoOverlappingCopiesUnderTheNotesAndLeavesTheVoice) {
  PanelWorld p;
  p.frames(1);
  audio::SoundHandle lastNote = p.world().sound().play("kavak_do", 1, false);
  p.globals().yanki = lastNote;
  openBrowser(p);
  p.frames(12);
  double voice = p.globals().nota;
  release(p, "b_ses_83");
  release(p, "b_ses_83");
  EXPECT_EQ(countLines(p, "play heyheyhey prio=0 loop=0"), 2);
  EXPECT_EQ(countLines(p, "stop"), 0);
  EXPECT_EQ(p.globals().nota, voice);
  EXPECT_EQ(p.globals().yanki, lastNote);
  EXPECT_EQ(p.globals().ritimsayi, 163);
  EXPECT_EQ(p.world().count("b_ses_secildi"), 1);
}

TEST(KitHits, EveryHitIsACataloguedSound) {
  // The hits are baked with the keyboard's and the pads' sounds: the app names each once.
  for (const auto& row : voices::kitTable())
    EXPECT_TRUE(std::filesystem::exists(std::string(VELMO_BAKED_DIR) + "/sounds/" + row.sound + ".wav"))
        << row.sound;
}

TEST(VoiceButtons, StarsFollowTheSavedSlotsOnTheFirstFrame) {
  PanelWorld p;
  unlockAll(p);
  p.settings().writeReal("kareler.ini", "Score", "Score4", 85);
  p.settings().writeReal("kareler.ini", "Score", "Score9", 85);
  p.settings().writeReal("kareler.ini", "Score", "Score2", 153);
  p.frames(1);
  p.globals().sabitle = 1;
  openBrowser(p);
  EXPECT_EQ(p.globals().sabitle, 0);
  EXPECT_EQ(p.globals().aktifet4, 85);
  int stars = 0;
  gfx::PictureId star = p.world().pictures().find("favori_icon");
  for (const auto& c : p.world().drawList().overlay())
    if (const auto* s = std::get_if<gfx::SpriteCommand>(&c); s && s->picture == star) ++stars;
  EXPECT_EQ(stars, 2);  // NO:05 once though in two slots, and "ZIL"
}

}  // namespace
}  // namespace velmo::testing

// The rhythm list over the keyboard screen: the catalogue and its grid, the opening with its covers,
// an entry's release, and the two kinds of lock.

#include "rhythm/list/rhythm_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <variant>

#include "app/points.hpp"
#include "app/rhythm_packs.hpp"
#include "rhythm/list/catalogue.hpp"
#include "support/panel_world.hpp"

namespace velmo::testing {
namespace {

using rhythm::list::rhythmCatalogue;
using rhythm::list::rhythmGroups;

// Taps the button that opens the list. That button is gone while the list stands, so a second call
// in one test needs p.closeList() first.
void openList(PanelWorld& p) {
  p.run("tap o_ritim_acma_dugme\n");
}

// Writes the saved unlock mark for groups 5 to 11, one file each. The covers are made during the
// opening, so the tests call this before openList.
void unlockAllGroups(PanelWorld& p) {
  for (int n = 5; n <= 11; ++n)
    p.settings().writeReal("rek_" + std::to_string(n) + ".ini", "Score", "Score2", 1);
}

std::string entryKind(int number) {
  return "b_ritim_" + std::to_string(number);
}

// Releases the entry where it stands now, a little inside its left edge.
void release(PanelWorld& p, int number) {
  // The entry is looked up at each call and its current x and y go into the touch script, so the
  // touch lands right even if the entry has moved. Whatever lies over that point takes the touch,
  // a cover included.
  core::Instance* i = p.world().first(entryKind(number));
  // A failed ASSERT in a helper returns from the helper alone; the calling test carries on with
  // its own checks.
  ASSERT_TRUE(i) << number;
  // The frame between down and up lets the press be seen on its own, and the last frame lets the
  // release take effect before the caller looks at the world.
  p.run("touch 3 down " + std::to_string(i->x + 60) + " " + std::to_string(i->y) +
        "\nframes 1\ntouch 3 up\nframes 1\n");
}

// The index of the first log line at or after `from` that holds `part`, or -1.
long lineWith(const PanelWorld& p, const std::string& part, std::size_t from = 0) {
  // Passing the log size taken before an action limits the search to what that action logged. With
  // nothing logged since, the loop does not run and the answer is -1.
  for (std::size_t k = from; k < p.log().size(); ++k)
    if (p.log()[k].find(part) != std::string::npos) return static_cast<long>(k);
  return -1;
}

// Counts the overlay texts equal to the tag as a whole, not those containing it. It reads the
// current draw list, so run a frame after a change before counting.
int overlayTags(PanelWorld& p, const std::string& tag) {
  int n = 0;
  for (const auto& c : p.world().drawList().overlay())
    if (const auto* t = std::get_if<gfx::TextCommand>(&c); t && t->text == tag) ++n;
  return n;
}

TEST(RhythmCatalogue, NinetyEightRowsEachWithItsOwnRegisteredPlayerAndId) {
  PanelWorld p;
  std::set<std::string> players;
  std::set<int> ids;
  int number = 0;
  for (const auto& row : rhythmCatalogue()) {
    // The counter goes up inside the check, so the rows must come in order as 1, 2, 3 with no gap.
    EXPECT_EQ(row.number, ++number);
    players.insert(row.player);
    // Numbers up to 80 are their own favourite id, and from 81 on the id is the number plus 100:
    // NO 81 gives 181 and NO 98 gives 198.
    ids.insert(rhythm::list::favouriteIdOf(row.number));
    EXPECT_NE(p.world().kinds().find(row.player), core::kNoKind) << row.player;
    // Pack 0 means the row needs no pack; just the chord rows from 81 on name one.
    EXPECT_EQ(row.pack != 0, row.number >= 81) << row.number;
  }
  // A set drops repeats, so 98 players left over from 98 rows means that no two rows share one.
  EXPECT_EQ(players.size(), 98u);
  EXPECT_EQ(ids.size(), 98u);
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*ids.rbegin(), 198);
  // 81 and 180 are the two ends of the gap between the plain ids and the chord ids.
  EXPECT_EQ(ids.count(81), 0u);
  EXPECT_EQ(ids.count(180), 0u);
}

TEST(RhythmCatalogue, EveryGroupLiesInItsCoversColumnUnderTheCover) {
  PanelWorld p;
  for (const auto& group : rhythmGroups()) {
    int members = 0;
    for (const auto& row : rhythmCatalogue()) {
      if (row.group != group.number) continue;
      ++members;
      auto at = rhythm::list::gridPoint(row.number);
      EXPECT_EQ(at.x, group.coverX) << row.number;
      // Rows are 57 apart, so a group may reach one row above and one row below its cover's own
      // row.
      EXPECT_LE(std::abs(at.y - group.coverY), 57) << row.number;
    }
    // Group 10 is the one short group, with two members.
    EXPECT_EQ(members, group.number == 10 ? 2 : 3) << group.number;
  }
}

TEST(RhythmList, OpensTheGridCoversFirstAndFreezesTheKeyboardScreen) {
  PanelWorld p;
  p.frames(1);
  openList(p);
  EXPECT_FALSE(p.world().exists("o_ritim_acma_dugme"));
  EXPECT_FALSE(p.world().exists("cal"));
  // Every cover stands before the first entry: a first run has all seven.
  for (const auto& group : rhythmGroups()) {
    ASSERT_EQ(p.world().count(group.cover), 1) << group.cover;
    core::Instance* cover = p.world().first(group.cover);
    EXPECT_EQ(cover->x, group.coverX);
    EXPECT_EQ(cover->y, group.coverY);
    // Ids rise in creation order, so a lower id shows that the cover was made before the entry.
    EXPECT_LT(cover->id(), p.world().first("b_ritim_1")->id()) << group.cover;
  }
  struct Cell {
    int number;
    double x, y;
  };
  // Columns step by 125 from x 26 and rows by 57 from y 100. NO 36 is in column 5, row 5, counting
  // from zero: 26 + 625 = 651 and 100 + 285 = 385. The chord columns start at 1786, ten to the
  // right of where that step would put them. Numbers do not simply run down the columns: NO 80
  // stands at 1151, left of NO 79 at 1651.
  for (Cell c : {Cell{1, 26, 100},
                 {36, 651, 385},
                 {37, 776, 100},
                 {46, 1026, 214},
                 {40, 776, 271},
                 {54, 1026, 385},
                 {55, 1151, 100},
                 {79, 1651, 328},
                 {80, 1151, 385},
                 {81, 1786, 100},
                 {83, 2036, 100},
                 {98, 2036, 385}}) {
    ASSERT_EQ(p.world().count(entryKind(c.number)), 1) << c.number;
    EXPECT_EQ(p.world().first(entryKind(c.number))->x, c.x) << c.number;
    EXPECT_EQ(p.world().first(entryKind(c.number))->y, c.y) << c.number;
  }
  // Entries and empty cells go into one set of positions, so two on the same spot would lower the
  // total: 98 entries and 4 b_ses_bos make 102.
  std::set<std::pair<double, double>> cells;
  for (int n = 1; n <= 98; ++n) {
    core::Instance* e = p.world().first(entryKind(n));
    cells.insert({e->x, e->y});
  }
  for (core::Instance* e : p.world().all("b_ses_bos")) cells.insert({e->x, e->y});
  EXPECT_EQ(cells.size(), 102u);  // 17 x 6, no cell twice
  EXPECT_EQ(p.world().count("b_ses_bos"), 4);
  EXPECT_EQ(p.world().first("kilit_tr_o")->x, 2170);
  EXPECT_EQ(p.world().first("o_b_ritimler")->x, 118);
  // NO 8 grows in first, by 0.2; NO 38 stands at full width at once.
  EXPECT_DOUBLE_EQ(p.world().first(entryKind(8))->xscale, 0.2);
  EXPECT_EQ(p.world().first(entryKind(38))->xscale, 1);
  // Long enough for the entries that widen in to reach full width.
  p.frames(25);
  EXPECT_EQ(p.world().first(entryKind(40))->xscale, 1);
  EXPECT_DOUBLE_EQ(p.world().first("o_b_ritimler")->yscale, 0.8);
  // Closing and opening again: still one cover per locked group.
  p.closeList();
  EXPECT_EQ(p.world().count(entryKind(1)), 0);
  EXPECT_EQ(p.world().count("kilit_tr_o"), 0);
  openList(p);
  for (const auto& group : rhythmGroups()) EXPECT_EQ(p.world().count(group.cover), 1) << group.cover;
}

TEST(RhythmList, NoCoverOnceEveryGroupIsUnlocked) {
  PanelWorld p;
  unlockAllGroups(p);
  p.frames(1);
  openList(p);
  for (const auto& group : rhythmGroups()) EXPECT_EQ(p.world().count(group.cover), 0) << group.cover;
  p.frames(1);
  // An open group's entry shows its label; under a lock it would be missing. The four NO:00 labels
  // match the four b_ses_bos cells.
  EXPECT_EQ(overlayTags(p, "NO:70"), 1);
  EXPECT_EQ(overlayTags(p, "NO:00"), 4);
}

TEST(RhythmList, PlatesFollowTheLanguageAndTheBlinkMarkerAsksTheBluePadMarkerToGo) {
  PanelWorld p;
  p.frames(1);
  // The language is set before the opening, so the plates are made with it already in place.
  p.globals().dil = 2;
  openList(p);
  p.frames(1);
  EXPECT_EQ(p.pictureOf(*p.world().first("o_b_ritimler")), "b_ekran_ritimler_ar");
  EXPECT_EQ(p.pictureOf(*p.world().first("kilit_tr_o")), "kilit_ing");
  // Cleared first, so the 1 found below can come from nothing but the marker's frame.
  p.globals().dpadsil_mavi = 0;
  p.world().create("o_tamam_sutu", 742, 37);
  p.frames(1);
  EXPECT_EQ(p.globals().dpadsil_mavi, 1);
}

// One entry, the player kind its release must create, and the id it must leave in ritimsayi.
struct StartCase {
  int number;
  const char* player;
  double favouriteId;
};

TEST(RhythmEntries, AReleaseFramesStopsAllStartsThePlayerBelowOffersAndWritesTheId) {
  for (StartCase c : {StartCase{81, "aa_8h_4", 181},
                      {71, "aa_2h", 71},
                      {72, "aa_1h", 72},
                      {1, "aa_1", 1},
                      {79, "aa_8h_2", 79},
                      {98, "aa_8h_21", 198}}) {
    PanelWorld p;
    unlockAllGroups(p);
    // Each pack names its owned flag as a pointer to a member of the globals. Without these flags
    // NO 81 and NO 98 would show a padlock instead of starting.
    for (const auto& pack : app::kRhythmPacks) p.globals().*pack.owned = 1;
    p.frames(1);
    openList(p);
    // Entries that widen in need to have finished before the touch at x + 60.
    p.frames(30);
    std::size_t from = p.log().size();
    release(p, c.number);
    core::Instance* entry = p.world().first(entryKind(c.number));
    ASSERT_EQ(p.world().count(c.player), 1) << c.number;
    // The player is made 1000 below its entry: NO 81 at y 100 puts aa_8h_4 at y 1100.
    EXPECT_EQ(p.world().first(c.player)->y, entry->y + 1000) << c.number;
    long stop = lineWith(p, "stopall", from), loop = lineWith(p, "loop=1", from);
    EXPECT_GE(stop, 0) << c.number;
    // Order matters here: a stop logged after the loop's start would silence the rhythm just
    // begun.
    EXPECT_GT(loop, stop) << c.number;
    EXPECT_EQ(p.globals().kapkap, 1);
    EXPECT_EQ(p.globals().ritimsayi, c.favouriteId) << c.number;
    ASSERT_EQ(p.world().count("b_ses_secildi"), 1);
    EXPECT_EQ(p.world().first("b_ses_secildi")->x, entry->x);
    EXPECT_EQ(p.world().count("o_favor"), 1);
    // The list closes; the rhythm plays on.
    p.closeList();
    EXPECT_EQ(p.world().count(c.player), 1);
    EXPECT_EQ(p.globals().kapkap, 1);
  }
}

TEST(RhythmEntries, TheHalayAndArabicEntriesStartTheirOwnLoops) {
  PanelWorld p;
  unlockAllGroups(p);
  p.frames(1);
  openList(p);
  std::size_t from = p.log().size();
  release(p, 71);
  EXPECT_GE(lineWith(p, "play davul_halayi", from), 0);
  // The mark moves forward, so the second search cannot match anything from the first release.
  from = p.log().size();
  release(p, 72);
  EXPECT_GE(lineWith(p, "play arabic44", from), 0);
}

TEST(RhythmEntries, InAssignmentModeNoNewOfferButTheIdIsTheLastReleased) {
  PanelWorld p;
  p.frames(1);
  openList(p);
  p.frames(12);
  release(p, 5);
  EXPECT_EQ(p.world().count("o_favor"), 1);
  p.globals().sabitle = 1;
  core::Instance* offer = p.world().first("o_favor");
  release(p, 52);
  // Comparing pointers shows that the first offer is still standing; a count of one would also
  // pass if it had been replaced.
  EXPECT_EQ(p.world().first("o_favor"), offer);
  EXPECT_EQ(p.globals().ritimsayi, 52);
}

TEST(RhythmEntries, StarsFollowTheSavedSlotsOncePerSlot) {
  PanelWorld p;
  // The slots hold favourite ids, not entry numbers, so 190 stands for NO 90. Two slots with the
  // same id give two stars on one entry.
  p.settings().writeReal("kareler.ini", "Score", "Score4", 12);
  p.settings().writeReal("kareler.ini", "Score", "Score9", 12);
  p.settings().writeReal("kareler.ini", "Score", "Score2", 190);
  p.frames(1);
  // Set by hand so that the check after the opening proves that opening the list leaves assignment
  // mode.
  p.globals().sabitle = 1;
  openList(p);
  EXPECT_EQ(p.globals().sabitle, 0);
  p.frames(1);
  int stars = 0;
  gfx::PictureId star = p.world().pictures().find("favori_icon");
  for (const auto& c : p.world().drawList().overlay())
    if (const auto* s = std::get_if<gfx::SpriteCommand>(&c); s && s->picture == star) ++stars;
  EXPECT_EQ(stars, 3);  // NO 12 twice, NO 90 once
  // Numbers below ten are padded to two digits.
  EXPECT_EQ(overlayTags(p, "NO:09"), 1);
}

TEST(LockedEntries, ALockedEntryIsInertAndUnlabelledUntilItsPromptShowsAVideo) {
  PanelWorld p;
  p.run("ad rewarded ready\nframes 1\n");
  openList(p);
  p.frames(12);
  // An open entry is released first to give known values: id 1 and the marker at x 26. The locked
  // releases must leave both as they are.
  release(p, 1);
  std::size_t from = p.log().size();
  for (int n : {65, 70, 75}) release(p, n);
  EXPECT_EQ(lineWith(p, "stopall", from), -1);
  EXPECT_EQ(p.globals().ritimsayi, 1);
  EXPECT_EQ(p.world().first("b_ses_secildi")->x, 26);
  EXPECT_EQ(p.world().count("b_reklam7_secildi"), 1);
  EXPECT_EQ(p.world().first("b_reklam7_secildi")->x, 1151);
  EXPECT_EQ(overlayTags(p, "NO:70"), 0);
  // The press on the prompt unlocks the group; the same touch's release starts nothing under it.
  p.run("tap b_reklam7_secildi\n");
  EXPECT_EQ(p.globals().reklam_7, 1);
  EXPECT_EQ(p.world().count("b_ritim_70_reklam"), 0);
  EXPECT_EQ(p.world().count("aa_10g"), 0);
  EXPECT_EQ(p.globals().ritimsayi, 1);
  // From the next touch on, the group plays while the list stays open.
  p.frames(1);
  EXPECT_EQ(overlayTags(p, "NO:70"), 1);
  // The same release that did nothing under the lock now starts the group's player.
  release(p, 70);
  EXPECT_EQ(p.world().count("aa_10g"), 1);
  EXPECT_EQ(p.globals().ritimsayi, 70);
}

TEST(LockedEntries, TwoReleasesOnACoverLeaveOnePromptAndTheTwoPopInCoversWiden) {
  PanelWorld p;
  p.frames(1);
  openList(p);
  // One frame in: the two covers that widen stand at 0.1, their entries NO 40, 47, 49 at 0.05.
  EXPECT_DOUBLE_EQ(p.world().first("b_ritim_40_reklam")->xscale, 0.1);
  EXPECT_DOUBLE_EQ(p.world().first("b_ritim_23_reklam")->xscale, 0.1);
  EXPECT_DOUBLE_EQ(p.world().first(entryKind(40))->xscale, 0.05);
  for (const char* cover : {"b_ritim_41_reklam", "b_ritim_70_reklam", "b_ritim_73_reklam"})
    EXPECT_EQ(p.world().first(cover)->xscale, 1) << cover;
  p.run("tap b_ritim_41_reklam\ntap b_ritim_41_reklam\n");
  EXPECT_EQ(p.world().count("b_reklam6_secildi"), 1);
  // By now the cover is at full width while its entry NO 40 is still widening, so the slower entry
  // stays behind it.
  p.frames(6);
  EXPECT_EQ(p.world().first("b_ritim_40_reklam")->xscale, 1);
  EXPECT_LT(p.world().first(entryKind(40))->xscale, 1);
}

TEST(LockedEntries, AVideoWhoseFileWriteWasLostKeepsTheGroupOpenAndTheNextOpeningSavesIt) {
  PanelWorld p;
  p.run("ad rewarded ready\nframes 1\n");
  // A directory under the file's name makes the write fail, while the rest of the settings keep
  // working.
  std::filesystem::create_directory(p.settings().directory() + "/rek_11.ini");
  openList(p);
  p.run("tap b_ritim_23_reklam\nframes 6\ntap b_reklam11_secildi\n");
  // The flag in memory is set even though nothing reached the disk.
  EXPECT_EQ(p.globals().reklam_11, 1);
  p.closeList();
  // With the directory gone the file can be written, and the second opening must do it from the
  // flag in memory.
  std::filesystem::remove(p.settings().directory() + "/rek_11.ini");
  openList(p);
  EXPECT_EQ(p.world().count("b_ritim_23_reklam"), 0);
  EXPECT_EQ(p.settings().readReal("rek_11.ini", "Score", "Score2"), 1);
}

TEST(PackLocks, AChordEntryShowsThePadlockForFiftyFramesFromEachReleaseUntilItsPackIsOwned) {
  PanelWorld p;
  p.frames(1);
  openList(p);
  p.frames(1);
  core::Instance* entry = p.world().first(entryKind(81));
  EXPECT_EQ(p.pictureOf(*entry), "b_arka_kutu_sari_kapali");
  EXPECT_EQ(overlayTags(p, "NO:81"), 1);  // labels show while locked
  std::size_t from = p.log().size();
  release(p, 81);
  EXPECT_EQ(p.pictureOf(*entry), "b_arka_kutu_sari_kapali_kilit");
  EXPECT_EQ(lineWith(p, "stopall", from), -1);
  EXPECT_EQ(p.globals().ritimsayi, 0);
  // The second release must start the count again. Counted from the first one, 28 + 2 + 40 frames
  // is 70, past the fifty, yet the padlock still shows; ten more frames end the second count.
  p.frames(28);
  release(p, 81);
  p.frames(40);
  EXPECT_EQ(p.pictureOf(*entry), "b_arka_kutu_sari_kapali_kilit");
  p.frames(10);
  EXPECT_EQ(p.pictureOf(*entry), "b_arka_kutu_sari_kapali");
  // Pack 7 owned: NO 87 shows the owned plate and starts its chord rhythm.
  p.globals().satinal_donustur_ritim_4 = 1;
  p.frames(1);
  EXPECT_EQ(p.pictureOf(*p.world().first(entryKind(87))), "b_arka_kutu_sari");
  release(p, 87);
  EXPECT_EQ(p.world().count("aa_8h_10"), 1);
  EXPECT_EQ(p.globals().ritimsayi, 187);
}

// A file that cannot be opened gives an empty string, so a search in it fails the test instead of
// passing.
std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(PackLocks, TheReaderTakesAnyPositiveValueAsOwnedByThePacksOwnKeys) {
  PanelWorld p;
  for (const char* key : {"score21", "score8", "score5", "score38"})
    p.settings().writeReal("vmoney.ini", "score", key, 1);
  p.settings().writeReal("vmoney.ini", "score", "score6", 2);
  // A negative value does not count as owned, whereas the 2 above does.
  p.settings().writeReal("vmoney.ini", "score", "score22", -1);
  p.settings().writeReal("vmoney.ini", "score", "score101", 1);
  app::loadPoints(p.context(), p.settings());
  std::set<int> owned;
  for (int n = 1; n <= 18; ++n)
    if (app::packOwned(p.globals(), n)) owned.insert(n);
  // The whole set is compared, so a key read for the wrong pack fails as surely as one that is
  // missed.
  EXPECT_EQ(owned, (std::set<int>{1, 7, 12, 15, 18}));
  EXPECT_EQ(p.globals().v_arabesk_set, 1);
}

TEST(PackLocks, ACorruptedPackKeyReadsLockedIsNamedOnceAndIsNeverRewritten) {
  PanelWorld p;
  std::filesystem::path file = std::filesystem::path(p.settings().directory()) / "vmoney.ini";
  std::ofstream(file) << "[score]\nscore21=ow*ned\nscore2=100\n";
  ::testing::internal::CaptureStderr();
  app::loadPoints(p.context(), p.settings());
  // Loaded twice on purpose: the single newline counted below covers both loads, so the warning
  // must not repeat.
  app::loadPoints(p.context(), p.settings());
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("vmoney.ini"), std::string::npos);
  EXPECT_FALSE(app::packOwned(p.globals(), 1));
  p.frames(1);
  openList(p);
  release(p, 81);
  release(p, 82);
  p.closeList();
  // The unreadable text must survive loading, opening, two releases on locked entries and closing.
  EXPECT_NE(fileText(file).find("score21=ow*ned"), std::string::npos)
      << "a pack key is written only by a purchase";
}

}  // namespace
}  // namespace velmo::testing

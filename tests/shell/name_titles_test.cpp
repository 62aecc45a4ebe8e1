// The nickname titles in a world of the app's kinds: the title table's pictures, the name-change
// screen's OK keeping the saved title unless a new one was pressed, saved ids that name no title, the
// hint, Z, the question's effect on the title buttons, the mission-complete decoration and the sparkles.
#include <gtest/gtest.h>

#include <string>

#include "shell/title_table.hpp"
#include "support/shell_world.hpp"

namespace velmo::testing {
namespace {

using Files = std::vector<ShellWorld::File>;

ShellWorld::File saved(double id) {
  return {"isims.ini", "kayit", "kayit1", id};
}

double savedId(ShellWorld& w) {
  return w.world().services().settings->readReal("isims.ini", "kayit", "kayit1");
}

TEST(TitleTable, PlatePicturesByIdAndLanguage) {
  struct Case {
    double id, dil;
    bool keyboard;
    const char* picture;  // nullptr: no row matches
  };
  const Case cases[] = {
      {0, 0, false, "A"},          {0, 1, false, "Az"},
      {0, 2, false, "Az"},         {16, 0, false, "R"},
      {20, 1, false, "Vz"},        {21, 1, false, "W"},
      {24, 2, false, "Z"},         {25, 1, false, "tr_tr"},
      {28, 0, false, "hindistam"}, {31, 1, false, "en_hizli_ing"},
      {34, 0, false, "son_tr"},    {34, 1, true, "gorev_tamam_ing"},
      {35, 0, false, nullptr},     {-1, 0, false, nullptr},
      {3.5, 0, false, nullptr},
  };
  for (const Case& c : cases) {
    auto got = shell::platePicture(c.id, c.dil, c.keyboard);
    if (c.picture)
      EXPECT_EQ(got.value_or("(none)"), c.picture) << c.id << " dil " << c.dil;
    else
      EXPECT_FALSE(got) << c.id;
  }
}

TEST(NameChange, AnOkBeforeAnyTitleKeepsTheSavedTitleAndAChosenOneReplacesIt) {
  {
    ShellWorld w("isimlik_geriye", {}, {saved(13)});
    EXPECT_EQ(w.globals().isim, 0);  // the preview starts every screen on title 0
    w.run("frames 2\ntap tmm_o\n");
    EXPECT_EQ(savedId(w), 13);
    EXPECT_EQ(w.world().services().settings->readReal("isims2.ini", "kayitx", "kayitxx"), 1);
    EXPECT_EQ(w.world().screen(), "ilk_sahne");
  }
  {
    ShellWorld w("isimlik_geriye", {}, {saved(13)});
    w.run("frames 2\ntap aa\ntap tmm_o\n");  // A, title 0, chosen on purpose
    EXPECT_EQ(savedId(w), 0);
  }
  {
    // The first-run screen saves what `isim` holds, chosen or not.
    ShellWorld w("isimlik", {}, {saved(13)});
    w.run("frames 2\ntap tmm_o\n");
    EXPECT_EQ(savedId(w), 0);
  }
}

TEST(NameChange, ASavedIdThatNamesNoTitleReadsAsTitleZero) {
  for (double bad : {35.0, 400.0, -3.0, 2.5}) {
    ShellWorld w("isimlik_geriye", {}, {saved(bad)});
    w.run("frames 2\ntap tmm_o\n");
    EXPECT_EQ(savedId(w), 0) << bad;
    // The logo splash reads the file too, and the keyboard plate then shows title 0.
    ShellWorld splash("ilk_sahne", {}, {saved(bad)});
    EXPECT_EQ(splash.globals().isim, 0) << bad;
  }
}

TEST(NameScreen, ZSetsItsIdSilentlyAndLeavesTheHintWhileOtherTitlesFadeIt) {
  ShellWorld w("isimlik");
  w.run("frames 2\ntap zz\nframes 30\n");
  EXPECT_EQ(w.globals().isim, 24);
  EXPECT_TRUE(w.logged("play").empty());
  EXPECT_EQ(w.first("o_isim_yok")->alpha, 1);
  w.run("tap ff\nframes 20\n");
  EXPECT_EQ(w.globals().isim, 5);
  EXPECT_LE(w.first("o_isim_yok")->alpha, 0);
  EXPECT_EQ(w.pictureOf(*w.first("ad11")), "F");
}

TEST(NameScreen, WhileTheQuestionIsOpenTitlesStillChooseAndOkIsHidden) {
  ShellWorld w("isimlik");
  w.run("frames 2\ntap o_azerbaycan\ntap bbc\nframes 1\n");
  EXPECT_EQ(w.globals().isim, 1);
  EXPECT_EQ(w.globals().ulke, 6);
  EXPECT_EQ(w.world().count("tmm_o"), 0);
  EXPECT_EQ(w.first("ad11")->x, 1024);
  EXPECT_EQ(w.pictureOf(*w.first("isim_ulkeler")), "azer");
  EXPECT_TRUE(w.first("isim_ulkeler")->visible);
}

TEST(NameScreen, LanguagePicksEachButtonsPicture) {
  ShellWorld w("isimlik", {}, {{"levels.ini", "Score", "Score2", 98}});
  w.run("set global dil 2\nframes 2\n");
  EXPECT_EQ(w.pictureOf(*w.first("aa")), "Az");
  EXPECT_EQ(w.pictureOf(*w.first("o_tamam_gorev")), "gorev_tamam_ing");
  EXPECT_EQ(w.pictureOf(*w.first("zz")), "Z");
  EXPECT_EQ(w.pictureOf(*w.first("tmm_o")), "okay");
  EXPECT_EQ(w.pictureOf(*w.first("o_isim_yok")), "isim_sec_ing");
  w.run("set global dil 0\nframes 1\n");
  EXPECT_EQ(w.pictureOf(*w.first("aa")), "A");
  EXPECT_EQ(w.pictureOf(*w.first("ad11")), "A");
}

TEST(NameScreen, MissionCompleteBringsItsHeadAndNineSparklesAfterShowingFor100Frames) {
  ShellWorld w("isimlik", {}, {{"levels.ini", "Score", "Score2", 98}});
  w.frames(100);
  EXPECT_EQ(w.world().count("gorev_tmm_isilti"), 0);
  w.frames(1);
  EXPECT_EQ(w.world().count("gorev_tmm_isilti"), 9);
  EXPECT_EQ(w.world().count("o_kafa"), 1);
}

// The keyboard-screen plate decides its decorations once, at creation, from the level and the title.
TEST(KeyboardNameplate, LevelDecorationsAndTitle34) {
  struct Case {
    double level, isim;
    int sparkles, heads;
    const char* sparklePicture;
  };
  const Case cases[] = {{49, 34, 0, 0, ""},       {50, 3, 9, 0, "isilti"},  {97, 34, 9, 0, "isilti"},
                        {98, 34, 9, 1, "isilti"}, {98, 33, 9, 0, "isilti"}, {60, 27, 9, 0, "kalpler"}};
  for (const Case& c : cases) {
    ShellWorld w("test_room", [](core::ScreenRegistry& s) { s.add("plate_room"); });
    w.globals().levelt = c.level;
    w.globals().isim = c.isim;
    w.world().gotoScreen("plate_room");
    w.frames(1);
    w.world().create("org_rank_yazisi", 722, 55);
    w.frames(1);
    EXPECT_EQ(w.world().count("gorev_tmm_isilti"), c.sparkles) << c.level << " " << c.isim;
    EXPECT_EQ(w.world().count("o_kafa_org1"), c.heads) << c.level << " " << c.isim;
    if (c.sparkles) {
      EXPECT_EQ(w.pictureOf(*w.first("gorev_tmm_isilti")), c.sparklePicture);
    }
    core::Instance* plate = w.first("ad_org");
    EXPECT_EQ(plate->xscale, 0.5);
    if (c.isim == 34) {
      EXPECT_EQ(w.pictureOf(*plate), "gorev_tamam_tr");
    }
  }
}

TEST(Nameplates, TheSongRoomPlateFollowsTheLanguageAndIgnoresIdsWithoutATitle) {
  ShellWorld w("test_room", [](core::ScreenRegistry& s) { s.place("plate_room", "ad_arada", 710, 60); });
  w.globals().isim = 13;
  w.world().gotoScreen("plate_room");
  w.frames(2);
  core::Instance* plate = w.first("ad_arada");
  EXPECT_EQ(w.pictureOf(*plate), "N");
  EXPECT_EQ(plate->xscale, 0.7);
  w.run("set global dil 1\nframes 1\n");
  EXPECT_EQ(w.pictureOf(*plate), "Nz");
  w.run("set global isim 40\nframes 1\n");
  EXPECT_EQ(w.pictureOf(*plate), "Nz");  // no row for 40: the plate keeps its picture
  w.run("set global isim 34\nframes 1\n");
  EXPECT_EQ(w.pictureOf(*plate), "son_ing");
}

TEST(Nameplates, TheStartUpPlateSlidesAtThreeSpeedsAndAReleaseOpensTheOpeningScreen) {
  ShellWorld w("test_room", [](core::ScreenRegistry& s) { s.place("plate_room", "AD_1", 400, 200); });
  w.globals().isim = 7;
  w.globals().dil = 1;
  w.world().gotoScreen("plate_room");
  w.frames(1);  // the plate is made at the end of this frame
  core::Instance* plate = w.first("AD_1");
  EXPECT_EQ(w.globals().isim, 0);
  EXPECT_EQ(w.globals().dil, 0);
  double x0 = plate->x;
  w.frames(1);
  EXPECT_EQ(plate->x, x0 - 5);
  w.frames(99);  // frame 100 after creation moves at 0.5
  EXPECT_DOUBLE_EQ(plate->x, x0 - 5 * 99 - 0.5);
  w.frames(90);
  EXPECT_DOUBLE_EQ(plate->x, x0 - 5 * 99 - 0.5 * 90 - 10);
  w.run("tap 10 10\n");
  EXPECT_EQ(w.world().screen(), "acilis");
}

}  // namespace
}  // namespace velmo::testing

// The road from the keyboard screen's update button to the update news and back, the news screen's
// one-time notices, its ways out, and the links of the news and help screens.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "support/shell_world.hpp"

namespace velmo::testing {
namespace {

// Returns the log's events from index from onwards, in log order, keeping those that start with
// one of the prefixes. Callers take w.log().size() just before an action and pass it here, so what
// the world logged while being set up stays out of the comparison. An event that matches two of
// the prefixes is listed twice, so the prefixes should not overlap.
std::vector<std::string> eventsAfter(const ShellWorld& w, std::size_t from,
                                     std::initializer_list<std::string_view> prefixes) {
  std::vector<std::string> out;
  const auto& lines = w.log();
  for (std::size_t i = from; i < lines.size(); ++i) {
    // Cuts off the front of the line up to the first space at or after index 2. Starting there
    // steps over a space at index 1: "f 12 stopall" has its next space at 4 and leaves "stopall".
    const std::string event = lines[i].substr(lines[i].find(' ', 2) + 1);
    for (std::string_view p : prefixes)
      if (event.rfind(p, 0) == 0) out.push_back(event);
  }
  return out;
}

TEST(UpdateRoad, ThePressLeavesThroughTheFadeAndTheBackButtonReturnsWithoutTheShine) {
  ShellWorld w("room261");
  w.frames(1);
  ASSERT_TRUE(w.world().exists("o_parlat_ikonu_o"));
  EXPECT_EQ(w.first("powder")->depth, -60) << "lowered by 50 once, at creation";
  const std::size_t before = w.log().size();
  w.run("touch 0 down powder\nframes 1\n");
  const std::int64_t pressed = w.world().frameNumber();
  // The whole vector is compared, so the order counts as well: the banner goes, the used flag is
  // saved, then the sound stops, all within the frame of the press.
  EXPECT_EQ(
      eventsAfter(w, before, {"ad banner", "ini", "stopall"}),
      (std::vector<std::string>{"ad banner remove_banner", "ini Settings10.ini Score Score2 1", "stopall"}));
  ASSERT_NE(w.first("bolumkapanis"), nullptr);
  EXPECT_NEAR(w.first("bolumkapanis")->alpha, 0.2 + 0.03, 1e-9) << "made at 0.2, stepped in its first frame";
  EXPECT_TRUE(w.world().exists("o_gosmek")) << "the fade brings out the see-you-soon picture";
  EXPECT_FALSE(w.world().exists("o_gorusmek_uzere_acma"));

  // A second press while the timer runs makes another fade and waits five frames again.
  w.run("touch 0 up\nframes 1\ntouch 0 down powder\nframes 1\ntouch 0 up\n");
  // The first fade is still alive when the second press makes its own, so both are counted.
  EXPECT_EQ(w.world().count("bolumkapanis"), 2);
  // Taken after the second press, two frames after pressed. A timer that kept its first start
  // would enter the news screen 3 frames from here; the 5 expected below shows that the second
  // press starts the wait afresh.
  const std::int64_t again = w.world().frameNumber();
  const std::int64_t entered = w.runUntil([&] { return w.world().screen() == "yeni_guncel_odasi"; }, 20);
  EXPECT_EQ(entered - again, 5);
  EXPECT_GT(again, pressed);

  // The back button is the interstitial ad point at its creation; none is loaded, so it asks for one.
  const std::vector<std::string> ads = eventsAfter(w, before, {"ad interstitial"});
  // The range covers both presses and the entry, so one load and no show is all that the whole
  // road asks of the interstitial.
  EXPECT_EQ(ads, (std::vector<std::string>{"ad interstitial load"}));
  EXPECT_EQ(w.first("bolumacilis")->alpha, 1);
  w.frames(20);
  EXPECT_FALSE(w.world().exists("bolumacilis")) << "the fade from black is gone after 20 frames";
  w.run("tap yeni_gun_geri\nframes 1\n");
  EXPECT_EQ(w.world().screen(), "room261");
  // The first press saved the flag in Settings10.ini, so the keyboard screen is built again
  // without the shine, while the button and its badge return as before.
  EXPECT_FALSE(w.world().exists("o_parlat_ikonu_o"));
  EXPECT_TRUE(w.world().exists("powder"));
  EXPECT_TRUE(w.world().exists("powder_logo"));
}

TEST(UpdateRoad, AnUpdateButtonUsedInAnEarlierRunShinesNoMore) {
  // The last argument seeds the settings as file, section, key and value before the screen is
  // built, which stands for a press made in an earlier run.
  ShellWorld w("room261", {}, {{"Settings10.ini", "Score", "Score2", 1}});
  w.frames(1);
  EXPECT_FALSE(w.world().exists("o_parlat_ikonu_o"));
  EXPECT_EQ(w.globals().bitti, 1);
}

TEST(UpdateRoad, TheBadgeTurnsFiftyFramesRestsThreeHundredAndKeepsItsDepth) {
  ShellWorld w("room261");
  w.frames(1);
  const double depth = w.first("powder_logo")->depth;
  // Ends at frame 50, where the turning badge has become the resting one. An angle of 490 is 49
  // steps of 10; a step taken in the fiftieth frame too would give 500.
  w.frames(49);
  const core::Instance* resting = w.first("powder_logo2");
  ASSERT_NE(resting, nullptr);
  const double angle = resting->angle;
  EXPECT_EQ(angle, 490) << "the fiftieth frame's timer acts before its step";
  // Runs to frame 349, the last of the rest; the single frame after it brings the turning badge
  // back at 350, so a full cycle is 350 frames.
  w.frames(299);
  EXPECT_EQ(w.first("powder_logo2")->angle, angle);
  w.frames(1);
  ASSERT_NE(w.first("powder_logo"), nullptr);
  w.frames(700);  // two more cycles
  // Either kind may be the live one by now, so both are searched. The depth is compared with the
  // one read in frame 1, which would show a small shift made at each swap and added up over the
  // cycles.
  for (const char* kind : {"powder_logo", "powder_logo2"})
    for (const core::Instance* i : w.world().all(kind)) EXPECT_EQ(i->depth, depth);
}

// The one-time items: the file of each, and how long before it can be tapped.
struct OneTime {
  const char* kind;
  const char* file;
  int ready;  // frames before it has come in
};
constexpr OneTime kOneTimes[] = {
    {"guncel_sonuc", "guncx4b.ini", 116},
    {"o_goster_bana", "guncx4b.ini", 116},
    {"o_mer_0", "aaguncx4b.ini", 145},
    {"parlat_reklam", "guncocak.ini", 70},
};

TEST(UpdateNotices, ASavedFlagKeepsEachItemAwayFromItsFirstFrame) {
  for (const OneTime& o : kOneTimes) {
    ShellWorld w("yeni_guncel_odasi", {}, {{o.file, "Score", "Score2", 1}});
    // One frame only, because a later check would also pass for an item that shows briefly and
    // then goes.
    w.frames(1);
    EXPECT_FALSE(w.world().exists(o.kind)) << o.kind;
  }
  // The show-me button reads the flag itself: alone on a screen, without the panel, it stays away too.
  auto alone = [](core::ScreenRegistry& s) {
    s.add("show_me_alone");
    s.place("show_me_alone", "o_goster_bana", 500, 200);
  };
  ShellWorld w("show_me_alone", alone, {{"guncx4b.ini", "Score", "Score2", 1}});
  w.frames(1);
  EXPECT_FALSE(w.world().exists("o_goster_bana"));
}

TEST(UpdateNotices, TheDismissingTapSavesTheFlagAtOnce) {
  for (const OneTime& o : kOneTimes) {
    ShellWorld w("yeni_guncel_odasi");
    w.frames(o.ready);
    ASSERT_TRUE(w.world().exists(o.kind)) << o.kind;
    const std::size_t before = w.log().size();
    w.run(std::string("tap ") + o.kind + "\n");
    // The two-step notice is the one row whose first tap must save nothing; its flag belongs to
    // the tap on the second step.
    if (std::string(o.kind) == "o_mer_0") {
      EXPECT_TRUE(eventsAfter(w, before, {"ini"}).empty()) << "the first step only opens the second";
      ASSERT_TRUE(w.world().exists("o_mer_2"));
      EXPECT_EQ(w.first("o_mer_2")->x, 400);
      EXPECT_EQ(w.first("o_mer_2")->y, 310);
      w.frames(25);
      w.run("tap o_mer_2\n");
    }
    // Exactly one write is expected. For the two-step notice the range starts before its first
    // tap, so it also proves that both taps together write once.
    EXPECT_EQ(eventsAfter(w, before, {"ini"}),
              std::vector<std::string>{"ini " + std::string(o.file) + " Score Score2 1"})
        << o.kind;
  }
}

TEST(UpdateNotices, ATapOnThePanelWhileItSlidesTakesTheShowMeButtonWithIt) {
  ShellWorld w("yeni_guncel_odasi");
  w.frames(104);
  ASSERT_NE(w.first("guncel_sonuc")->hspeed(), 0) << "still sliding";
  // A press without a release: the panel reacts to the touch going down, and it does so before it
  // has come to rest.
  w.run("touch 0 down guncel_sonuc\nframes 1\n");
  EXPECT_FALSE(w.world().exists("guncel_sonuc"));
  EXPECT_FALSE(w.world().exists("o_goster_bana"));
  EXPECT_EQ(w.globals().gunc_bitti4b, 1);
}

TEST(UpdateNotices, TheSlidersComeInFromOffScreenAndStop) {
  ShellWorld w("yeni_guncel_odasi");
  // No frame has run yet, so these are the places where the objects were created. A box counts as
  // off screen when it lies wholly left of 0 or wholly right of 800, the screen's width.
  for (const char* kind : {"yeni_gun_geri", "oyla_gun_o", "guncel_sonuc", "o_goster_bana"}) {
    const core::Box::Bounds b = w.first(kind)->box().bounds();
    EXPECT_TRUE(b.right <= 0 || b.left >= 800) << kind << " " << b.left << " " << b.right;
  }
  w.frames(120);
  for (const char* kind : {"yeni_gun_geri", "oyla_gun_o", "guncel_sonuc", "o_goster_bana"}) {
    const core::Box::Bounds b = w.first(kind)->box().bounds();
    EXPECT_TRUE(b.left >= 0 && b.right <= 800) << kind << " " << b.left << " " << b.right;
    EXPECT_EQ(w.first(kind)->hspeed(), 0) << kind;
  }
}

// The two-step notice unfolds from frame 120 and holds at 1; the glowing promo brightens from frame 40
// with no hold; the warning caption from frame 30, held at 1.
TEST(UpdateNotices, TheUnfoldsAndFadesKeepTheirTimersAndSteps) {
  struct Sample {
    int frame;
    double mer, promo, caption;
  };
  // Each value grows by 0.05 a frame, and the starting frame already counts. The caption at 39 has
  // taken the ten steps 30 to 39, so 0.5; the promo at 60 has taken 21, so 1.05; the notice at 125
  // has taken six, so 0.3. The promo's 8.05 at frame 200 is 161 steps with no upper limit.
  const Sample samples[] = {
      {29, 0, 0, 0}, {39, 0, 0, 0.5}, {60, 0, 1.05, 1}, {119, 0, 4, 1}, {125, 0.3, 4.3, 1}, {200, 1, 8.05, 1},
  };
  ShellWorld w("yeni_guncel_odasi");
  int at = 0;
  for (const Sample& s : samples) {
    // frames() runs a number of frames further, not up to a frame, so the samples must stay in
    // rising order.
    w.frames(s.frame - at);
    at = s.frame;
    EXPECT_NEAR(w.first("o_mer_0")->yscale, s.mer, 1e-9) << s.frame;
    EXPECT_EQ(w.first("o_mer_0")->xscale, 1) << s.frame;
    EXPECT_NEAR(w.first("parlat_reklam")->alpha, s.promo, 1e-9) << s.frame;
    EXPECT_NEAR(w.first("o_uyari_m_1")->alpha, s.caption, 1e-9) << s.frame;
  }
  EXPECT_EQ(w.first("o_mer_0")->yscale, 1) << "held at exactly 1";
}

TEST(UpdateNotices, LeavingWhileTheSecondStepShowsLeavesTheNoticeUnseen) {
  ShellWorld w("yeni_guncel_odasi");
  w.frames(145);
  // Opens the second step and leaves by the later button without tapping that step, so the tap
  // that would save the flag never comes.
  w.run("tap o_mer_0\nframes 5\ntap hayir_snra\nframes 1\n");
  EXPECT_EQ(w.world().screen(), "room261");
  w.world().gotoScreen("yeni_guncel_odasi");
  w.frames(2);
  EXPECT_TRUE(w.world().exists("o_mer_0"));
  // Looks through the whole log, both visits included, because a write at any point would keep the
  // notice away in the next run.
  EXPECT_TRUE(w.logged("ini aaguncx4b.ini").empty());
}

TEST(UpdateNotices, ArabicShowsItsOwnSecondStepAndPremiumPromoAndThePromoKeepsItsFirstPicture) {
  ShellWorld w("yeni_guncel_odasi");
  w.globals().dil = 2;
  // The world was built before the language was set. Pictures chosen at creation would keep the
  // earlier language unless the screen is built again.
  w.world().restartScreen();
  w.frames(145);
  w.run("tap o_mer_0\nframes 1\n");
  EXPECT_EQ(w.pictureOf(*w.first("o_mer_2")), "mer_ar");
  EXPECT_EQ(w.pictureOf(*w.first("org_satin_al")), "rek2ar");
  EXPECT_EQ(w.pictureOf(*w.first("o_guncelleme_yeni_arka")), "arka_gunc_ing");
  // Changing the language without a restart separates the two ways of choosing: the promo keeps
  // the picture from its creation, while the background looks at the language again and changes
  // within one frame.
  w.globals().dil = 0;
  w.frames(1);
  EXPECT_EQ(w.pictureOf(*w.first("org_satin_al")), "rek2ar") << "chosen once, at creation";
  EXPECT_EQ(w.pictureOf(*w.first("o_guncelleme_yeni_arka")), "arka_gunc");
}

// A tap on a screen of the road, once the tapped object has come in, and what it leads to.
struct Tap {
  const char* screen;
  const char* kind;
  int wait;
  const char* leadsTo;  // a screen, or a link kind
};

// A world on the tap's screen, offline, once the tap has been made.
std::unique_ptr<ShellWorld> tapped(const Tap& t) {
  auto w = std::make_unique<ShellWorld>(t.screen);
  w->run("net off\n");
  w->frames(t.wait);
  w->run(std::string("tap ") + t.kind + "\nframes 1\n");
  return w;
}

// Every button that leaves a screen of the road.
constexpr Tap kWaysOut[] = {
    {"yeni_guncel_odasi", "yeni_gun_geri", 25, "room261"},
    {"yeni_guncel_odasi", "hayir_snra", 1, "room261"},
    {"yeni_guncel_odasi", "o_hayir_sagol", 1, "yardim_alani"},
    {"yeni_guncel_odasi", "o_goster_bana", 116, "oda_videolar"},
    {"yardim_alani", "hayir_snra", 1, "room261"},
};

TEST(UpdateScreens, EveryWayOutLeadsWhereItSays) {
  for (const Tap& o : kWaysOut)
    EXPECT_EQ(tapped(o)->world().screen(), o.leadsTo) << o.screen << " " << o.kind;
}

TEST(UpdateScreens, TheShowMeButtonSavesItsFlagAndStopsTheSoundBeforeTheVideoPage) {
  ShellWorld w("yeni_guncel_odasi");
  w.frames(116);
  const std::size_t before = w.log().size();
  w.run("tap o_goster_bana\n");
  // The order is the point here: the flag must be saved and the sound stopped before the screen
  // changes, or the video page would open over a playing sound.
  EXPECT_EQ(eventsAfter(w, before, {"ini", "ad banner", "stopall", "screen"}),
            (std::vector<std::string>{"ini guncx4b.ini Score Score2 1", "ad banner remove_banner", "stopall",
                                      "screen oda_videolar"}));
}

// Every plain link and promo of the two screens, with the network off: no check, the page opens.
constexpr Tap kLinks[] = {
    {"yardim_alani", "webe", 1, "website"},
    {"yardim_alani", "faceye", 1, "facebook"},
    {"yardim_alani", "o_gizlilik", 1, "privacy"},
    {"yardim_alani", "o_youtb", 1, "video_channel"},
    {"yardim_alani", "o_hepsi", 1, "video_playlist"},
    {"yardim_alani", "o_katil", 1, "store_kids"},
    {"yeni_guncel_odasi", "oyla_gun_o", 15, "survey"},
    {"yeni_guncel_odasi", "aylik_arka", 1, "store_kids"},
    {"yeni_guncel_odasi", "org_satin_al", 1, "store_premium"},
};

TEST(UpdateScreens, EveryLinkOpensItsPageOfflineToo) {
  for (const Tap& l : kLinks) {
    // Kept as a vector of its own because the world returned by tapped() is destroyed at the end
    // of this statement.
    const std::vector<std::string> urls = tapped(l)->logged("url");
    // An assertion rather than an expectation, since urls[0] below needs an entry. The exact count
    // also catches a tap that opens its page twice.
    ASSERT_EQ(urls.size(), 1u) << l.kind;
    EXPECT_NE(urls[0].find("url " + std::string(l.leadsTo)), std::string::npos) << l.kind;
  }
}

TEST(UpdateScreens, TheKidsPromoStopsTheSoundAndThePlaylistFadesIn) {
  ShellWorld news("yeni_guncel_odasi");
  // No frame has been run, so the stop must come from the building of the screen itself.
  EXPECT_FALSE(news.logged("stopall").empty());
  ShellWorld help("yardim_alani");
  help.frames(1);
  EXPECT_NEAR(help.first("o_hepsi")->alpha, 0.01, 1e-9);
  // With 0.01 a frame the fade would stand at 1.21 after 121 frames; the exact 1 shows that it is
  // held there.
  help.frames(120);
  EXPECT_EQ(help.first("o_hepsi")->alpha, 1);
  EXPECT_EQ(help.pictureOf(*help.first("o_katil")), "katil");
  // Unlike the premium promo of the news screen, this picture follows the language while the
  // screen stays open.
  help.globals().dil = 2;
  help.frames(1);
  EXPECT_EQ(help.pictureOf(*help.first("o_katil")), "join");
}

}  // namespace
}  // namespace velmo::testing

// The lessons panel over the keyboard screen: what the video tutor does in the frame of its press,
// the squares' pop-ins and texts by language, their links, and the way back into the for-you panel.

#include "songgame/lessons_panel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/panel_world.hpp"

namespace velmo::testing {
namespace {

// The stand-ins of the variation buttons have no pictures of their own for the stop block to set.
void allowStandInPictures(PanelWorld& w) {
  w.world().onError = [](const std::string& message) {
    if (message.rfind("no picture varvar", 0) != 0) ADD_FAILURE() << message;
  };
}

std::vector<std::string> linesOfFrame(PanelWorld& w, std::int64_t frame) {
  const std::string prefix = "F " + std::to_string(frame) + " ";
  std::vector<std::string> out;
  for (const std::string& l : w.log())
    if (l.rfind(prefix, 0) == 0) out.push_back(l.substr(prefix.size()));
  return out;
}

bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The overlay texts of one square, top to bottom.
std::vector<std::string> textsOf(PanelWorld& w, const songgame::LessonSquareRow& s) {
  std::vector<std::string> out;
  for (const auto& c : w.world().drawList().overlay())
    if (const auto* t = std::get_if<gfx::TextCommand>(&c))
      if (t->x == s.x && t->y >= s.y && t->y < s.y + 56) out.push_back(t->text);
  return out;
}

// Presses the video tutor; returns the frame of the press.
std::int64_t pressTutor(PanelWorld& w) {
  w.run("touch 0 down o_video_ogreticisi\nframes 1\n");
  return w.world().frameNumber();
}

TEST(LessonsPanel, TheTutorStopsTheRhythmPassesTheAdPointAndOpensThePanelInItsFrame) {
  for (const char* state : {"ready", "unready"}) {
    PanelWorld w;
    allowStandInPictures(w);
    w.frames(2);
    w.context().adsReady = true;
    w.device().ads.script(services::AdKind::Interstitial, state);
    w.frames(1);
    w.globals().kapkap = 1;
    const auto lines = linesOfFrame(w, pressTutor(w));
    EXPECT_TRUE(has(lines, "stopall")) << state;
    EXPECT_TRUE(
        has(lines, std::string("ad interstitial ") + (state == std::string("ready") ? "show" : "load")))
        << state;
    EXPECT_EQ(w.globals().kapkap, 0);
    EXPECT_TRUE(w.world().exists("o_dersler_arkaplan"));
    EXPECT_EQ(w.world().count("o_ders_kare_10"), 1);
    EXPECT_FALSE(w.world().exists("o_video_ogreticisi")) << "the tutor freezes with the set";
    EXPECT_FALSE(w.world().exists("stopp"));
    w.run("touch 0 up\nframes 1\n");
    EXPECT_TRUE(w.world().exists("o_dersler_arkaplan")) << "the press's own release closes nothing";
  }
}

TEST(LessonsPanel, EachSquareGrowsAndShowsItsTextsFromItsOwnFrame) {
  PanelWorld w;
  allowStandInPictures(w);
  // The panel is built in the touch phase of the press's frame, its frame 0, whose steps it joins:
  // square 1 grows and shows its texts at once, square k grows from 3 (k - 1) and shows its texts 4
  // frames later.
  struct Seen {
    int grows = -1, texts = -1;
  };
  std::vector<Seen> seen(10);
  for (int n = 0; n < 40; ++n) {
    if (n == 0)
      pressTutor(w);
    else
      w.frames(1);
    int k = 0;
    for (const auto& s : songgame::lessonSquares()) {
      if (seen[k].grows < 0 && w.world().first(s.kind)->xscale > 0) seen[k].grows = n;
      if (seen[k].texts < 0 && !textsOf(w, s).empty()) seen[k].texts = n;
      ++k;
    }
  }
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(seen[k - 1].grows, 3 * (k - 1)) << "square " << k;
    EXPECT_EQ(seen[k - 1].texts, k == 1 ? 0 : 3 * (k - 1) + 4) << "square " << k;
  }
  EXPECT_EQ(w.world().first("o_ders_kare_10")->xscale, 1);
}

TEST(LessonsPanel, TitlesAndWordsByLanguage) {
  struct Case {
    double dil;
    const char* square;
    std::vector<std::string> texts;
  } cases[] = {
      {0, "o_ders_kare_1", {"MAVi MAVi", "iZLE"}},
      {1, "o_ders_kare_3", {"ANKARA'NIN", "BAGLARI", "WATCH"}},
      {2, "o_ders_kare_8", {"SU DAGLARDA", "KAR OLSAYDIM", "WATCH"}},
      {0, "o_ders_kare_10", {"DAHA FAZLA >", "GOSTER"}},
      {1, "o_ders_kare_10", {"MORE >", "SHOW"}},
      {2, "o_ders_kare_10", {"MORE>", "SHOW"}},
  };
  PanelWorld w;
  allowStandInPictures(w);
  pressTutor(w);
  w.frames(40);
  for (const Case& c : cases) {
    w.globals().dil = c.dil;
    w.frames(1);
    const auto& rows = songgame::lessonSquares();
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](auto& r) { return r.kind == std::string(c.square); });
    EXPECT_EQ(textsOf(w, *row), c.texts) << c.square << " in language " << c.dil;
  }
}

TEST(LessonsPanel, ASquaresPressOpensItsLinkOnlineOrNot) {
  PanelWorld w;
  allowStandInPictures(w);
  w.device().network.setOnline(false);
  pressTutor(w);
  w.run("touch 0 up\nframes 40\n");
  for (const auto& s : songgame::lessonSquares()) {
    const std::size_t before = w.log().size();
    w.run(std::string("tap ") + s.kind + "\n");
    std::vector<std::string> events;
    for (std::size_t i = before; i < w.log().size(); ++i)
      events.push_back(w.log()[i].substr(w.log()[i].find(' ', 2) + 1));
    EXPECT_EQ(events, std::vector<std::string>{std::string("url ") + s.link}) << s.kind;
  }
}

TEST(LessonsPanel, EitherBackObjectClosesIntoTheForYouPanelWithoutItsHandHint) {
  for (const char* back : {"o_dersler_geri_don_tusu", "o_dersler_geri_don"}) {
    PanelWorld w;
    allowStandInPictures(w);
    pressTutor(w);
    w.run("touch 0 up\nframes 20\n");
    w.run(std::string("tap ") + back + "\n");
    for (std::string_view kind : songgame::lessonsPanelKinds()) EXPECT_EQ(w.world().count(kind), 0) << kind;
    EXPECT_TRUE(w.world().exists("o_senin_icin_arkaplan")) << back;
    EXPECT_EQ(w.world().count("kaydirma_senin_icin"), 0) << back;
    EXPECT_FALSE(w.world().exists("stopp")) << "the keyboard screen stays frozen under the for-you panel";
    // The for-you back button stands where the lessons back button was: the closing touch was not its.
    w.frames(30);
    EXPECT_TRUE(w.world().exists("o_senin_icin_yazi_tr_tusu"));
    EXPECT_TRUE(w.world().exists("o_dersler_karesi"));
  }
}

TEST(LessonsPanel, TheLessonsTileOpensThePanelKeepingTheBalanceAndTheRunningHint) {
  PanelWorld w;
  allowStandInPictures(w);
  w.globals().hediye_ikon = 1;
  w.run("tap o_satin_al_reklamx\nframes 20\n");
  w.run("tap o_dersler_karesi\n");
  EXPECT_TRUE(w.world().exists("o_dersler_arkaplan"));
  EXPECT_EQ(w.world().count("o_ders_kare_1"), 1);
  EXPECT_EQ(w.world().count("o_dersler_karesi"), 0) << "the strip is gone";
  EXPECT_EQ(w.world().count("o_v_money_gosterge"), 1);
  EXPECT_EQ(w.world().count("kaydirma_senin_icin"), 1);
  EXPECT_FALSE(w.world().exists("stopp"));
}

}  // namespace
}  // namespace velmo::testing

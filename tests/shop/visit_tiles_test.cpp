// The for-you strip's two visit tiles and its social row, laid on a screen of their own: what a tap
// opens, pays and writes, online and offline, and what a reward taken in an earlier run leaves.

#include <gtest/gtest.h>

#include <variant>

#include "support/shell_world.hpp"

namespace velmo::testing {
namespace {

// The same name registers the screen, places its pieces and starts the world on it.
constexpr const char* kFixture = "visit_tiles_fixture";

// What one visit tile should do: the points it pays, the key of its flag in visit.ini, the word
// its link is logged with, and the picture it shows once the reward is taken.
struct Tile {
  const char* kind;
  double amount;
  const char* key;
  const char* link;
  const char* taken;
};
// The first tile's key, score2, is also the key of the balance in vmoney.ini. The two differ only
// by file, so a check must name the file as well.
constexpr Tile kTiles[] = {
    {"o_sosyal_qorvit_logo", 200, "score2", "website", "sosoyal_qorvitgames_ziyaret_logo_aldin"},
    {"o_insta_logo_tr", 100, "score3", "instagram", "instagram_logo_tr_kazandin"},
};
// Each pair holds the piece to tap and the word that must follow "url " in the log.
constexpr const char* kSocialRow[][2] = {
    {"o_sosyal_face", "facebook"}, {"o_sosyal_inst", "instagram"},   {"o_sosyal_youtube", "video_channel"},
    {"o_sosyal_tik", "tiktok"},    {"o_sosyal_gizlilik", "privacy"},
};

void layOut(core::ScreenRegistry& s) {
  s.add(kFixture);
  s.place(kFixture, "o_sosyal_qorvit_logo", 300, 250);
  s.place(kFixture, "o_insta_logo_tr", 26, 400);
  // The five buttons stand at x 100, 210, 320, 430 and 540, apart from each other and well above
  // the two tiles.
  for (int i = 0; i < 5; ++i) s.place(kFixture, kSocialRow[i][0], 100 + 110 * i, 40);
}

struct Fixture : ShellWorld {
  // Ten frames are enough for the Instagram tile to finish popping in, which takes eight, so tests
  // can tap it at once.
  explicit Fixture(std::vector<File> files = {}) : ShellWorld(kFixture, layOut, files) { frames(10); }
  // The visit and points lines written from `from` on, as "file key value".
  std::vector<std::string> rewardWrites(std::size_t from) const {
    std::vector<std::string> out;
    for (std::size_t i = from; i < log().size(); ++i) {
      const std::string& l = log()[i];
      const auto at = l.find(" ini ");
      if (at == std::string::npos) continue;
      // Skips the five characters of " ini ", which leaves the file, the section, the key and the
      // value. Lines without that mark are not settings writes and are passed over above.
      out.push_back(l.substr(at + 5));
    }
    return out;
  }
  // Accepts the Turkish or the English text, so it answers whether the notice is up in whichever
  // language the test runs.
  bool showsOfflineText() const {
    for (const std::string& t : overlayTexts())
      if (t == "iNTERNET YOK!" || t == "NO iNTERNET!") return true;
    return false;
  }
};

TEST(VisitTiles, TheFirstOnlineTapOpensPaysAndWritesTheFlagBeforeTheBalanceTheNextOnlyOpens) {
  for (const Tile& t : kTiles) {
    Fixture w({{"vmoney.ini", "score", "score2", 50}});
    const std::size_t before = w.log().size();
    w.run(std::string("tap ") + t.kind + "\n");
    EXPECT_EQ(w.logged("url").size(), 1u) << t.kind;
    EXPECT_EQ(w.globals().vpara, 50 + t.amount) << t.kind;
    // The order is part of the rule: the flag is written before the balance, so a run cut off
    // between the two can lose a reward but not pay it twice. For the first tile the balance line
    // ends in 250.
    EXPECT_EQ(w.rewardWrites(before),
              (std::vector<std::string>{"visit.ini score " + std::string(t.key) + " 1",
                                        "vmoney.ini score score2 " + std::to_string(50 + int(t.amount))}))
        << t.kind;
    EXPECT_EQ(w.pictureOf(*w.first(t.kind)), t.taken);

    // A new mark in the log, so the empty list below speaks only of the second tap.
    const std::size_t second = w.log().size();
    w.run(std::string("tap ") + t.kind + "\n");
    EXPECT_EQ(w.logged("url").size(), 2u) << t.kind;
    EXPECT_NE(w.logged("url").back().find(t.link), std::string::npos);
    EXPECT_EQ(w.globals().vpara, 50 + t.amount);
    EXPECT_TRUE(w.rewardWrites(second).empty()) << t.kind;
  }
}

TEST(VisitTiles, TheRewardGoesThroughTheCappedBalance) {
  Fixture w({{"vmoney.ini", "score", "score2", 9900}});
  w.run("tap o_sosyal_qorvit_logo\n");
  // 9900 + 200 would be 10100, so the balance stops at 9999, and the saved value must be the
  // capped one too.
  EXPECT_EQ(w.globals().vpara, 9999);
  EXPECT_EQ(w.settings().readReal("vmoney.ini", "score", "score2"), 9999);
}

TEST(VisitTiles, OfflineATapOpensAndPaysNothingAndTheTextStaysAHundredFramesFromTheLastTap) {
  for (const Tile& t : kTiles) {
    Fixture w;
    w.run("net off\n");
    w.run(std::string("tap ") + t.kind + "\n");
    EXPECT_TRUE(w.logged("url").empty()) << t.kind;
    EXPECT_EQ(w.globals().vpara, 0);
    EXPECT_TRUE(w.showsOfflineText()) << t.kind;
    // 58 frames and the two of the tap make 60. The same sum gives 40 for the online tap further
    // down, which is 100 frames after the first tap: had the second one not restarted the text, it
    // would be gone by then.
    w.frames(58);
    w.run(std::string("tap ") + t.kind + "\n");  // 60 frames after the first: the text starts again
    const std::int64_t lastOffline = w.world().frameNumber();
    // Online 40 frames on: the page opens and pays, and the text runs out on its own time.
    w.frames(38);
    w.run("net on\n");
    w.run(std::string("tap ") + t.kind + "\n");
    EXPECT_EQ(w.globals().vpara, t.amount) << t.kind;
    EXPECT_EQ(w.logged("url").size(), 1u) << t.kind;
    EXPECT_TRUE(w.showsOfflineText()) << t.kind;
    // The limit of 200 keeps a text that never disappears from hanging the test; the difference
    // checked below would then not be 100.
    const std::int64_t gone = w.runUntil([&] { return !w.showsOfflineText(); }, 200);
    EXPECT_EQ(gone - lastOffline, 100) << t.kind;
  }
}

TEST(VisitTiles, ArabicShowsItsOwnOfferAndTheEnglishOfflineText) {
  Fixture w;
  w.globals().dil = 2;
  w.run("net off\ntap o_insta_logo_tr\n");
  // Compares the complete list, so a second text drawn beside the English one would fail as well.
  EXPECT_EQ(w.overlayTexts(), std::vector<std::string>{"NO iNTERNET!"});
  EXPECT_EQ(w.pictureOf(*w.first("o_insta_logo_tr")), "instagram_logo_ar");
}

TEST(VisitTiles, TheOfflineTextStandsBesideTheTileWhereTheStripHasMovedIt) {
  Fixture w;
  w.run("net off\ntap o_sosyal_qorvit_logo\n");
  core::Instance* tile = w.first("o_sosyal_qorvit_logo");
  // Moves the tile while the text is already up, so the text has to follow the tile each frame and
  // may not keep the place of the tap.
  tile->x -= 150;  // as the strip's drag moves it
  w.frames(1);
  const gfx::TextCommand* text = nullptr;
  for (const auto& command : w.world().drawList().overlay())
    if (const auto* t = std::get_if<gfx::TextCommand>(&command)) text = t;
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "iNTERNET YOK!");
  EXPECT_EQ(text->x, tile->x + 80);
  EXPECT_EQ(text->y, tile->y - 40);
  EXPECT_EQ(text->halign, gfx::HAlign::Right);
}

TEST(VisitTiles, ARewardTakenInAnEarlierRunShowsTakenAndNeverPays) {
  // Both flags are in the file before the world starts, so the tiles must read them at creation.
  // The pages still open, which the two logged links show at the end.
  Fixture w({{"visit.ini", "score", "score2", 1}, {"visit.ini", "score", "score3", 1}});
  for (const Tile& t : kTiles) {
    EXPECT_EQ(w.pictureOf(*w.first(t.kind)), t.taken) << t.kind;
    w.run(std::string("tap ") + t.kind + "\n");
  }
  EXPECT_EQ(w.globals().vpara, 0);
  EXPECT_EQ(w.logged("url").size(), 2u);
}

TEST(VisitTiles, TheInstagramTilePopsInFromItsThirdFrame) {
  // Uses the bare world, because Fixture runs ten frames first and the growth would be over.
  ShellWorld w(kFixture, layOut);
  std::vector<double> widths;
  for (int i = 0; i < 9; ++i) {
    // Read before the frame is run, so entry i is the scale after i frames: 0 up to the third,
    // then 0.2 more each frame until 1 after the eighth. The five frames that follow check that it
    // stops there.
    widths.push_back(w.first("o_insta_logo_tr")->xscale);
    w.frames(1);
  }
  const std::vector<double> expected{0, 0, 0, 0, 0.2, 0.4, 0.6, 0.8, 1};
  ASSERT_EQ(widths.size(), expected.size());
  for (std::size_t i = 0; i < widths.size(); ++i) EXPECT_NEAR(widths[i], expected[i], 1e-9) << i;
  w.frames(5);
  EXPECT_EQ(w.first("o_insta_logo_tr")->xscale, 1);
  EXPECT_EQ(w.first("o_insta_logo_tr")->yscale, 1);
}

TEST(SocialRow, EachButtonOpensItsPageOfflineAndPaysNothing) {
  Fixture w;
  // Offline on purpose: unlike the visit tiles, these buttons open their pages without asking for
  // a connection.
  w.run("net off\n");
  for (const auto& row : kSocialRow) {
    w.run(std::string("tap ") + row[0] + "\n");
    ASSERT_FALSE(w.logged("url").empty());
    EXPECT_NE(w.logged("url").back().find(std::string("url ") + row[1]), std::string::npos) << row[0];
  }
  // One link for each of the five buttons, so none opened its page twice.
  EXPECT_EQ(w.logged("url").size(), 5u);
  EXPECT_EQ(w.globals().vpara, 0);
}

}  // namespace
}  // namespace velmo::testing

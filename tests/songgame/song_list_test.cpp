// The song list and the road to it: best-score rows in their tier's colours from frame 100, the
// card press table with its ad point, the bonus cards behind the level, ready badges by language, the
// legend numbers, the welcome flag; and the level: visits, caps, bad stored values and the cards.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <variant>

#include "app/saved_counts.hpp"
#include "songgame/result_table.hpp"
#include "support/shell_world.hpp"
#include "support/song_world.hpp"

namespace velmo::testing {
namespace {

struct Text {
  std::string text;
  int colour;
};

// Unlike a plain list of strings this keeps the colour, because on the song list a row's tier can
// be told from the colour of its number.
std::vector<Text> worldTexts(ShellWorld& w) {
  std::vector<Text> out;
  for (const auto& c : w.world().drawList().world())
    if (const auto* t = std::get_if<gfx::TextCommand>(&c)) out.push_back({t->text, t->colour});
  return out;
}

// Returns the colour of the first text that matches exactly, or -1, which no packed colour can
// equal. Several rows may draw the same text, such as 0, and then the one drawn first decides.
int colourOf(ShellWorld& w, const std::string& text) {
  for (const Text& t : worldTexts(w))
    if (t.text == text) return t.colour;
  return -1;
}

// Red is in the lowest byte and blue in the third, so bgr(255, 0, 0) is 255.
constexpr int bgr(int r, int g, int b) {
  return r | (g << 8) | (b << 16);
}

// Each song has its own thresholds: 446 in one file rates good, while 447 in another is already
// legend. 260 lies between 256 and 296 on song 11, which makes it great. Level 5 opens card 11 but
// leaves card 12 locked.
TEST(SongList, RowsShowTheirTierFromFrameHundredAndTheLegendNumbersWithThem) {
  ShellWorld w("derslik_liste", {},
               {{"yuksek4.ini", "Score", "Score2", 446},
                {"yuksek1.ini", "Score", "Score2", 447},
                {"yuksek11.ini", "Score", "Score2", 260},
                {"levels.ini", "Score", "Score2", 5}});
  // Frame 99 must show none of the numbers, words or badges, and frame 101 all of them, so the
  // switch at 100 is pinned from both sides.
  w.frames(99);
  EXPECT_EQ(colourOf(w, "446"), -1);
  EXPECT_EQ(colourOf(w, "276"), -1);              // no legend number yet
  EXPECT_EQ(w.first("o_liste_en_iyi"), nullptr);  // nor the words that say what the numbers are
  EXPECT_EQ(w.first("o_liste_efsane"), nullptr);
  EXPECT_EQ(w.first("o_hazir_adanali"), nullptr);
  w.frames(2);
  EXPECT_EQ(colourOf(w, "446"), bgr(255, 160, 64));  // Alyazmalim good
  EXPECT_EQ(colourOf(w, "447"), bgr(0, 128, 0));     // Dombra legend
  EXPECT_EQ(colourOf(w, "260"), bgr(190, 190, 60));  // Kadifeden kesesi great, its row made by its card
  EXPECT_EQ(colourOf(w, "0"), bgr(255, 0, 0));
  // A word over every best score, card 11's included (card 12 stays locked below level 10, without a
  // row), and one beside every legend badge.
  EXPECT_EQ(w.world().count("o_liste_en_iyi"), 11);
  EXPECT_EQ(w.world().count("o_liste_efsane"), 12);
  EXPECT_EQ(w.pictureOf(*w.first("liste_resim_alyaz")), "guzel2");
  EXPECT_EQ(w.first("o_k_al")->blend, bgr(255, 160, 64));
  EXPECT_EQ(w.pictureOf(*w.first("liste_resim_kadife")), "harika2");
  // The card's tint for great is a brighter yellow than the colour of its number, so the two are
  // checked separately.
  EXPECT_EQ(w.first("o_k_kadife")->blend, bgr(255, 255, 0));
  EXPECT_NE(w.first("o_hazir_adanali"), nullptr);
  std::vector<std::string> numbers;
  for (const Text& t : worldTexts(w)) numbers.push_back(t.text);
  for (const songgame::ResultRow& r : songgame::resultRows())
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), std::to_string(static_cast<int>(r.legend))),
              numbers.end())
        << r.oda;
}

struct LevelGate {
  double level;
  bool kadife, yuksek;
};

TEST(SongList, TheBonusCardsOpenAboveLevelsFourAndNine) {
  for (LevelGate c : {LevelGate{4, false, false}, LevelGate{5, true, false}, LevelGate{9, true, false},
                      LevelGate{10, true, true}}) {
    SCOPED_TRACE(c.level);
    ShellWorld w("derslik_liste", {}, {{"levels.ini", "Score", "Score2", c.level}});
    w.frames(2);
    EXPECT_EQ(w.first("d11_kadifeden_kesesi") != nullptr, c.kadife);
    EXPECT_EQ(w.first("d11_kilitli") != nullptr, !c.kadife);
    EXPECT_EQ(w.first("d12_yuksek_yuksek") != nullptr, c.yuksek);
    if (!c.kadife) {
      // Pressing a locked card must leave the player on the list.
      tapOn(w, "d11_kilitli");
      EXPECT_EQ(w.world().screen(), "derslik_liste");
    }
  }
}

// One press on the Çökertme card: before and after are the card's saved counter in ads.ini, and
// screen is where the press leads.
struct Press {
  const char* name;
  double before;
  bool online, adLoaded;
  double after;
  const char* ad;  // the ad call the press makes, "" for none
  const char* screen;
};

class CardPress : public ::testing::TestWithParam<Press> {};

TEST_P(CardPress, ByCounterAndNetwork) {
  const Press& c = GetParam();
  ShellWorld w("derslik_liste", {}, {{"ads.ini", "Score", "Score4", c.before}});
  if (!c.online) w.run("net off\n");
  if (c.adLoaded) w.run("ad rewarded ready\n");
  w.frames(1);
  // Counted before the press, so that ad lines logged by the setup or the room's start are not
  // taken for the press's own.
  std::size_t adsBefore = w.logged("ad rewarded").size();
  tapOn(w, "d3_cokertme");
  EXPECT_EQ(w.world().services().settings->readReal("ads.ini", "Score", "Score4"), c.after);
  auto ads = w.logged("ad rewarded");
  if (*c.ad) {
    ASSERT_EQ(ads.size(), adsBefore + 1);
    EXPECT_NE(ads.back().find(c.ad), std::string::npos) << ads.back();
  } else {
    EXPECT_EQ(ads.size(), adsBefore);
  }
  EXPECT_EQ(w.world().screen(), c.screen);
}

// Only a card never opened needs the network: offline at 0 leads to the no-connection screen and
// leaves the counter at 0. Online presses raise the counter, offline ones do not. The ad call
// belongs to the early presses, at 0 online and at 1 offline, and shows a loaded ad or else asks
// for one. A second online press, or any later one listed here, makes no call.
INSTANTIATE_TEST_SUITE_P(
    Table, CardPress,
    ::testing::Values(Press{"FirstOffline", 0, false, false, 0, "", "baglanti_yook"},
                      Press{"FirstOnline", 0, true, false, 1, "load", "ders6_cokertme"},
                      Press{"FirstOnlineLoaded", 0, true, true, 1, "show", "ders6_cokertme"},
                      Press{"OnceOpenedOffline", 1, false, false, 1, "load", "ders6_cokertme"},
                      Press{"SecondOnline", 1, true, false, 2, "", "ders6_cokertme"},
                      Press{"LaterOffline", 3, false, false, 3, "", "ders6_cokertme"}),
    [](const auto& i) { return std::string(i.param.name); });

// Level 10 removes the level lock from both bonus cards, so what still stops card 11 here is the
// network alone.
TEST(SongList, OneOnlinePressOnCardTenOpensTheBonusSongsAndTheNoConnectionOkGoesBack) {
  ShellWorld w("derslik_liste", {}, {{"levels.ini", "Score", "Score2", 10}});
  w.run("net off\n");
  w.frames(1);
  tapOn(w, "d11_kadifeden_kesesi");
  EXPECT_EQ(w.world().screen(), "baglanti_yook");
  // The screen says why, in each language.
  for (auto [dil, picture] :
       {std::pair{2.0, "baglanti_yok_ar"}, {1.0, "baglanti_yok_ing"}, {0.0, "baglanti_yok_tr"}}) {
    w.globals().dil = dil;
    w.frames(1);
    EXPECT_EQ(w.pictureOf(*w.first("o_baglanti_yok_yazi")), picture);
  }
  tapOn(w, "o_baglanti_tamam");
  EXPECT_EQ(w.world().screen(), "derslik_liste");
  w.run("net on\n");
  tapOn(w, "d10_sivas_yoll");
  EXPECT_EQ(w.world().screen(), "ders9_sivasin_yollarina");
  // The list is entered again to show that the press on card 10 lasted beyond its room: both bonus
  // flags are now set. 120 frames take it past frame 100, when the ready badges appear.
  w.world().gotoScreen("derslik_liste");
  w.frames(120);
  EXPECT_EQ(w.globals().xkadife, 1);
  EXPECT_EQ(w.globals().xyuksek, 1);
  EXPECT_EQ(w.first("degil_sivas"), nullptr);
  EXPECT_EQ(w.first("o_hazir_yuksek")->alpha, 1);
}

// Score4 is the Çökertme card's counter, so 2 means it has been opened. Its ready badge still
// exists but is fully transparent, so alpha is compared here and not existence.
TEST(SongList, ArabicReadyBadgesOfLockedAndOpenedCardsStayHidden) {
  ShellWorld w("derslik_liste", {}, {{"ads.ini", "Score", "Score4", 2}});
  w.run("set global dil 2\nframes 120\n");
  EXPECT_EQ(w.first("o_hazir_cokertme")->alpha, 0);
  EXPECT_EQ(w.first("o_hazir_adanali")->alpha, 1);
  EXPECT_EQ(w.pictureOf(*w.first("degil_dombira")), "izleveacar");
}

// Only exactly 1 counts as seen: a flag of 2 shows the welcome just as 0 does, and pressing its
// button then saves 1 over it.
TEST(Hub, TheWelcomeShowsUntilItsFlagIsOneAndTheHubHasAWayHome) {
  for (double flag : {0.0, 1.0, 2.0}) {
    ShellWorld w("ana_ekran", {}, {{"Settings33.ini", "Score", "Score2", flag}});
    w.frames(20);
    tapOn(w, "o_listemiz");
    EXPECT_EQ(w.world().screen(), flag == 1 ? "derslik_liste" : "merhabalik") << flag;
    EXPECT_FALSE(w.logged("ad banner remove_banner").empty());
    // With the welcome already seen there is no button to press, so the rest applies to 0 and 2
    // only.
    if (flag == 1) continue;
    w.frames(55);
    tapOn(w, "baglanti_yok_tamam");
    EXPECT_EQ(w.world().screen(), "derslik_liste");
    EXPECT_EQ(w.world().services().settings->readReal("Settings33.ini", "Score", "Score2"), 1);
  }
  ShellWorld w("ana_ekran");
  tapOn(w, "o_ana_ekran_ev");
  EXPECT_EQ(w.world().screen(), "room261");
  EXPECT_FALSE(w.logged("stopall").empty());
}

// The keyboard screen's lessons and achievements buttons read English in Arabic, never Turkish.
TEST(Hub, TheKeyboardsSongGameButtonsReadEnglishInArabic) {
  ShellWorld w("room261");
  struct Row {
    double dil;
    const char* lessons;
    const char* achievements;
  };
  // Arabic comes straight after Turkish on purpose: were it tested after English, a button that
  // ignored Arabic would keep the English picture and pass.
  for (const Row& r :
       {Row{0, "ders_ac_ikonu", "basarimlars1_tr"}, Row{2, "ders_ac_ikonuimg", "basarimlars1_ing"},
        Row{1, "ders_ac_ikonuimg", "basarimlars1_ing"}}) {
    w.globals().dil = r.dil;
    w.frames(1);
    EXPECT_EQ(w.pictureOf(*w.first("o_ders_ac_ikonu")), r.lessons) << "dil " << r.dil;
    EXPECT_EQ(w.pictureOf(*w.first("o_basarimlar2")), r.achievements) << "dil " << r.dil;
  }
}

// The achievements page can be opened from more than one screen, so its back button is tried from
// the hub and then from room261_siyah, and must return to whichever opened it.
TEST(Hub, TheLessonsIconPassesTheInterstitialPointAndTheAchievementsPageGoesBack) {
  ShellWorld w("room261");
  w.frames(1);
  tapOn(w, "o_ders_ac_ikonu");
  EXPECT_EQ(w.world().screen(), "ana_ekran");
  EXPECT_FALSE(w.logged("ad interstitial load").empty());
  EXPECT_FALSE(w.logged("stopall").empty());
  w.frames(50);
  tapOn(w, "o_basarimlar");
  EXPECT_EQ(w.world().screen(), "basarimlar_sayfasi");
  tapOn(w, "o_basarimlar_geri");
  EXPECT_EQ(w.world().screen(), "ana_ekran");
  w.world().gotoScreen("room261_siyah");
  w.frames(1);
  tapOn(w, "o_basarimlar2");
  tapOn(w, "o_basarimlar_geri");
  EXPECT_EQ(w.world().screen(), "room261_siyah");
}

// One stay in a room: the saved level and visit counter before it, and both after the visit has
// been counted.
struct Visit {
  const char* name;
  const char* screen;
  double level, counter;
  double levelAfter, counterAfter;
};

class Visits : public ::testing::TestWithParam<Visit> {};

TEST_P(Visits, CountedTwentyFramesAfterTheRoomStarts) {
  const Visit& c = GetParam();
  ShellWorld w(c.screen, {},
               {{"levels.ini", "Score", "Score2", c.level},
                {"atlats.ini", "Score", "Score2", c.counter},
                {"vmoney.ini", "score", "score2", 10}});
  w.frames(19);
  // Together with the 19 frames before it this makes 21, just past the frame at which a visit is
  // counted.
  w.frames(2);
  const services::Settings& s = *w.world().services().settings;
  EXPECT_EQ(s.readReal("levels.ini", "Score", "Score2"), c.levelAfter);
  EXPECT_EQ(s.readReal("atlats.ini", "Score", "Score2"), c.counterAfter);
  // The global must agree with the file, or a value corrected on disk would still be shown
  // uncorrected.
  EXPECT_EQ(w.globals().levelt, c.levelAfter);
}

// The counter runs from 0 to 4 and the visit after 4 completes a level, so 4 and 4 become level 5
// and counter 0. At level 99 the counter still starts over but the level stays. Bad values are
// corrected before counting: a counter of 9 is taken as 4 and completes a level, 2.5 as 2 and
// becomes 3, and -1 as 0 and becomes 1. The list room changes neither value.
INSTANTIATE_TEST_SUITE_P(Table, Visits,
                         ::testing::Values(Visit{"SongRoomCompletesALevel", "ders8_dombra", 4, 4, 5, 0},
                                           Visit{"SongRoomCounts", "ders8_dombra", 4, 1, 4, 2},
                                           Visit{"ListCountsNothing", "derslik_liste", 4, 4, 4, 4},
                                           Visit{"NameRoomCompletesALevel", "isimlik_geriye", 4, 4, 5, 0},
                                           Visit{"TopLevelStays", "ders8_dombra", 99, 4, 99, 0},
                                           Visit{"LevelAboveTheTopIsCapped", "ders8_dombra", 150, 1, 99, 2},
                                           Visit{"CounterAboveFourCountsAsFour", "ders8_dombra", 7, 9, 8, 0},
                                           Visit{"FractionsRoundDown", "ders8_dombra", 7.5, 2.5, 7, 3},
                                           Visit{"NegativeReadsZero", "ders8_dombra", -3, -1, 0, 1}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Visits, ASongRoomPaysNoPointsForALevel) {
  // Through the list, whose keeper loads the first-visit flags the song room's reward reads.
  ShellWorld w("derslik_liste", {},
               {{"levels.ini", "Score", "Score2", 4},
                {"atlats.ini", "Score", "Score2", 4},
                {"qders_x.ini", "Score", "Score5", 1},
                {"vmoney.ini", "score", "score2", 10}});
  w.frames(1);
  w.world().gotoScreen("ders8_dombra");
  // Enough frames for the visit to be counted; the level rises to 5 while the balance stays at 10.
  w.frames(21);
  EXPECT_EQ(w.globals().levelt, 5);
  EXPECT_EQ(w.world().services().settings->readReal("vmoney.ini", "score", "score2"), 10);
}

struct CardCase {
  double level;
  const char* card;  // "" for none
  double after;
  const char* screen;
};

// Taking a card raises the level by one, from 15 to 16 for example, and at 16 there is no card.
// That step is what keeps a card from being taken twice.
TEST(SurpriseCards, AtTheirLevelsOnlyAndTakenOnce) {
  for (CardCase c : {CardCase{15, "a_surpiz_rank_donus", 16, "yuklenme_ekrani"},
                     CardCase{50, "a_surpiz_rank_donus", 51, "yuklenme_ekrani"},
                     CardCase{98, "a_final_rank", 99, "bitti_oda"}, CardCase{16, "", 16, ""}}) {
    SCOPED_TRACE(c.level);
    ShellWorld w("ana_ekran", {}, {{"levels.ini", "Score", "Score2", c.level}});
    w.frames(12);
    if (!*c.card) {
      EXPECT_EQ(w.first("a_surpiz_rank_donus"), nullptr);
      EXPECT_EQ(w.first("a_final_rank"), nullptr);
      continue;
    }
    ASSERT_NE(w.first(c.card), nullptr);
    tapOn(w, c.card);
    EXPECT_EQ(w.world().services().settings->readReal("levels.ini", "Score", "Score2"), c.after);
    EXPECT_FALSE(w.logged("stopall").empty());
    // Compares only the start of the screen's name, so a room whose name continues after the
    // expected text also matches.
    EXPECT_EQ(std::string(w.world().screen()).rfind(c.screen, 0), 0u) << w.world().screen();
  }
}

// A stored number loses its fraction, and anything negative, not finite or not a number reads as
// 0. Finite values above a billion are cut to a billion.
TEST(SavedCounts, BadValuesReadAsWholeCountsFromZero) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "velmo-saved-counts";
  std::filesystem::create_directories(dir);
  services::Settings s(dir.string());
  const struct {
    const char* text;
    double read;
  } cases[] = {{"12", 12}, {"2.9", 2},   {"-1", 0},     {"nan", 0},    {"inf", 0},
               {"abc", 0}, {"1e9", 1e9}, {"1e19", 1e9}, {"1e308", 1e9}};
  for (const auto& c : cases) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the next one reads it. The settings object is shared by all cases and must see each
    // new content.
    std::ofstream(dir / "count.ini") << "[Score]\nScore2=" << c.text << "\n";
    EXPECT_EQ(app::readCount(s, "count.ini", "Score", "Score2"), c.read) << c.text;
  }
  std::filesystem::remove_all(dir);
}

// Infinity differs from the file case: in a file it reads as 0, but in memory it is drawn as the
// billion limit, like any other value too large. NaN and negative values are drawn as 0 in both.
TEST(SavedCounts, AnyValueInMemoryDrawsAsAWholeCount) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{304, "304"},        {12.7, "12"},          {-5, "0"},
               {std::nan(""), "0"}, {1e308, "1000000000"}, {INFINITY, "1000000000"}};
  for (const auto& c : cases) EXPECT_EQ(app::wholeText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace velmo::testing

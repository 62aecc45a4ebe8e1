/*
 * Turns saved counts into achievement cards with letter badges. A trigger reads its count when
 * created, makes a card if the count qualifies, and saves a changed count so that the same card
 * does not come again. The card slides in, makes its badge and moves down when it overlaps certain
 * other cards. The badge reads the saved counts again to choose its letter, so the order between
 * creating a card, saving the count and creating the badge must be kept.
 */
#include "songgame/achievements.hpp"

#include <algorithm>
#include <string>

#include "app/saved_counts.hpp"
#include "songgame/result_table.hpp"

namespace velmo::songgame {
namespace {

using G = app::Globals;

constexpr const char* kSection = "Score";
constexpr const char* kKey = "Score2";
constexpr const char* kLoading = "yuklenme_ekrani";
// Lifts a count over the limit its trigger checks: 160 hard points become 1000160, far above 191,
// so the next trigger destroys itself.
constexpr double kShown = 1000000;  // added once a card has been shown

// Counts read through here share one section and key, so the file name alone tells them apart.
double readFile(const services::Settings& s, const char* file) {
  return app::readCount(s, file, kSection, kKey);
}

struct FirstCompletion {
  const char* kind;
  int oda;
  const char* file;
  double G::*counter;
  const char* letter;  // the title plate, Turkish form; the other form adds "z"
};
// A row's position is the trigger's row and also the value passed to the badge in `d1`. Adding a
// row means widening the 0..6 clamp in LetterBadge::pick.
constexpr FirstCompletion kFirst[] = {
    {"bas_dombira", 1, "basarim1.ini", &G::doom, "G"}, {"bas_alyazmalim", 4, "basarim2.ini", &G::alyazm, "O"},
    {"bas_kasap", 6, "basarim3.ini", &G::kasa, "L"},   {"bas_fiday", 2, "basarim4.ini", &G::fiday, "D"},
    {"bas_senbir", 9, "basarim5.ini", &G::xxsen, "R"}, {"bas_odam", 8, "basarim6.ini", &G::kirec, "E"},
    {"bas_misket", 7, "basarim7.ini", &G::mis, "M"},
};

struct RankLetter {
  double at;
  const char* letter;
};
// Counts are compared for equality, so 10 brings a card and 11 does not.
constexpr RankLetter kRankLetters[] = {{5, "K"}, {10, "V"}, {15, "P"}, {20, "T"}, {25, "I"}, {50, "J"}};

void showLetter(core::Instance& badge, const app::Globals& g, const char* letter) {
  std::string name(letter);
  // With `dil` 0 the picture is "G", in any other language "Gz".
  if (g.dil != 0) name += "z";
  badge.setPicture(name);
}

class FirstCompletionTrigger : public SongObject {
 public:
  void onCreate() override {
    const FirstCompletion& f = kFirst[static_cast<std::size_t>(row())];
    g().*f.counter = 0;
    // Set before the card is created, so that the card's badge finds the right row when it picks
    // its letter.
    g().d1 = row();
    // The save waits a frame because the badge shows its letter only while the file still reads 0.
    // Saving straight away could leave the card without one.
    setTimer(0, 1);
    g().*f.counter = readFile(settings(), f.file);
    if (g().*f.counter == 0) world().create("rank_cikar2", 685, -40);
  }
  void onTimer(int index) override {
    if (index != 0) return;
    const FirstCompletion& f = kFirst[static_cast<std::size_t>(row())];
    // Runs with or without a card: the first time 0 becomes 1, the next time 1 becomes 2, and from
    // 1 on no card is made.
    g().*f.counter += 1;
    settings().writeReal(f.file, kSection, kKey, g().*f.counter);
  }
};

class HardPointsTrigger : public SongObject {
 public:
  void onCreate() override {
    double& v = g().zorpuan;
    v = readHardPoints(settings());
    // Above 191 the card counts as already shown, and the trigger goes before its timer is set.
    // From 150 to 191 it earns the card, so 170 is saved as 1000170; below 150 it starts over, so
    // 120 is saved as 0.
    if (v > 191) {
      destroy();
      return;
    }
    if (v < 150) v = 0;
    if (v >= 150) world().create("rank_cikar_COKZOR", 685, -40);
    setTimer(0, 1);
  }
  void onTimer(int index) override {
    if (index != 0) return;
    if (g().zorpuan >= 150) g().zorpuan += kShown;
    settings().writeReal("hards.ini", kSection, kKey, g().zorpuan);
  }
};

class ComboTrigger : public SongObject {
 public:
  void onCreate() override {
    double& v = g().fidaykombo;
    v = readFile(settings(), "kombokayit.ini");
    if (v > 48) {
      destroy();
      return;
    }
    if (v < 40) {
      v = 0;
    } else {
      world().create("rank_cikar_kombo", 685, -40);
      // Any count from 40 to 48 is levelled to 48, so the timer saves 1000048 and the test above
      // stops the next trigger. A count of 39 is reset and saved as 0.
      v = 48;
    }
    setTimer(0, 1);
  }
  void onTimer(int index) override {
    if (index != 0) return;
    // A saved count of exactly 40 passes too, because it was raised to 48 on creation.
    if (g().fidaykombo > 40) g().fidaykombo += kShown;
    settings().writeReal("kombokayit.ini", kSection, kKey, g().fidaykombo);
  }
};

// Keeps the Fidayda combo count on disk while it stands where it earns the card; written when it
// changes, not in every frame.
class ComboSaver : public SongObject {
 public:
  void onCreate() override {
    g().fidaykombo = readFile(settings(), "kombokayit.ini");
    // Starting from the loaded value keeps the first step from writing back what was just read.
    written_ = g().fidaykombo;
  }
  void onStep() override {
    double v = g().fidaykombo;
    // The upper bound leaves a count already marked as shown, such as 1000048, out of the saving.
    if (v >= 40 && v <= 48 && v != written_) {
      settings().writeReal("kombokayit.ini", kSection, kKey, v);
      written_ = v;
    }
  }

 private:
  double written_ = 0;
};

class RankCounter : public SongObject {
 public:
  void onCreate() override {
    // Each creation counts as one: a saved 4 becomes 5 and brings the card. The new count is saved
    // in the same call, well before the badge, made 50 frames into the card, reads it from the
    // file.
    g().rank = readFile(settings(), "ranklar.ini") + 1;
    for (const RankLetter& r : kRankLetters)
      if (g().rank == r.at) world().create("rank_cikar_RANK", 685, -40);
    settings().writeReal("ranklar.ini", kSection, kKey, g().rank);
  }
};

struct Meta {
  const char* countFile;
  const char* closedFile;
  double G::*count;
  double G::*closed;
  const char* card;
  const char* badge;
};
constexpr Meta kMeta[] = {
    {"benef.ini", "benefk.ini", &G::efsaneyim, &G::efsaneyimkapat, "rank_cikar_efsaneyim",
     "rank_goster_efsaneyim"},
    {"orgfan.ini", "orgfank.ini", &G::fanorg, &G::fanorgkapat, "rank_cikar_orgfan", "rank_goster_orfan"},
};
enum { Legend, Fan };

// Tallies the songs whose best result is high enough and makes its card when the tally is 10.
// After 500 frames it marks the achievement as closed, and the next step puts the card, the badge
// and this object out of action.
class MetaAchievement : public SongObject {
 public:
  void onCreate() override {
    const Meta& m = kMeta[static_cast<std::size_t>(row())];
    g().*m.closed = readFile(settings(), m.closedFile);
    int count = 0;
    for (const ResultRow& r : resultRows()) {
      if (r.oda > 10) continue;  // the bonus songs take no part
      double best = g().*r.best;
      // With a legend mark of 200, a best of 200 counts for Legend and 199 does not. Fan asks only
      // for more than 1.
      if (row() == Legend ? best > r.legend - 1 : best > 1) ++count;
    }
    g().*m.count = count;
    settings().writeReal(m.countFile, kSection, kKey, count);
    if (count == 10) {
      world().create(m.card, 690, -50);
      setTimer(0, 500);
    }
    settings().writeReal(m.closedFile, kSection, kKey, g().*m.closed);
  }
  void onTimer(int index) override {
    if (index != 0) return;
    const Meta& m = kMeta[static_cast<std::size_t>(row())];
    g().*m.closed = 1;
    g().*m.count = 100;
    settings().writeReal(m.closedFile, kSection, kKey, 1);
    settings().writeReal(m.countFile, kSection, kKey, 100);
  }
  void onStep() override {
    const Meta& m = kMeta[static_cast<std::size_t>(row())];
    // On a later visit the closed flag is read back as 1, so a card that onCreate made again is
    // put away at the first step. A tally recounted as 10 would not do this by itself.
    if (g().*m.closed != 1 && g().*m.count < 100) return;
    world().deactivateAll(m.card);
    world().deactivateAll(m.badge);
    world().deactivate(*this);
  }
};

// Another card kind to keep clear of and how far down to move for it. A null `over` marks an
// unused place.
struct Stack {
  const char* over;
  double by;
};
struct CardRow {
  const char* kind;
  const char* badge;
  bool badgeRides;  // made at once and moving with the card, else made standing at 50 frames
  bool useIt;
  bool dark;  // the same picture in every language
  Stack stacks[2];
};
// A card and its badge share the row, so the order must match the enum in LetterBadge: row 3 is
// the rank card and Rank. The card's onStep also tests for row 2, the combo card.
constexpr CardRow kCards[] = {
    {"rank_cikar2", "rank_goster", true, true, false, {}},
    {"rank_cikar_COKZOR",
     "ran_goster_COKZOR",
     false,
     true,
     false,
     {{"rank_cikar_RANK", 110}, {"rank_cikar2", 120}}},
    {"rank_cikar_kombo", "rank_goster_fiday", true, true, false, {{"rank_cikar2", 120}, {}}},
    {"rank_cikar_RANK",
     "rank_goster_RANKLAR",
     false,
     true,
     false,
     {{"rank_cikar_kombo", 110}, {"rank_cikar2", 120}}},
    {"rank_cikar_efsaneyim",
     "rank_goster_efsaneyim",
     false,
     false,
     true,
     {{"rank_cikar_orgfan", 100}, {"rank_cikar_RANK", 110}}},
    {"rank_cikar_orgfan",
     "rank_goster_orfan",
     false,
     false,
     true,
     {{"rank_cikar_RANK", 110}, {"rank_cikar2", 120}}},
};
constexpr double kBadgeDx = 28, kBadgeDy = 8;

// The comparisons are strict, so boxes that only touch do not overlap, and an object without a
// valid box overlaps nothing.
bool overlaps(const core::Instance& a, const core::Instance& b) {
  core::Box ba = a.box(), bb = b.box();
  if (!ba.valid || !bb.valid) return false;
  auto p = ba.bounds(), q = bb.bounds();
  return p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom;
}

class AchievementCard : public SongObject {
 public:
  void onCreate() override {
    const CardRow& c = kCards[static_cast<std::size_t>(row())];
    // Moves down 10 a frame until timer 0 stops it at frame 11, so a card made at y -40 comes to
    // rest near 70. Timer 1 follows at frame 50, when the card stands still and its remaining
    // parts can be placed by its position.
    setSpeedDown(10);
    setTimer(0, 11);
    setTimer(1, 50);
    if (c.badgeRides) badge_ = world().create(c.badge, x + kBadgeDx, y + kBadgeDy)->id();
  }
  void onTimer(int index) override {
    const CardRow& c = kCards[static_cast<std::size_t>(row())];
    if (index == 0) speed = 0;
    if (index != 1) return;
    if (!c.badgeRides) world().create(c.badge, x + kBadgeDx, y + kBadgeDy);
    if (c.useIt) world().create("rank_al", x, y + 55);
  }
  void onStep() override {
    const CardRow& c = kCards[static_cast<std::size_t>(row())];
    setPicture(c.dark ? "isim_kara" : g().dil == 0 ? "isim_tr" : "isim_ing");
    for (const Stack& s : c.stacks) {
      if (!s.over) continue;
      bool moved = false;
      for (core::Instance* other : world().all(s.over))
        if (!moved && overlaps(*this, *other)) {
          y += s.by;
          moved = true;
        }
      if (moved && row() == 2 && std::string_view(s.over) == "rank_cikar2")
        if (core::Instance* b = world().find(badge_)) {
          b->x = 710;
          b->y = 97;
        }
    }
  }
  void onRelease(const core::PointerEvent&) override { world().gotoScreen(kLoading); }

 private:
  core::InstanceId badge_{};
};

// Picks its letter once, on creation, and then only adapts the picture to the language. Without a
// letter it is not drawn, though the object stays.
class LetterBadge : public SongObject {
 public:
  enum { First, Hard, Combo, Rank, LegendLetter, FanLetter };
  void onCreate() override {
    g().isim = settings().readReal("isims.ini", "kayit", "kayit1");
    xscale = yscale = 0.5;
    // These two are made together with their card and need its speed and its 11-frame stop to keep
    // beside it. The others are made after the card has come to rest.
    if (row() == First || row() == Combo) {
      setSpeedDown(10);
      setTimer(0, 11);
    }
    letter_ = pick();
  }
  void onTimer(int index) override {
    if (index == 0) speed = 0;
  }
  void onStep() override {
    if (letter_) showLetter(*this, g(), letter_);
  }
  void onDraw(gfx::Canvas& canvas) override {
    if (letter_) SongObject::onDraw(canvas);
  }

 private:
  const char* pick() {
    const services::Settings& s = settings();
    switch (row()) {
      case First: {
        // The value comes from a shared global, so it is clamped to the table's seven rows before
        // use as an index.
        const FirstCompletion& f = kFirst[static_cast<std::size_t>(std::clamp(g().d1, 0.0, 6.0))];
        return readFile(s, f.file) == 0 ? f.letter : nullptr;
      }
      case Hard:
        // The trigger admits at most 191, so 300 is reached through the million it adds at frame
        // 1. This badge is made at frame 50, after that save.
        return readHardPoints(s) >= 300 ? "U" : nullptr;
      case Combo:
        return readFile(s, "kombokayit.ini") >= 40 ? "H" : nullptr;
      case Rank: {
        double r = readFile(s, "ranklar.ini");
        for (const RankLetter& l : kRankLetters)
          if (r == l.at) return l.letter;
        return nullptr;
      }
      case LegendLetter:
        return "N";
      default:
        return "Y";
    }
  }
  const char* letter_ = nullptr;
};

class UseItButton : public SongObject {
 public:
  void onCreate() override { alpha = 0; }
  void onStep() override {
    // Fades in over 20 steps and then stays at 1.
    alpha = std::min(1.0, alpha + 0.05);
    setPicture(g().dil == 0 ? "kullam_tr" : "kullam_ing");
  }
  void onRelease(const core::PointerEvent&) override { world().gotoScreen(kLoading); }
};

}  // namespace

// An `oda` without a row, such as 3, gives an empty string and not null.
const char* firstCompletionTrigger(int oda) {
  for (const FirstCompletion& f : kFirst)
    if (f.oda == oda) return f.kind;
  return "";
}

void registerAchievementKinds(core::KindRegistry& kinds) {
  int row = 0;
  for (const FirstCompletion& f : kFirst) kinds.add<FirstCompletionTrigger>(f.kind, row++);
  kinds.add<HardPointsTrigger>("bas_cokerme_cok_zor");
  kinds.add<ComboTrigger>("bas_fiday_kombo");
  kinds.add<ComboSaver>("skorkomboicin");
  kinds.add<RankCounter>("rank_sistemi");
  kinds.add<MetaAchievement>("basarim_org_ben_efsaneyim", Legend);
  kinds.add<MetaAchievement>("basarim_org_f", Fan);
  row = 0;
  for (const CardRow& c : kCards) {
    kinds.add<AchievementCard>(c.kind, row).picture(c.dark ? "isim_kara" : "isim_tr").depth(-500);
    // The letter "G" is only the starting picture. The badge's step replaces it with the picked
    // letter, and its draw shows nothing if there is none.
    kinds.add<LetterBadge>(c.badge, row).picture("G").depth(-510);
    ++row;
  }
  kinds.add<UseItButton>("rank_al").picture("kullam_tr").depth(-500);
}

}  // namespace velmo::songgame

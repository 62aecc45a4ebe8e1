/*
 * Builds the song list: the cards that open songs, with the badges and best-score rows around
 * them. One table drives most of it, since a card and its legend, watch and ready badges share a
 * row number and, through it, the same counter. Opening a gated card online raises and saves that
 * counter, and the watch and ready badges follow it in their steps. Score rows, their labels and
 * the ready badges go to sleep when created, until the activator wakes them at frame 100.
 */
#include "songgame/song_list.hpp"

#include <string>

#include "app/ad_points.hpp"
#include "app/language.hpp"
#include "app/saved_counts.hpp"
#include "songgame/result_table.hpp"
#include "songgame/song_game_art.hpp"
#include "songgame/song_table.hpp"

namespace velmo::songgame {
namespace {

using G = app::Globals;

constexpr const char* kAdsFile = "ads.ini";
constexpr const char* kSection = "Score";
// One saved count serves three cards that keep separate counters: opening card 10 writes 1, and
// cards 11 and 12 read that 1 when the list next creates them.
constexpr const char* kSharedKey = "Score11";  // cards 10, 11 and 12

// The position in this table is the row() of a card and its badges. The second value is the song
// number, which differs: d4_dombra at position 3 opens song 1.
constexpr ListCard kCards[] = {
    {"d1_adanali", 5, 10, true, &G::xadanali, "Score2", false, "d11", 60, "", "o_hazir_adanali"},
    {"d2_al_yazmalim", 4, 15, true, &G::xalyazmalim, "Score3", false, "d22", 65, "", "o_hazir_alyazmalim"},
    {"d3_cokertme", 3, 20, true, &G::xcokertme, "Score4", true, "d33", 70, "degil_cokertme",
     "o_hazir_cokertme"},
    {"d4_dombra", 1, 25, true, &G::xdombira, "Score5", true, "d44", 75, "degil_dombira", "o_hazir_dombira"},
    {"d5_fidayda", 2, 30, true, &G::xfidayda, "Score6", true, "d55", 80, "degil_fidayda", "o_hazir_fidayda"},
    {"d6_ksap", 6, 35, true, &G::xkasap, "Score7", true, "d66", 85, "degil_kasap", "o_hazir_kasap"},
    {"d7_misket", 7, 40, true, &G::xmisket, "Score8", true, "d77", 90, "degil_misket", "o_hazir_misket"},
    {"d8_odamk", 8, 45, true, &G::xodam, "Score9", true, "d88", 95, "degil_odam", "o_hazir_odam"},
    {"d9_senbirays", 9, 50, false, &G::xsen, "Score10", true, "d99", 100, "degil_senbir", "o_hazir_senbir"},
    {"d10_sivas_yoll", 10, 55, false, &G::xyoll, kSharedKey, true, "d100", 105, "degil_sivas",
     "o_hazir_sivas"},
    {"d11_kadifeden_kesesi", 11, 55, false, &G::xkadife, kSharedKey, true, "d111", 0, "", "o_hazir_kadife"},
    {"d12_yuksek_yuksek", 12, 55, false, &G::xyuksek, kSharedKey, true, "d222", 0, "", "o_hazir_yuksek"},
};

struct LockedCard {
  const char* kind;
  const char* open;
  int showAt;
  double aboveLevel;
};
// The last value is compared with >, so these cards open from level 5 and from level 10.
constexpr LockedCard kLocked[] = {
    {"d11_kilitli", "d11_kadifeden_kesesi", 32, 4},
    {"d12_kilitli", "d12_yuksek_yuksek", 55, 9},
};

// Where the open bonus cards put their row and ready badge.
constexpr double kRowDx = 66, kRowDy = 70, kReadyDy = 129;
constexpr double kBestLabelDy = -19;
// Indexed by the song number less 11: 157 for song 11, 168 for song 12.
constexpr double kReadyDx[] = {157, 168};

const ListCard& card(int row) {
  return kCards[static_cast<std::size_t>(row)];
}

double readAds(const services::Settings& s, const char* key) {
  return app::readCount(s, kAdsFile, kSection, key);
}

class SongCard : public SongObject {
 public:
  void onCreate() override {
    const ListCard& c = card(row());
    alpha = 0;
    g().*c.counter = readAds(settings(), c.key);
    // Cards 11 and 12 are what the locked cards turn into, so each brings its own score row and
    // ready badge, placed relative to itself.
    if (c.oda >= 11) {
      std::size_t bonus = static_cast<std::size_t>(c.oda - 11);
      world().create(resultRow(c.oda).listRow, x + kRowDx, y + kRowDy);
      world().create(c.ready, x + kReadyDx[bonus], y + kReadyDy);
    }
    setTimer(0, c.showAt);
  }
  void onTimer(int index) override {
    if (index != 0) return;
    if (card(row()).fades)
      fading_ = true;
    else
      alpha = 1;
  }
  void onStep() override {
    if (fading_) alpha += 0.05;
  }
  void onPress(const core::PointerEvent&) override {
    const ListCard& c = card(row());
    const char* room = songByNumber(c.oda)->room;
    if (!c.gated) {
      world().gotoScreen(room);
      return;
    }
    double& counter = g().*c.counter;
    // Online, a count of 0 becomes 1, is saved, passes the ad point and opens the room. Offline, 0
    // stays 0 and leads to the no-connection screen, while 3 stays 3 and still opens the room.
    if (services().network && services().network->online()) counter += 1;
    settings().writeReal(kAdsFile, kSection, c.key, counter);
    if (counter == 1) app::passAdPoint(context(), services(), services::AdKind::Rewarded);
    world().gotoScreen(counter >= 1 ? room : "baglanti_yook");
  }

 private:
  bool fading_ = false;
};

class LockedSongCard : public SongObject {
 public:
  void onCreate() override {
    alpha = 0;
    g().xyoll = readAds(settings(), kSharedKey);
    setTimer(0, kLocked[static_cast<std::size_t>(row())].showAt);
  }
  void onTimer(int index) override {
    if (index == 0) alpha = 1;
  }
  void onStep() override {
    const LockedCard& l = kLocked[static_cast<std::size_t>(row())];
    // Tested every step, so a level loaded or gained after creation still opens the card. The new
    // card then starts over at alpha 0 with its own delay of 55 frames.
    if (g().levelt > l.aboveLevel) world().changeKind(*this, l.open, true);
  }
};

class LegendBadge : public SongObject {
 public:
  void onCreate() override {
    const ListCard& c = card(row());
    // A legendAt of 0 means no entrance: the badge keeps its starting alpha, as those of songs 11
    // and 12 do.
    if (c.legendAt == 0) return;
    alpha = 0;
    setTimer(0, c.legendAt);
  }
  void onTimer(int index) override {
    if (index == 0) fading_ = true;
  }
  void onStep() override {
    if (fading_) alpha += 0.05;
  }

 private:
  bool fading_ = false;
};

// Waits 100 frames, then turns into the form that writes each legend badge's number on it.
class LegendNumbers : public SongObject {
 public:
  void onCreate() override {
    // Only form 0 waits; form 1 sets no timer, so it stays and draws.
    if (row() == 0) setTimer(0, 100);
  }
  void onTimer(int index) override {
    if (index == 0) world().changeKind(*this, "yazilari_goster2", true);
  }
  void onDraw(gfx::Canvas& canvas) override {
    if (row() == 0) return;
    canvas.setFont("badge_font");
    canvas.setAlign(gfx::HAlign::Center, gfx::VAlign::Middle);
    canvas.setColour(gfx::kWhite);
    for (const ListCard& c : kCards) {
      std::string number = std::to_string(static_cast<int>(resultRow(c.oda).legend));
      for (core::Instance* b : world().all(c.legendBadge)) canvas.text(b->x + 13, b->y + 23, number);
    }
  }
};

class WatchBadge : public SongObject {
 public:
  void onCreate() override { alpha = 0; }
  void onStep() override {
    setPicture(app::byLanguage(g().dil, "izleveactr", "izleveacing", "izleveacar"));
    alpha += 0.005;
    // A card opened on an earlier visit loses this badge as soon as SongCard has read a count
    // above 0.
    if (g().*card(row()).counter > 0) destroy();
  }
};

class ReadyBadge : public SongObject {
 public:
  void onCreate() override {
    // A gated card's badge stays invisible even after it is woken, until its counter has reached
    // 1.
    alpha = card(row()).gated ? 0 : 1;
    world().deactivateAll(kindName());
  }
  void onStep() override {
    double dil = g().dil;
    if (dil != 0 && dil != 1) return;
    setPicture(dil == 0 ? "hazir_tr" : "hazir_ing");
    if (g().*card(row()).counter >= 1) alpha = 1;
  }
};

class Activator : public SongObject {
 public:
  // Runs once, so anything that goes to sleep after frame 100 is not woken here.
  void onCreate() override { setTimer(0, 100); }
  void onTimer(int index) override {
    if (index != 0) return;
    for (const ResultRow& r : resultRows()) world().activateAll(r.listRow);
    world().activateAll(kListBestLabel);
    world().activateAll(kListLegendLabel);
    for (const ListCard& c : kCards) world().activateAll(c.ready);
  }
};

class Illustration : public SongObject {
 public:
  void onCreate() override { xscale = yscale = 0; }
  void onStep() override { xscale = yscale = std::min(1.0, xscale + 0.1); }
};

class ListExit : public SongObject {
 public:
  void onCreate() override {
    alpha = 0;
    // The exit begins to show at frame 130 and is opaque about 20 frames later.
    setTimer(0, 130);
  }
  void onTimer(int index) override {
    if (index == 0) fading_ = true;
  }
  void onStep() override {
    if (fading_) alpha = std::min(1.0, alpha + 0.05);
  }
  void onRelease(const core::PointerEvent&) override { world().gotoScreen("ana_ekran"); }

 private:
  bool fading_ = false;
};

// The best-score row of one song: its number in the tier's colour, its picture and its mark.
class BestScoreRow : public SongObject {
 public:
  void onCreate() override {
    const ResultRow& r = resultRows()[static_cast<std::size_t>(row())];
    // The row sleeps from here, but this method runs on to its end, so the score and its
    // companions are ready when it wakes.
    world().deactivateAll(kindName());
    g().*r.best = app::readCount(settings(), r.bestFile, kSection, "Score2");
    // Ids are kept instead of pointers, so onStep can look each instance up and skip one that is
    // gone.
    picture_ = world().create(r.listPicture, x + r.pictureDx, y + r.pictureDy)->id();
    mark_ = world().create(r.listMark, x + 1, y + 30)->id();
    // The word that says what the number is, above it; it sleeps and wakes with the row.
    world().create(kListBestLabel, x, y + kBestLabelDy);
  }
  void onStep() override {
    const TierLook& look = tierLook(rate(resultRows()[static_cast<std::size_t>(row())], best()));
    if (core::Instance* p = world().find(picture_)) {
      // The picture is set again every step; carrying the frame across keeps RowPicture's
      // animation where it was.
      double f = p->frame;
      p->setPicture(look.listPicture);
      p->frame = f;
    }
    if (core::Instance* m = world().find(mark_)) m->blend = look.markTint;
  }
  void onDraw(gfx::Canvas& canvas) override {
    const TierLook& look = tierLook(rate(resultRows()[static_cast<std::size_t>(row())], best()));
    canvas.setFont("font5");
    canvas.setAlign(gfx::HAlign::Center, gfx::VAlign::Middle);
    canvas.setColour(look.numberColour);
    canvas.text(x, y, app::wholeText(best()));
  }

 private:
  double best() const { return g().*resultRows()[static_cast<std::size_t>(row())].best; }
  core::InstanceId picture_{};
  core::InstanceId mark_{};
};

class RowPicture : public SongObject {
 public:
  void onCreate() override {
    alpha = 0;
    // Half a picture a frame for 35 frames, all while invisible: the animation stops after about
    // 17.5 pictures, and the fade starts at frame 100.
    frameSpeed = 0.5;
    setTimer(0, 35);
    setTimer(1, 100);
  }
  void onTimer(int index) override {
    if (index == 0) frameSpeed = 0;
    if (index == 1) fading_ = true;
  }
  void onStep() override {
    if (fading_) alpha += 0.05;
  }

 private:
  bool fading_ = false;
};

class RowMark : public SongObject {
 public:
  void onCreate() override {
    alpha = 0;
    // The same 100 frames as the activator's, so the mark appears together with the score row.
    setTimer(0, 100);
  }
  void onTimer(int index) override {
    if (index == 0) alpha = 1;
  }
};

}  // namespace

std::span<const ListCard> listCards() {
  return kCards;
}

void registerSongListKinds(core::KindRegistry& kinds) {
  int row = 0;
  for (const ListCard& c : kCards) {
    // Giving one row number to all the kinds of a card is what lets a badge find its card's
    // counter.
    kinds.add<SongCard>(c.kind, row).picture(std::string("kart_") + c.kind).depth(100);
    kinds.add<LegendBadge>(c.legendBadge, row).picture("efsane_rozet").depth(90);
    if (*c.watch) kinds.add<WatchBadge>(c.watch, row).picture("izleveactr").depth(80);
    kinds.add<ReadyBadge>(c.ready, row).picture("hazir_tr").depth(80);
    ++row;
  }
  // Counting starts again because these rows index kLocked, and further down resultRows().
  row = 0;
  for (const LockedCard& l : kLocked)
    kinds.add<LockedSongCard>(l.kind, row++).picture(std::string("kart_") + l.kind).depth(100);
  kinds.add<LegendNumbers>("yazilari_goster", 0);
  kinds.add<LegendNumbers>("yazilari_goster2", 1).depth(-10);
  kinds.add<Activator>("aktif_et").visible(false);
  kinds.add<Illustration>("derlik_liste_kiz").picture("liste_kiz").depth(120);
  kinds.add<ListExit>("o_cikis_liste").picture("liste_cikis").depth(50);
  row = 0;
  for (const ResultRow& r : resultRows()) {
    kinds.add<BestScoreRow>(r.listRow, row++).depth(70);
    // This first picture stands until the score row's first step sets the one for the song's tier.
    kinds.add<RowPicture>(r.listPicture).picture("vasat").depth(75);
    kinds.add<RowMark>(r.listMark).picture("renk_isareti").depth(75);
  }
}

}  // namespace velmo::songgame

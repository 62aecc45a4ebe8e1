/*
 * Plays out the result screen after a song. The run score is loaded into a global that the rating,
 * the best-score check and the drawing all share, and the check also sets which song is being
 * rated. The rating picture then leads a chain of timers: it wakes the hub button and creates the
 * rating word, which in turn wakes the glow and the sparks. Those decorations must already exist
 * asleep in the room, since they are activated and not created.
 */
#include "songgame/result_room.hpp"

#include <algorithm>
#include <string>

#include "app/saved_counts.hpp"
#include "songgame/result_table.hpp"
#include "songgame/song_table.hpp"

namespace velmo::songgame {
namespace {

constexpr const char* kSection = "Score";
constexpr const char* kKey = "Score2";
// The tier pictures are drawn small on the song list and four times as large here.
constexpr double kRatingScale = 4;

// muc is one less than the song number, as BestScoreCheck sets it: muc 0 means song 1.
const ResultRow& playedSong(const app::Globals& g) {
  return resultRow(g.muc + 1);
}

void drawWhole(gfx::Canvas& canvas, const char* font, double x, double y, double value, int colour) {
  canvas.setFont(font);
  canvas.setAlign(gfx::HAlign::Center, gfx::VAlign::Top);
  canvas.setColour(colour);
  canvas.text(x, y, app::wholeText(value));
}

class ResultScore : public SongObject {
 public:
  void onCreate() override {
    g().skor = 0;
    // BestScoreCheck compares g().skor in its own onCreate, so it sees the value from this file
    // only if it is created after this object.
    g().skor = app::readCount(settings(), "Settings3.ini", kSection, kKey);
  }
  void onDraw(gfx::Canvas& canvas) override {
    // A score of 99 uses font1 at height 90; 100 and above use font2 at height 110.
    bool small = g().skor <= 99;
    drawWhole(canvas, small ? "font1" : "font2", 390, small ? 90 : 110, g().skor, gfx::kWhite);
  }
};

class RatingPicture : public SongObject {
 public:
  void onCreate() override {
    sound().play("hisi", 1, false, audio::GainGroup::Notes);
    xscale = yscale = kRatingScale;
    frameSpeed = 0.5;
    // The picture animates for 35 frames at half speed and then holds. At frame 50 the word is
    // created, and its own timer wakes the glow and sparks 5 frames later.
    setTimer(0, 35);
    setTimer(1, 50);
  }
  void onTimer(int index) override {
    if (index == 0) {
      frameSpeed = 0;
    } else if (index == 1) {
      world().activateAll("o_facede_paylas");
      world().create("puan_yazi", x, y);
    }
  }
  void onStep() override {
    // The frame is carried across setPicture, so choosing the picture again on each step cannot
    // disturb the animation. Choosing it each step lets it follow skor and muc whichever object
    // sets them first.
    double f = frame;
    setPicture(tierLook(rate(playedSong(g()), g().skor)).resultPicture);
    frame = f;
  }
};

class RatingWord : public SongObject {
 public:
  void onCreate() override {
    alpha = 0;
    frameSpeed = 0.01;
    setTimer(0, 5);
  }
  void onTimer(int index) override {
    if (index != 0) return;
    sound().play("zillers", 1, false, audio::GainGroup::Notes);
    world().activateAll("yanlama_nokta_saga");
    world().activateAll("yanlama_nokta_sola");
    world().activateAll("o_ikil__efek");
  }
  void onStep() override {
    alpha += 0.1;
    double f = frame;
    setPicture(tierLook(rate(playedSong(g()), g().skor)).resultWord);
    frame = f;
  }
};

// One per song (its row of the result table).
class BestScoreCheck : public SongObject {
 public:
  void onCreate() override {
    const ResultRow& song = resultRows()[static_cast<std::size_t>(row())];
    g().muc = song.oda - 1;
    double stored = app::readCount(settings(), song.bestFile, kSection, kKey);
    // The larger of the two from the start: the achievements counted in this room see the best as
    // it stands after this run, never a weaker run's score.
    g().*song.best = std::max(stored, g().skor);
    // Equalling the best is no record: with 300 stored, a run of 300 changes nothing, while 301 is
    // written and brings up the banner.
    if (g().skor > stored) {
      settings().writeReal(song.bestFile, kSection, kKey, g().skor);
      world().create("o_yeni_rekorrr", 383, 380);
    }
  }
  void onStep() override {
    const ResultRow& song = resultRows()[static_cast<std::size_t>(row())];
    g().*song.best = app::readCount(settings(), song.bestFile, kSection, kKey);
  }
  void onDraw(gfx::Canvas& canvas) override {
    drawWhole(canvas, "font3", 466, 369, g().*resultRows()[static_cast<std::size_t>(row())].best,
              gfx::kWhite);
  }
};

class RecordBanner : public SongObject {
 public:
  void onCreate() override {
    xscale = yscale = 3;
    sound().play("duh", 1, false, audio::GainGroup::Notes);
    frameSpeed = 0.01;
    world().create("o_parlat", x, y);
    setTimer(0, 280);
    setTimer(1, 350);
  }
  void onStep() override {
    // Shrinks from 3 to 1 in about 20 steps; the limit keeps it from going on to nothing.
    xscale = std::max(1.0, xscale - 0.1);
    yscale = std::max(1.0, yscale - 0.1);
    // Starting at frame 280 from full alpha, the fade takes about 17 steps, so the banner is
    // already invisible when timer 1 destroys it at frame 350.
    if (fading_) alpha -= 0.06;
  }
  void onTimer(int index) override {
    if (index == 0) fading_ = true;
    if (index == 1) destroy();
  }

 private:
  bool fading_ = false;
};

class RecordShine : public SongObject {
 public:
  void onCreate() override {
    frameSpeed = 0.01;
    setTimer(0, 30);
    setTimer(1, 250);
  }
  void onStep() override {
    if (fading_) alpha -= 0.1;
  }
  void onTimer(int index) override {
    if (index == 0) fading_ = true;
    if (index == 1) destroy();
  }

 private:
  bool fading_ = false;
};

class FadingButton : public SongObject {
 public:
  void onCreate() override { alpha = 0; }
  void onStep() override { alpha += 0.05; }
};

class PlayAgain : public FadingButton {
 public:
  void onCreate() override {
    FadingButton::onCreate();
    sound().stopAll();
    // A flag of 0 marks the song to replay. All are raised here and the room's ReplayMarker then
    // clears its own, so this button has to be created before the marker; in the other order the
    // mark is lost and a press does nothing.
    for (const ResultRow& r : resultRows()) g().*r.replay = 1;
  }
  void onPress(const core::PointerEvent&) override {
    for (const ResultRow& r : resultRows())
      if (g().*r.replay == 0) {
        // Relies on songByNumber finding every song number of the result table.
        world().gotoScreen(songByNumber(r.oda)->room);
        return;
      }
  }
};

class ReplayMarker : public SongObject {
 public:
  void onCreate() override { g().*resultRows()[static_cast<std::size_t>(row())].replay = 0; }
};

class BackToListFromResult : public FadingButton {
 public:
  void onPress(const core::PointerEvent&) override { world().gotoScreen("derslik_liste"); }
};

class HubButton : public SongObject {
 public:
  void onCreate() override {
    // Motion and timer are set before the button goes to sleep because waking it does not run
    // onCreate again. It then travels for 60 frames at 7, about 420 pixels.
    speed = 7;
    direction = 90;
    setTimer(0, 60);
    world().deactivate(*this);
  }
  void onTimer(int index) override {
    if (index == 0) speed = 0;
  }
  void onRelease(const core::PointerEvent&) override { world().gotoScreen("ana_ekran"); }
};

class RatingGlow : public SongObject {
 public:
  void onCreate() override {
    xscale = 0.7;
    frameSpeed = 0.01;
    alpha = 0;
    world().deactivate(*this);
  }
  void onStep() override {
    // Alpha and width grow without a limit. Only the width is scaled: from 0.7 it takes 300 steps
    // to reach 1.
    alpha += 0.1;
    xscale += 0.001;
  }
};

class Spark : public SongObject {
 public:
  enum { Right, Left };
  void onCreate() override {
    world().deactivate(*this);
    speed = world().random().range(1, 4);
    direction = row() == Right ? 0 : 180;
  }
  // A spark needs 200 steps to fade from full alpha, and is removed when it leaves the screen, not
  // when it turns invisible.
  void onStep() override { alpha -= 0.005; }
  void onOutside() override { destroy(); }
};

}  // namespace

void registerResultRoomKinds(core::KindRegistry& kinds) {
  kinds.add<ResultScore>("puan_sistemi2").depth(-100);
  kinds.add<RatingPicture>("puan_resim").picture("vasat").depth(-50);
  kinds.add<RatingWord>("puan_yazi").picture("vasato").depth(-60);
  int row = 0;
  // Check and marker of one song share its row, the index both use to read resultRows().
  for (const ResultRow& r : resultRows()) {
    kinds.add<BestScoreCheck>(r.check, row).depth(-300);  // the best shows over the banner
    kinds.add<ReplayMarker>(r.marker, row).visible(false);
    ++row;
  }
  kinds.add<RecordBanner>("o_yeni_rekorrr").picture("yeni_rekor").depth(-200);
  kinds.add<RecordShine>("o_parlat").picture("rekor_parlak").depth(-210);
  kinds.add<PlayAgain>("tek_puan").picture("tekrar_oyna").depth(-100);
  kinds.add<BackToListFromResult>("tek_liste_don").picture("listeye_don_sonuc").depth(-100);
  kinds.add<HubButton>("o_facede_paylas").picture("ana_ekrana").depth(-100);
  kinds.add<RatingGlow>("o_ikil__efek").picture("puan_parilti").depth(-40);
  kinds.add<Spark>("yanlama_nokta_saga", Spark::Right).picture("yan_kivilcim").depth(-30);
  kinds.add<Spark>("yanlama_nokta_sola", Spark::Left).picture("yan_kivilcim").depth(-30);
}

}  // namespace velmo::songgame

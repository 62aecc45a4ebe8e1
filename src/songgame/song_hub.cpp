/*
 * Moves the player between the keyboard screens, the hub, the song list and the achievements page,
 * and keeps the song game's level and balance. Buttons act on release, and some remove the banner
 * or stop the sound before they change the screen. Globals carry what the next screen must know:
 * basarim_geri tells where the achievements page was opened from, and tani whether the welcome was
 * accepted. The level is loaded, capped, drawn and saved here, and certain levels turn a maker
 * without a picture into a card that raises the level by one.
 */
#include "songgame/song_hub.hpp"

#include <algorithm>
#include <string>

#include "app/ad_points.hpp"
#include "app/language.hpp"
#include "app/points.hpp"
#include "app/saved_counts.hpp"
#include "app/visits.hpp"
#include "songgame/first_visits.hpp"
#include "songgame/song_table.hpp"

namespace velmo::songgame {
namespace {

constexpr int kYellow = 0x00ffff;  // BGR
// SongListButton reads this entry and WelcomeOk writes it, so both must keep the same file,
// section and key.
constexpr const char* kWelcomeFile = "Settings33.ini";
constexpr const char* kSection = "Score";
constexpr const char* kKey = "Score2";

void drawWhole(gfx::Canvas& canvas, const char* font, gfx::HAlign align, double x, double y, double v,
               int colour) {
  canvas.setFont(font);
  canvas.setAlign(align, gfx::VAlign::Top);
  canvas.setColour(colour);
  // The cast drops the fraction, so 12.9 is written as 12.
  canvas.text(x, y, std::to_string(static_cast<long long>(v)));
}

class LessonsIcon : public SongObject {
 public:
  void onCreate() override {
    // A world without settings files keeps the bitti it has.
    if (services().settings) g().bitti = settings().readReal("Settings10.ini", kSection, kKey);
  }
  void onStep() override {
    // Arabic shows the English form, as every picture without an Arabic one does.
    setPicture(app::byLanguage(g().dil, "ders_ac_ikonu", "ders_ac_ikonuimg"));
  }
  void onRelease(const core::PointerEvent&) override {
    app::passAdPoint(context(), services(), services::AdKind::Interstitial);
    sound().stopAll();
    world().gotoScreen("ana_ekran");
  }
};

// Fully transparent, then fading in by 0.05 a frame from `after` frames, up to 1.
class DelayedFade : public SongObject {
 public:
  explicit DelayedFade(int after) : after_(after) {}
  // An override has to call this one, as SongListButton does, or the button gets neither its
  // starting alpha nor its timer.
  void onCreate() override {
    alpha = 0;
    setTimer(0, after_);
  }
  void onTimer(int index) override {
    if (index == 0) fading_ = true;
  }
  void onStep() override {
    if (fading_) alpha = std::min(1.0, alpha + 0.05);
  }

 private:
  int after_;
  bool fading_ = false;
};

class SongListButton : public DelayedFade {
 public:
  SongListButton() : DelayedFade(15) {}
  void onCreate() override {
    DelayedFade::onCreate();
    g().tani = 0;
  }
  void onRelease(const core::PointerEvent&) override {
    app::removeBannerAd(services());
    // Read again on release, since onCreate has put tani to 0.
    g().tani = settings().readReal(kWelcomeFile, kSection, kKey);
    // Only a welcome seen for certain skips it: any other stored value shows it again.
    world().gotoScreen(g().tani == 1 ? "derslik_liste" : "merhabalik");
  }
};

class AchievementsButton : public DelayedFade {
 public:
  // The list, how-to and achievements buttons wait 15, 20 and 25 frames, so they appear one after
  // another.
  AchievementsButton() : DelayedFade(25) {}
  void onRelease(const core::PointerEvent&) override {
    app::removeBannerAd(services());
    g().basarim_geri = 0;
    world().gotoScreen("basarimlar_sayfasi");
  }
};

class HowToPlayButton : public DelayedFade {
 public:
  HowToPlayButton() : DelayedFade(20) {}
  void onRelease(const core::PointerEvent&) override { world().gotoScreen("egitim_odasi"); }
};

class KeyboardAchievementsButton : public SongObject {
 public:
  // Arabic shows the English form, as every picture without an Arabic one does.
  void onStep() override { setPicture(app::byLanguage(g().dil, "basarimlars1_tr", "basarimlars1_ing")); }
  void onRelease(const core::PointerEvent&) override {
    app::removeBannerAd(services());
    sound().stopAll();
    // PageBack decodes this number: 2 stands for room261_siyah and 1 for any other screen, so the
    // two places must change together.
    g().basarim_geri = world().screen() == "room261_siyah" ? 2 : 1;
    world().gotoScreen("basarimlar_sayfasi");
  }
};

class AchievementsPage : public SongObject {
 public:
  void onStep() override { setPicture(app::byLanguage(g().dil, "basarimlar_arka", "basarimlar_arka_ing")); }
};

class PageBack : public SongObject {
 public:
  void onRelease(const core::PointerEvent&) override {
    double from = g().basarim_geri;
    // Everything but 1 and 2 leads to ana_ekran, which covers the 0 set by AchievementsButton.
    world().gotoScreen(from == 1 ? "room261" : from == 2 ? "room261_siyah" : "ana_ekran");
  }
};

class HubHome : public SongObject {
 public:
  void onRelease(const core::PointerEvent&) override {
    sound().stopAll();
    world().gotoScreen("room261");
  }
};

class WelcomePicture : public SongObject {
 public:
  void onCreate() override {
    g().tani = 0;
    // At 20 a frame for 40 frames the picture comes down about 800 before the timer stops it.
    setSpeedDown(20);
    setTimer(0, 40);
  }
  void onTimer(int index) override {
    if (index == 0) speed = 0;
  }
  // Every language but 0 shows the English picture.
  void onStep() override { setPicture(g().dil == 0 ? "merhaba_tr" : "merhaba_ing"); }
};

class WelcomeOk : public SongObject {
 public:
  void onCreate() override {
    speed = 20;
    direction = 90;
    setTimer(0, 50);
  }
  void onTimer(int index) override {
    if (index == 0) speed = 0;
  }
  void onStep() override { setPicture(g().dil == 0 ? "tmm" : "okay"); }
  void onRelease(const core::PointerEvent&) override {
    g().tani = 1;
    // The file decides at the next visit; without this write SongListButton would show the welcome
    // again.
    settings().writeReal(kWelcomeFile, kSection, kKey, 1);
    world().gotoScreen("derslik_liste");
  }
};

// The no-connection screen's way back: only a song card leads there, so back to the list.
class NoConnectionOk : public SongObject {
 public:
  void onStep() override { setPicture(g().dil == 0 ? "tmm" : "okay"); }
  void onRelease(const core::PointerEvent&) override { world().gotoScreen("derslik_liste"); }
};

// What the screen is for, in the chosen language.
class NoConnectionMessage : public SongObject {
 public:
  void onStep() override {
    setPicture(app::byLanguage(g().dil, "baglanti_yok_tr", "baglanti_yok_ing", "baglanti_yok_ar"));
  }
};

class SongGameLevels : public SongObject {
 public:
  void onCreate() override {
    app::loadLevel(g(), settings());
    loadFirstVisits(g(), settings());
    // The save waits for kVisitDelay, so a visit that ends sooner is not saved by this timer.
    setTimer(0, app::kVisitDelay);
  }
  void onTimer(int index) override {
    if (index == 0) app::saveLevel(g(), settings(), true);
  }
  void onStep() override {
    // Capped every step and not only on loading, so an increase made by another object is held
    // too.
    g().levelt = app::cappedLevel(g().levelt);
    g().vpara = std::min(g().vpara, app::kMaxBalance);
  }
  void onDraw(gfx::Canvas& canvas) override {
    drawWhole(canvas, "font16", gfx::HAlign::Right, 150, 126, g().levelt, gfx::kWhite);
    // 999 is drawn in font16 at 126, 1000 in font17 at 128; LevelBadge changes its picture at the
    // same limit.
    bool small = g().vpara <= 999;
    drawWhole(canvas, small ? "font16" : "font17", gfx::HAlign::Center, 90, small ? 126 : 128, g().vpara,
              kYellow);
  }
};

class LevelBadge : public SongObject {
 public:
  void onStep() override { setPicture(g().vpara > 999 ? "rank_yazisi_4" : "rank_yazisi"); }
};

class SurpriseMaker : public SongObject {
 public:
  void onCreate() override {
    if (!services().settings) return;  // a world without settings files holds no level
    // Read from the file and not taken from the global, so the choice does not depend on
    // SongGameLevels having run first.
    g().levelt = app::cappedLevel(app::readCount(settings(), "levels.ini", kSection, kKey));
    double l = g().levelt;
    // Only these exact levels bring a card; at 14 or 16 the maker stays as it is, without a
    // picture.
    if (l == 15 || l == 20 || l == 50)
      world().changeKind(*this, "a_surpiz_rank_donus", true);
    else if (l == 98)
      world().changeKind(*this, "a_final_rank", true);
  }
};

class SurpriseCard : public SongObject {
 public:
  enum { Surprise, Final };
  void onCreate() override {
    // The card drops about 10 * 9 = 90 from where the maker stood.
    setSpeedDown(10);
    setTimer(0, 9);
  }
  void onTimer(int index) override {
    if (index == 0) speed = 0;
  }
  void onRelease(const core::PointerEvent&) override {
    // Going from 15 to 16 also keeps the maker from offering the same card again. It is saved
    // before leaving, because the maker reads the file.
    g().levelt += 1;
    app::saveLevel(g(), settings(), false);
    sound().stopAll();
    world().gotoScreen(row() == Final ? "bitti_oda" : "yuklenme_ekrani");
  }
};

class EndButton : public SongObject {
 public:
  void onRelease(const core::PointerEvent&) override { world().gotoScreen("yuklenme_ekrani"); }
};

}  // namespace

void registerSongHubKinds(core::KindRegistry& kinds) {
  kinds.add<LessonsIcon>("o_ders_ac_ikonu").picture("ders_ac_ikonu").depth(-15);
  kinds.add<SongListButton>("o_listemiz").picture("listemiz").depth(-10);
  kinds.add<AchievementsButton>("o_basarimlar").picture("basarimlar_dugme").depth(-10);
  kinds.add<HowToPlayButton>("o_nasil_k").picture("nasil_oynanir").depth(-10);
  kinds.add<KeyboardAchievementsButton>("o_basarimlar2").picture("basarimlars1_tr").depth(-15);
  kinds.add<AchievementsPage>("o_basarimlar_arka").picture("basarimlar_arka").depth(10);
  kinds.add<PageBack>("o_basarimlar_geri").picture("sayfa_geri").depth(-10);
  kinds.add<HubHome>("o_ana_ekran_ev").picture("ana_ev").depth(-10);
  kinds.add<WelcomePicture>("merhaba").picture("merhaba_tr").depth(-5);
  // Despite the kind's name this is the welcome screen's button; the no-connection screen uses
  // o_baglanti_tamam below.
  kinds.add<WelcomeOk>("baglanti_yok_tamam").picture("tmm").depth(-10);
  kinds.add<NoConnectionOk>("o_baglanti_tamam").picture("tmm").depth(-10);
  kinds.add<NoConnectionMessage>("o_baglanti_yok_yazi").picture("baglanti_yok_tr").depth(-10);
  kinds.add<SongGameLevels>("level_sistemi_2").depth(-20);
  kinds.add<LevelBadge>("seviye_yazisi").picture("rank_yazisi").depth(-15);
  // Over every control of the screens it comes to, under the keyboard screen's panels. The cards
  // keep the maker's depth when it turns into one.
  constexpr double kCardDepth = -1000000;
  kinds.add<SurpriseMaker>("o_supriz_rank").depth(kCardDepth);
  kinds.add<SurpriseCard>("a_surpiz_rank_donus", SurpriseCard::Surprise)
      .picture("surpriz_kart")
      .depth(kCardDepth);
  // row() is Final only for this kind, and that is what sends its release to bitti_oda.
  kinds.add<SurpriseCard>("a_final_rank", SurpriseCard::Final).picture("final_kart").depth(kCardDepth);
  kinds.add<EndButton>("o_ve_bitti").picture("ve_bitti").depth(-10);
}

}  // namespace velmo::songgame

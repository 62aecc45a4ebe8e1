#include "songgame/tutorial.hpp"

#include <algorithm>
#include <string>

#include "app/language.hpp"
#include "songgame/song_object.hpp"

namespace velmo::songgame {
namespace {

constexpr int kPages = 5;
constexpr double kFade = 0.05;
// The prompt blinks from 0.1 up to the last step below 0.5; steps of 0.05 add up with a small error,
// so 0.5 is taken a little early.
constexpr double kBlinkTop = 0.5, kBlinkLow = 0.1, kBlinkSlack = 1e-9;
constexpr int kFingerLife = 150, kCaptionRise = 10;
constexpr int kSecondPromptLife = 100, kWellDoneLife = 100;
constexpr double kSecondPromptBelow = 130, kWellDoneRight = 30, kWellDoneAbove = 200;
constexpr int kBadgeLife = 150;
constexpr double kBadgeGrowth = 0.02;

std::string pageKind(int k) {
  return "o_e_" + std::to_string(k);
}

// Page k of five: fades in; a release, also mid fade, turns it into the next page or leaves for the
// practice after the last.
class Page : public SongObject {
 public:
  void onCreate() override { alpha = 0; }
  void onStep() override {
    alpha += kFade;
    const std::string n = std::to_string(row() + 1);
    setPicture(app::byLanguage(g().dil, "e_" + n + "_tr", "e_" + n + "_ing"));
  }
  void onRelease(const core::PointerEvent&) override {
    if (row() + 1 < kPages)
      world().changeKind(*this, pageKind(row() + 2), true);
    else
      world().gotoScreen("egitim_odasi_2");
  }
};

class PageFinger : public SongObject {
 public:
  void onCreate() override {
    setMotion(1, 0);
    frameSpeed = 0.05;
    setTimer(0, kFingerLife);
  }
  void onTimer(int) override { destroy(); }
};

// Rises faster by 1 px a frame for its first frames, then stands.
class PageCaption : public SongObject {
 public:
  void onStep() override {
    setPicture(g().dil == app::kTurkish ? "dok_tr" : "dok_ing");
    const int up = steps_ < kCaptionRise ? ++steps_ : 0;
    setMotion(0, -up);
  }

 private:
  int steps_ = 0;
};

class DemoNote : public SongObject {
 public:
  void onCreate() override {
    g().kappa = 0;
    setSpeedDown(2);
  }
  void onStep() override {
    if (g().kappa == 0 && !halted_ && y - ystart >= kDemoDrop) {
      halted_ = true;
      y = ystart + kDemoDrop;
      speed = 0;
    }
    if (g().kappa == 1) alpha -= kFade;
  }

 private:
  bool halted_ = false;
};

// The prompt and its caption: unseen, and due (`acco` 1) 160 frames after their creation.
class DueAfterWait : public SongObject {
 public:
  void onCreate() override {
    g().acco = 0;
    alpha = 0;
    setTimer(0, kPromptDue);
  }
  void onTimer(int) override { g().acco = 1; }
};

// The tap prompt: due with the finger; taken from the first frame, also unseen.
class TapPrompt : public DueAfterWait {
 public:
  void onTimer(int index) override {
    if (index == 0) {
      world().activateAll("parmak_o");
      DueAfterWait::onTimer(index);
    } else {
      world().destroyAll("nota_dur");
      destroy();
    }
  }
  void onStep() override {
    setPicture(app::byLanguage(g().dil, "dokun_tr", "dokun_ing"));
    if (g().acco != 1) return;
    alpha += kFade;
    if (alpha >= kBlinkTop - kBlinkSlack) alpha = kBlinkLow;
  }
  void onRelease(const core::PointerEvent&) override {
    // A tap before the prompt was due: its timer would still show the finger later, and nothing
    // would take it away again.
    setTimer(0, core::kTimerOff);
    core::World& w = world();
    w.destroyAll("parmak_o");
    w.destroyAll("o_e_bas");
    for (core::Instance* note : w.all("nota_dur")) note->setMotion(0, 1);
    g().kappa = 1;
    w.activateAll("nota_ble");
    w.activateAll("sonum");
    setTimer(1, kPracticeEnd);
  }
};

class PromptCaption : public DueAfterWait {
 public:
  void onStep() override {
    setPicture(app::byLanguage(g().dil, "e_bas_tr", "e_bas_ing"));
    if (g().acco == 1) alpha += kFade;
  }
};

// Hidden, frozen and deaf until the prompt's timer or its tap wakes it.
class Asleep : public SongObject {
 public:
  void onCreate() override { world().deactivate(*this); }
};

// Falls at 2 once awake.
class WaitingFaller : public Asleep {
 public:
  void onCreate() override {
    setSpeedDown(2);
    Asleep::onCreate();
  }
};

class PracticeNote : public WaitingFaller {
 public:
  void onCollision(core::Instance&) override {
    world().create("yandi_2", x, y + kSecondPromptBelow);
    world().changeKind(*this, "nota_ble2", true);
  }
};

class FadingNote : public SongObject {
 public:
  void onCreate() override { setSpeedDown(1); }
  void onStep() override { alpha -= 0.01; }
};

class EndMarker : public WaitingFaller {
 public:
  void onCreate() override {
    WaitingFaller::onCreate();
    alpha = 0;
  }
  void onCollision(core::Instance&) override { world().gotoScreen("tamamlandi_totorial"); }
};

class SecondPrompt : public SongObject {
 public:
  void onCreate() override {
    alpha = 0.7;
    setTimer(0, kSecondPromptLife);
  }
  void onStep() override { setPicture(app::byLanguage(g().dil, "dokun_alt_tr", "dokun_alt_ing")); }
  void onTimer(int) override { destroy(); }
  void onRelease(const core::PointerEvent&) override {
    world().create("o_tmmm", x + kWellDoneRight, y - kWellDoneAbove);
    destroy();
  }
};

class WellDone : public SongObject {
 public:
  void onCreate() override {
    setMotion(0, -1);
    setTimer(0, kWellDoneLife);
  }
  void onStep() override {
    setPicture(app::byLanguage(g().dil, "aferin_tr", "aferin_ing"));
    alpha -= 0.01;
  }
  void onTimer(int) override { destroy(); }
};

class CompletionBadge : public SongObject {
 public:
  void onCreate() override {
    xscale = yscale = 0;
    setTimer(0, kBadgeLife);
  }
  void onStep() override {
    setPicture(app::byLanguage(g().dil, "tamamlandi_tr", "tamamlandi_ing"));
    xscale = yscale = std::min(1.0, xscale + kBadgeGrowth);
  }
  void onTimer(int) override { world().gotoScreen("ana_ekran"); }
  void onReleaseAnywhere(const core::PointerEvent&) override { world().gotoScreen("ana_ekran"); }
};

}  // namespace

void registerTutorialKinds(core::KindRegistry& kinds) {
  for (int k = 1; k <= kPages; ++k)
    kinds.add<Page>(pageKind(k), k - 1).picture("e_" + std::to_string(k) + "_tr").depth(0);
  kinds.add<PageFinger>("barmakla").picture("barmak").depth(-10);
  kinds.add<PageCaption>("gecebilirsin_yazisi").picture("dok_tr").depth(-10);

  kinds.add<SongObject>("vurkac").picture("vurus_cizgisi").depth(-5);
  kinds.add<DemoNote>("nota_dur").picture("tus_dusen").depth(-10);
  kinds.add<TapPrompt>("yandi").picture("dokun_tr").depth(-20);
  kinds.add<PromptCaption>("o_e_bas").picture("e_bas_tr").depth(-20);
  kinds.add<Asleep>("parmak_o").picture("el1").depth(-30);
  kinds.add<PracticeNote>("nota_ble").picture("tus_dusen").depth(-10).collidesWith("vurkac");
  kinds.add<FadingNote>("nota_ble2").picture("tus_gecen").depth(-10);
  kinds.add<EndMarker>("sonum").picture("nota_bitis").collidesWith("vurkac");
  kinds.add<SecondPrompt>("yandi_2").picture("dokun_alt_tr").depth(-20);
  kinds.add<WellDone>("o_tmmm").picture("aferin_tr").depth(-30);

  kinds.add<CompletionBadge>("o_tamamlandi_basari").picture("tamamlandi_tr").depth(-10);
}

}  // namespace velmo::songgame

#include "rhythm/display/corner_badge.hpp"

#include "app/context.hpp"

namespace velmo::rhythm {
namespace {

constexpr double kBadgeDepth = -20;
constexpr double kGrow = 0.03;
constexpr double kFade = 0.05;

// Timer 0 shows it, timer 1 hides it; each arms the other.
class CornerBadge : public app::Object {
 public:
  void onCreate() override { alpha = 0; }
  void onTimer(int index) override {
    if (index == 0) {
      alpha = 1;
      setTimer(1, kBadgeShownFrames);
      world().create(names::kBadgeLogo, x + 5, y + 7);
    } else if (index == 1) {
      alpha = 0;
      setTimer(0, kBadgeHiddenFrames);
      world().destroyAll(names::kBadgeLogo);
      world().destroyAll(names::kLogoShine);
    }
  }
};

// Neither alpha is held within 0..1: each grows well past 1 before it starts to fade, so it stays
// fully opaque for a long while after its fade-out has begun.
class BadgeLogo : public app::Object {
 public:
  void onCreate() override {
    alpha = 0;
    silik = 0;
    setTimer(0, 50);
    setTimer(1, 190);
  }
  void onTimer(int index) override {
    if (index == 0) world().create(names::kLogoShine, x + 3, y + 17);
    if (index == 1) silik = 1;
  }
  void onStep() override {
    alpha += kGrow;
    if (silik == 1) alpha -= kFade;
  }
  int silik = 0;
};

class LogoShine : public app::Object {
 public:
  void onCreate() override {
    alpha = 0;
    silik = 0;
    setTimer(1, 185);
  }
  void onTimer(int index) override {
    if (index == 1) silik = 1;
  }
  void onStep() override {
    if (silik == 1) alpha -= kFade;
    alpha += kGrow;
  }
  int silik = 0;
};

}  // namespace

void registerCornerBadge(core::KindRegistry& kinds) {
  kinds.add<CornerBadge>(names::kCornerBadge).picture("kara_yuvarlak").depth(kBadgeDepth);
  kinds.add<BadgeLogo>(names::kBadgeLogo).picture("kara_logo").depth(kBadgeDepth - 1);
  kinds.add<LogoShine>(names::kLogoShine).picture("kara_isik").depth(kBadgeDepth - 2);
}

}  // namespace velmo::rhythm

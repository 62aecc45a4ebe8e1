#include "rhythm/tempo/wheel_banners.hpp"

#include <memory>

#include "app/context.hpp"

namespace velmo::rhythm {
namespace {

constexpr const char* kBannerKinds[] = {"o_teker_bilgi", "o_teker_bilgi2", "o_teker3", "o_teker4",
                                        "o_teker5",      "o_teker6",       "o_teker7", "o_teker8"};
constexpr int kWithHand = 0;
constexpr double kLeft = 180;
constexpr double kSlideIn = 105, kSlideOutWithHand = 105, kSlideOut = 200;
// The banners slide across the style buttons and the start/stop button to rest in a free spot: they
// pass behind the controls they cross (-10 and nearer) and in front of the neon strip (-5) and the
// band's backdrop, so that they read bright at rest. The hand pointer stays over the wheel it shows
// how to turn.
constexpr double kBannerDepth = -6, kHandDepth = -41;

void showHands(core::World& world, double alpha) {
  for (core::Instance* hand : world.all(kHandPointerKind)) hand->alpha = alpha;
}

class Banner : public app::Object {
 public:
  void onCreate() override {
    direction = kLeft;
    speed = kSlideIn;
    if (row() == kWithHand) showHands(world(), 0);
    setTimer(0, 7);
    setTimer(1, 100);
  }
  void onTimer(int index) override {
    if (index == 0) {
      speed = 0;
      if (row() == kWithHand) showHands(world(), 1);
    } else if (index == 1) {
      if (row() == kWithHand) showHands(world(), 0);
      direction = kLeft;
      speed = row() == kWithHand ? kSlideOutWithHand : kSlideOut;
    }
  }
  void onOutside() override {
    x = xstart;
    y = ystart;
    const char* next = random().choose({"o_teker_bilgi2", "o_teker_bilgi", "o_teker3", "o_teker4", "o_teker4",
                                        "o_teker5", "o_teker6", "o_teker7", "o_teker8"});
    world().changeKind(*this, next, true);
  }
};

// The hand walks along a short arc over the wheel and back, a pixel a frame.
const auto kHandPath = std::make_shared<core::Path>(core::Path{{{0, 0}, {10, -8}, {22, -8}, {30, 0}}});

class HandPointer : public app::Object {
 public:
  void onCreate() override { startPath(kHandPath, 1, core::PathEnd::Reverse); }
};

}  // namespace

void registerWheelBanners(core::KindRegistry& kinds) {
  int row = 0;
  for (const char* kind : kBannerKinds) kinds.add<Banner>(kind, row++).picture(kind).depth(kBannerDepth);
  kinds.add<HandPointer>(kHandPointerKind).picture("tker_eli").depth(kHandDepth);
}

}  // namespace velmo::rhythm

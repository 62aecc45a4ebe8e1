#pragma once
// The opening splash's unfolding elements: four boxes, the note panel, the app logo, two badges and the
// badge caption, and the small maker logo, one kind per row of a table. Each unfolds its height by its
// own step from 0 to 1, runs its timed actions (sounds, waking the next element, making the app logo),
// and folds away at its fold frame, its alpha and height falling by the row's steps until it is
// invisible (width 0) for the rest of its screen.
//
// Dormant rows hide themselves in their creation step; their frames count from the frame after another
// element shows them. Frames are counted from the element's own start, so the cascade keeps its timing
// whichever phase of a frame woke it. A height that has folded through zero is not drawn (it
// would show mirrored for the frame before it is set to 0).

#include <array>
#include <cstdint>
#include <span>

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

struct CascadeAction {
  enum class What : std::uint8_t { None, Play, Wake, Make };
  int at = 0;  // frames after the element's start
  What what = What::None;
  const char* name = nullptr;  // the sample, the kind to wake, the kind to make
  double dx = 0;               // where a made kind stands, from this element
};

struct CascadeRow {
  const char* kind;
  const char* picture;
  bool dormant;
  double unfoldStep;
  int foldAt;
  double foldAlpha, foldHeight;
  double depth;
  std::array<CascadeAction, 4> actions;
};

std::span<const CascadeRow> cascadeRows();

class CascadeElement : public app::Object {
 public:
  void onCreate() override;
  void onActivate() override;
  void onStep() override;
  void onDraw(gfx::Canvas& canvas) override;
  bool folding() const { return phase_ == 1; }

 private:
  const CascadeRow& spec() const;
  void start();
  void act(int age);
  double phase_ = 0;  // 0 opening, 1 closing
  std::int64_t start_ = -1;
};

void registerCascade(core::KindRegistry& kinds);

}  // namespace velmo::shell

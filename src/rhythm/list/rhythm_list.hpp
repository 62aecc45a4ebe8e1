#pragma once
// `o_ritim_acma_dugme`: the rhythm list's opener on both keyboard screens. Its release, all in that one
// event: reads the seven rhythm unlock groups and covers the locked ones, freezes the main-screen set
// (itself with it), lays the list chrome, the 98 entries in list order on the 17 x 6 grid with the four
// EMPTY tiles after NO 80, and the padlock plate at the far right. The running rhythm plays on.
// The title plate `o_b_ritimler`, the padlock plate `kilit_tr_o` and the covers are this panel's own.

#include "app/context.hpp"
#include "platform/core/kind.hpp"
#include "rhythm/list/ad_groups.hpp"

namespace velmo::rhythm::list {

inline constexpr const char* kRhythmListOpener = "o_ritim_acma_dugme";
inline constexpr const char* kRhythmTitle = "o_b_ritimler";
inline constexpr const char* kPadlockPlate = "kilit_tr_o";
inline constexpr double kPadlockX = 2170, kPadlockY = 70;

struct GridPoint {
  double x, y;
};
// Where entry NO stands; the EMPTY tiles stand at row 5, columns 10 to 13.
GridPoint gridPoint(int number);
inline constexpr GridPoint kEmptyCells[] = {{1276, 385}, {1401, 385}, {1526, 385}, {1651, 385}};

class RhythmListOpener : public app::Object {
 public:
  void onRelease(const core::PointerEvent&) override;
};

class RhythmTitlePlate : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;

 private:
  bool settled_ = false;
};

class PadlockPlate : public app::Object {
 public:
  void onStep() override;
};

// Lies over a locked group's column; its release replaces the group's prompt by a new one on itself.
class RhythmAdCover : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onRelease(const core::PointerEvent&) override;

 private:
  const RhythmGroup& group() const;
  bool grown_ = false;
};

void registerRhythmList(core::KindRegistry& kinds);

}  // namespace velmo::rhythm::list

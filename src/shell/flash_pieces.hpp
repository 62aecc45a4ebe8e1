#pragma once
// The opening splash's ten flash pieces `o_ix1` .. `o_ix10`: each sleeps until the one before it (the
// first: the note panel) wakes it, then shows at its placed size, grows by its step a frame, wakes the
// next piece 3 frames later and fades by 0.1 a frame from its sixth frame, gone by its sixteenth.

#include <cstdint>

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class FlashPiece : public app::Object {
 public:
  void onCreate() override;
  void onActivate() override;
  void onStep() override;

 private:
  std::int64_t start_ = -1;
};

inline constexpr int kFlashPieces = 10;
// How much a piece grows a frame: o_ix8 ten times faster than the rest.
double flashGrowth(int piece);

void registerFlashPieces(core::KindRegistry& kinds);

}  // namespace velmo::shell

/*
 * The pieces run as a chain: each sleeps from its creation, and once awake it grows, wakes the
 * next at age 3 and fades from age 6.
 */
#include "shell/flash_pieces.hpp"

#include <string>

namespace velmo::shell {
namespace {

constexpr int kWakeNextAt = 3;
constexpr int kFadeFrom = 6;
constexpr double kFadeStep = 0.1;
constexpr double kDepth = 10;

std::string pieceKind(int piece) {
  return "o_ix" + std::to_string(piece);
}

}  // namespace

double flashGrowth(int piece) {
  return piece == 8 ? 0.01 : 0.001;
}

void FlashPiece::onCreate() {
  start_ = -1;
  world().deactivate(*this);
}

void FlashPiece::onActivate() {
  // Only the first waking sets the start, so a later activation does not reset the age.
  if (start_ < 0) start_ = world().frameNumber();
}

void FlashPiece::onStep() {
  auto age = static_cast<int>(world().frameNumber() - start_);
  if (start_ < 0 || age <= 0) return;
  int piece = row();
  if (age == kWakeNextAt && piece < kFlashPieces) world().activateAll(pieceKind(piece + 1));
  xscale += flashGrowth(piece);
  yscale += flashGrowth(piece);
  // Ten steps, ages 6 to 15, take opacity from 1 to 0.
  if (age >= kFadeFrom) alpha -= kFadeStep;
}

void registerFlashPieces(core::KindRegistry& kinds) {
  for (int piece = 1; piece <= kFlashPieces; ++piece)
    kinds.add<FlashPiece>(pieceKind(piece), piece).picture("ix" + std::to_string(piece)).depth(kDepth);
}

}  // namespace velmo::shell

#pragma once
// `o_ses_acma_dugme`: the voice browser's opener on both keyboard screens. Its release, all in that one
// event: reads the four voice unlock groups and covers the locked ones, freezes the main-screen set
// (itself with it), lays the list chrome and the grid of 10 columns by 6 rows: the fifty voices, nine
// kit hits and one EMPTY tile. It changes no sound, no rhythm and not the voice.

#include <array>

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::voices {

inline constexpr const char* kVoiceBrowserOpener = "o_ses_acma_dugme";

// The grid, row by row: the entry number in each cell (`b_ses_N`), 0 for the EMPTY tile.
inline constexpr int kGridColumns = 10, kGridRows = 6;
using VoiceGrid = std::array<std::array<int, kGridColumns>, kGridRows>;
const VoiceGrid& voiceGrid();
// The cell's point: x = 26 + 125 column, y = 100 + 57 row.
inline constexpr double cellX(int column) {
  return 26 + 125.0 * column;
}
inline constexpr double cellY(int row) {
  return 100 + 57.0 * row;
}

class VoiceBrowserOpener : public app::Object {
 public:
  void onRelease(const core::PointerEvent&) override;
};

void registerVoiceBrowserOpener(core::KindRegistry& kinds);

}  // namespace velmo::voices

/*
 * Keeps the note blocks in one vector sorted by voice, so that binary search can hand out a
 * voice's blocks as one contiguous span. Both ways of adding keep that order, and insertion order
 * within a voice.
 */
#include "keyboard/note_table.hpp"

#include <algorithm>
#include <utility>

namespace velmo::keyboard {

void NoteTable::addLayer(int voice, const SampleSet& set, Yanki yanki, double level) {
  // Blocks already held for this voice, in whole layers: 0 give layer 0, 13 give layer 1.
  int layer = static_cast<int>(std::count_if(blocks_.begin(), blocks_.end(),
                                             [voice](const NoteBlock& b) { return b.voice == voice; }) /
                               kKeyCount);
  for (std::size_t k = 0; k < kKeyOrder.size(); ++k)
    blocks_.push_back(
        {kKeyOrder[k], voice, layer, set.samples[k], set.stops[k], yanki == Yanki::Writes, 1.0, level});
  // Keep a voice's blocks together whatever order its rows were added in.
  std::stable_sort(blocks_.begin(), blocks_.end(),
                   [](const NoteBlock& a, const NoteBlock& b) { return a.voice < b.voice; });
}

void NoteTable::addBlock(NoteBlock block) {
  auto after = std::upper_bound(blocks_.begin(), blocks_.end(), block.voice,
                                [](int v, const NoteBlock& b) { return v < b.voice; });
  blocks_.insert(after, std::move(block));
}

// A voice without blocks gives an empty span. The span points into blocks_, so adding blocks can
// invalidate it.
std::span<const NoteBlock> NoteTable::blocksOf(int voice) const {
  auto first = std::lower_bound(blocks_.begin(), blocks_.end(), voice,
                                [](const NoteBlock& b, int v) { return b.voice < v; });
  auto last =
      std::upper_bound(first, blocks_.end(), voice, [](int v, const NoteBlock& b) { return v < b.voice; });
  return {first, last};
}

}  // namespace velmo::keyboard

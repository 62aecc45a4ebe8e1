#pragma once
// Note blocks: what a note player does for one key code under one voice. A player holds one
// table of them; its engine runs the blocks of the current voice, layer by layer and in key order.

#include <span>
#include <string>
#include <vector>

#include "keyboard/sample_set.hpp"

namespace velmo::keyboard {

struct NoteBlock {
  int code = 0;
  int voice = 0;
  int layer = 0;  // 0 the first (or only) layer, 1 the second layer of a layered voice
  std::string sample;
  StopSet stopSet;          // stopped before the sample starts; null for a polyphonic set
  bool writesYanki = true;  // whether the started note becomes the last note for the bend keys
  double rate = 1;          // set on the new note at once; the white keys play at the sample's own rate
  double level = 1;         // likewise: a layer of a layered voice plays under its plain voice's level
};

// Whether a voice's notes become the last note for the bend keys.
enum class Yanki { Writes, Keeps };

class NoteTable {
 public:
  NoteTable(int firstVoice, int lastVoice) : firstVoice_(firstVoice), lastVoice_(lastVoice) {}

  // Appends the thirteen blocks of one layer of a voice, played at `level`. Layers are added first layer
  // first.
  void addLayer(int voice, const SampleSet& set, Yanki yanki = Yanki::Writes, double level = 1);
  // Appends one block after the blocks of its voice added so far.
  void addBlock(NoteBlock block);

  int firstVoice() const { return firstVoice_; }
  int lastVoice() const { return lastVoice_; }
  bool covers(int voice) const { return voice >= firstVoice_ && voice <= lastVoice_; }
  const std::vector<NoteBlock>& blocks() const { return blocks_; }
  // The blocks of one voice in the order they run: first layer in key order, then the second layer.
  std::span<const NoteBlock> blocksOf(int voice) const;

 private:
  int firstVoice_, lastVoice_;
  std::vector<NoteBlock> blocks_;
};

}  // namespace velmo::keyboard

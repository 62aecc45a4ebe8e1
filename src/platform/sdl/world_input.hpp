#pragma once
// Hands InputEvents to the world's pointers and keys, remembering what the world holds so that
// everything can be let go at once (focus lost, a modal box opening) and so that a release whose
// press the world never saw (the click that closed a modal box) is not passed on either.

#include <array>
#include <bitset>
#include <cstdint>

#include "platform/input/key_codes.hpp"
#include "platform/input/pointers.hpp"
#include "platform/sdl/event_translator.hpp"
#include "platform/sdl/input_event.hpp"

namespace velmo::sdl {

class WorldInput {
 public:
  WorldInput(input::PointerSet& pointers, input::KeyCodes& keys) : pointers_(pointers), keys_(keys) {}

  void apply(const InputEvent& event);
  // Releases every pointer and key the world holds.
  void releaseAll();
  bool holdsAnything() const;

 private:
  input::PointerSet& pointers_;
  input::KeyCodes& keys_;
  std::bitset<kLastFingerPointer + 1> heldPointers_;
  // Two keys can give one code (both control keys): the code is held while either is down.
  std::array<std::uint8_t, input::kKeyCodeCount> keysDown_{};
};

}  // namespace velmo::sdl

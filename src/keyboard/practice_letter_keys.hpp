#pragma once
// The practice keyboard's letter keys: thirteen key objects played from the letter keys of a hardware
// keyboard (A S D F G H J for do..si, Q W E R T Y for do'..la'), in the current voice for voices 1..12
// with a voice map of their own. No layout registers these codes, so a touch on one shows its pressed
// picture and plays nothing. The notes they start are not kept in `yanki`: the bend keys never reach them.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::keyboard {

inline constexpr int kLetterNoteCount = 13;
inline constexpr const char* kLetterKeyBed = "harf_klavye_yatagi";
inline constexpr const char* kLetterBlackKey = "harf_siyah_tus";  // do..si, then do'..la'
using LetterVoice = std::array<std::string, kLetterNoteCount>;

struct LetterKeyRow {
  std::string_view kind;
  int code;  // the letter's virtual-key code
  std::string_view idle;
  std::string_view pressed;
};

// Do..si then do'..la', as the keys stand left to right.
std::span<const LetterKeyRow> letterKeyRows();
// The samples of voice 1..12, by note; null for every other voice (they play nothing here).
const LetterVoice* letterVoice(int voice);
// What every letter key-down stops first, whatever the voice: the sets of voices 9, 1, 4, 2 and 3.
const std::vector<std::string>& letterStopList();

class LetterKey : public app::Object {
 public:
  void onKeyPress(int code) override;
  void onKeyHeld(int code) override;
  void onHeld(const core::PointerEvent&) override { showPressed(); }
  void onTimer(int index) override;
  // Its letter at the foot of the key, so a desktop player can find it.
  void onDrawOverlay(gfx::Canvas& canvas) override;

 private:
  const LetterKeyRow& keyRow() const { return letterKeyRows()[static_cast<std::size_t>(row())]; }
  void showPressed();
};

void registerLetterKeys(core::KindRegistry& kinds);

}  // namespace velmo::keyboard

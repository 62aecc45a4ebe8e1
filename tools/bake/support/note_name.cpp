/*
 * Reads a note name from left to right, letter, accidental, octave and cents, giving nothing when
 * a part does not fit.
 */
#include "support/note_name.hpp"

#include <cctype>
#include <charconv>

namespace velmo::bake {

namespace {

// Semitones above C for the letters A..G.
constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};

}  // namespace

std::optional<NotePitch> parseNoteName(std::string_view text) {
  if (text.empty()) return std::nullopt;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kLetterSemitones[letter - 'A'];
  std::size_t at = 1;
  // Only a lower-case 'b' flattens, though the letter itself may be in either case: 'bb2' is B
  // flat.
  if (at < text.size() && (text[at] == '#' || text[at] == 'b')) semitone += text[at++] == '#' ? 1 : -1;

  int octave = 0;
  bool negative = at < text.size() && text[at] == '-';
  if (negative) ++at;
  const char* begin = text.data() + at;
  const char* end = text.data() + text.size();
  auto [octaveEnd, octaveError] = std::from_chars(begin, end, octave);
  if (octaveError != std::errc() || octave > 9) return std::nullopt;
  if (negative) octave = -octave;

  NotePitch pitch;
  // Bb2 gives (2 + 1) * 12 + 10 = 46. An accidental may cross the octave: Cb4 is 59, below C4's
  // 60.
  pitch.key = (octave + 1) * 12 + semitone;
  if (octaveEnd != end) {
    if (*octaveEnd != '+' && *octaveEnd != '-') return std::nullopt;
    double cents = 0;
    auto [centsEnd, centsError] = std::from_chars(octaveEnd + 1, end, cents);
    if (centsError != std::errc() || centsEnd != end || cents > 100) return std::nullopt;
    pitch.cents = *octaveEnd == '-' ? -cents : cents;
  }
  // G9 is 127 and passes, G#9 is 128 and does not.
  if (pitch.key < 0 || pitch.key > 127) return std::nullopt;
  return pitch;
}

}  // namespace velmo::bake

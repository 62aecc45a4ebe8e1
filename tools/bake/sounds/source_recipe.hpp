#pragma once
// What a catalogue row's source column asks for. Three shapes:
//   layered   gm:BANK/PROG, ms:BANK/PROG, tm:BANK/PROG, drum:NOTE | drum:KIT/NOTE, avl:KIT/NOTE and
//             modal:DRUM/STROKE (sounds/modal_drum.hpp) layers joined by '+', each with an optional level
//             '@dB', then optional filters '|lp=HZ' '|hp=HZ' over the whole, '|partials' (tuning) and
//             '|key=-N' (the sample of a lower key), '|pick=DB/HZ' (a plectrum's strike at the onset, see
//             sounds/pluck_strike.hpp) and '|course=CENTS[@DB]' (a double course, or a musette's second
//             reed: every layer sounded again a few milliseconds later, CENTS sharp and DB under the first,
//             -6 unless given)
//   phrase:   voices separated by ';', each "LAYERED > EVENT EVENT ..." with EVENT =
//   NOTE@START[~LENGTH][!VEL]
//             (seconds; NOTE a note name for melodic voices, 'x' for drum voices)
//   loop:     loop:NAME, the pattern assets/rhythms/NAME.rhythm
//   speak:    words said by espeak-ng and shaped by sox (sounds/speech.hpp)

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sounds/pluck_strike.hpp"
#include "support/note_name.hpp"
#include "support/speech_recipe.hpp"

namespace velmo::bake {

// The soundfonts a layer can come from: General MIDI's FluidR3 ('gm:', and 'drum:' from its bank 128),
// MuseScore General ('ms:'), whose solo instruments are recorded apart from FluidR3's, and the two acoustic
// kits of the AVL drums ('avl:0/NOTE' Black Pearl, 'avl:1/NOTE' Red Zeppelin), recorded for real, one kit a
// soundfont on the General MIDI drum keys, and TimGM6mb ('tm:'), a small General MIDI set recorded apart from
// both (its bowed strings are not the violin that the other two fonts share).
enum SoundfontId {
  kFluidGm = 0,
  kMuseScore = 1,
  kAvlBlackPearl = 2,
  kAvlRedZeppelin = 3,
  kTimGm = 4,
  kSoundfontCount = 5
};

struct SourceLayer {
  int font = kFluidGm;
  bool drum = false;
  int bank = 0;          // melodic bank, or the FluidR3 drum kit's preset number in bank 128
  int program = 0;       // melodic program
  int drumNote = 0;      // the percussion key
  int modalStroke = -1;  // a drum stroke synthesised from its modes instead of a soundfont's (modal_drum.hpp)
  double levelDb = 0;
};

struct LayeredSource {
  std::vector<SourceLayer> layers;
  double lowPassHz = 0;  // 0: none
  double highPassHz = 0;
  bool tuneByPartials = false;  // '|partials': tuned by its low partials (lowPartialsCentre), not its period
  int keyShift = 0;             // '|key=-N': played from the sample of the key N semitones lower, retuned up
  PickStrike pick;              // '|pick=DB/HZ'
  double courseCents = 0;       // '|course=CENTS[@DB]': 0 for a single string
  double courseDb = -6;
  bool drum() const { return !layers.empty() && layers.front().drum; }
};

struct PhraseEvent {
  NotePitch note;  // unused for drum voices
  double start = 0;
  double length = 0.25;
  int velocity = 0;  // 0: the row's
};

struct PhraseVoice {
  LayeredSource source;
  std::vector<PhraseEvent> events;
};

struct Phrase {
  std::vector<PhraseVoice> voices;
  double end() const;  // when the last event lets go
};

struct LoopSource {
  std::string pattern;
};

using SourceRecipe = std::variant<LayeredSource, Phrase, LoopSource, Speech>;

// The recipe, or nothing with `error` set.
std::optional<SourceRecipe> parseSourceRecipe(std::string_view text, std::string* error);
std::optional<LayeredSource> parseLayeredSource(std::string_view text, std::string* error);

}  // namespace velmo::bake

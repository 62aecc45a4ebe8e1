#pragma once
// Spoken and sung shouts: words said by espeak-ng and shaped by sox, one layer per voice, mixed at their
// starts. The recipe text comes from the catalogues, so nothing of it reaches a shell: the programs are
// started with argument lists, the words must be plain words, and sox takes only the effects listed in
// speech.cpp (none of which reads or writes a file).
//
//   speak:LAYER;LAYER;...
//   LAYER = OPTION OPTION ... > WORDS
//   OPTION  v=VOICE       espeak-ng voice, e.g. tr, tr+m3, ar+f2 (default tr)
//           p=PITCH       0-99 (default 50)
//           s=SPEED       words per minute, 80-450 (default 160)
//           at=SECONDS    where the layer starts in the shout (default 0)
//           db=LEVEL      the layer's level, -40 to 12 (default 0)
//           fx=EFFECT,ARG,ARG...   a sox effect with its arguments, in the order given (repeatable)
//   WORDS   letters, blanks and the marks ' , . ! ? -, not starting with '-'

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/audio_buffer.hpp"

namespace velmo::bake {

struct SpeechLayer {
  std::string voice = "tr";
  int pitch = 50;
  int speed = 160;
  double start = 0;
  double levelDb = 0;
  std::vector<std::vector<std::string>> effects;  // each: the effect's name, then its arguments
  std::string words;
};

struct Speech {
  std::vector<SpeechLayer> layers;
};

// The recipe after "speak:", or nothing with `error` set.
std::optional<Speech> parseSpeech(std::string_view text, std::string* error);

// Every layer said, shaped and mixed into mono audio at the baked rate. False with `error` set when a program
// is missing or fails.
bool renderSpeech(const Speech& speech, AudioBuffer& out, std::string* error);

}  // namespace velmo::bake

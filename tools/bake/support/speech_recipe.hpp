#pragma once
// The speak: recipe of the catalogues: words said by espeak-ng and shaped by sox, one layer per voice, mixed
// at their starts (rendered by tools/bake/sounds/speech.cpp). The recipe text comes from the catalogues, so
// it is held to what cannot steer the programs: the words must be plain words that cannot pass for an option,
// and sox takes only the effects listed in speech_recipe.cpp (none of which reads or writes a file) with
// arguments that are numbers, never paths.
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

}  // namespace velmo::bake

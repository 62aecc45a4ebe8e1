#pragma once
// Renders the speak: recipe (support/speech_recipe.hpp). espeak-ng and sox are started with argument lists,
// never through a shell.

#include <string>

#include "support/audio_buffer.hpp"
#include "support/speech_recipe.hpp"

namespace velmo::bake {

// Every layer said, shaped and mixed into mono audio at the baked rate. False with `error` set when a program
// is missing or fails.
bool renderSpeech(const Speech& speech, AudioBuffer& out, std::string* error);

}  // namespace velmo::bake

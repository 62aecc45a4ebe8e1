#pragma once
// Turns one catalogue row into its finished audio: notes, hits and phrases mono, loops stereo
// where their content is and mono where it is not.

#include <string>

#include "sounds/synth_renderer.hpp"
#include "support/audio_buffer.hpp"
#include "support/sound_catalogue.hpp"

namespace velmo::bake {

// Whether the row can be rendered: its recipe parses, fits its kind and pitch, and its pattern reads. False
// with `error` set. Cheap; the baker checks every row before it renders any.
bool checkRow(const SoundRow& row, const std::string& rhythmDir, std::string* error);

// `rhythmDir` holds the loop patterns. False with `error` set when the row cannot be rendered.
bool renderRow(SynthRenderer& synth, const SoundRow& row, const std::string& rhythmDir, AudioBuffer& out,
               std::string* error);

// The pattern file a loop row reads, or empty for other rows (its contents belong in the row's bake hash).
std::string patternPath(const SoundRow& row, const std::string& rhythmDir);

}  // namespace velmo::bake

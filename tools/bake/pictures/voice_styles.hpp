#pragma once
// The voice browser's pictures (voice_styles.cpp): the entries' tiles with their instrument, the voice
// display's instrument pictures, the ad-lock covers and the ad-unlock prompts.

#include <span>

#include "pictures/styles.hpp"

namespace velmo::bake::pictures {

// instrument_tile (instrument=NAME colour=C), instrument_display (instrument=NAME label=TEXT),
// ad_cover, ad_prompt (label=TEXT label2=TEXT lang=L).
std::span<const Style> voiceStyles();

}  // namespace velmo::bake::pictures

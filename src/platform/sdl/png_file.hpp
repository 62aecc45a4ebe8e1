#pragma once
// PNG files to and from SDL surfaces, through libpng alone: the pictures are all the app reads and
// the screenshots all it writes, so it loads no other image codec.

#include <SDL2/SDL_surface.h>

#include <string>

namespace velmo::sdl {

// The picture as 32-bit RGBA (straight alpha), or null with `error` set. The caller frees it.
SDL_Surface* loadPng(const std::string& path, std::string& error);
// Writes a surface of any format as an RGBA PNG. False with `error` set.
bool savePng(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace velmo::sdl

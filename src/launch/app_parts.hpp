#pragma once
// Everything the app is made of before a backend runs it: kinds, screen layouts, the picture
// catalogue, the font table and VELMO's own state.

#include <string>

#include "app/context.hpp"
#include "platform/core/kind.hpp"
#include "platform/core/screen.hpp"
#include "platform/gfx/font_table.hpp"
#include "platform/gfx/picture_catalogue.hpp"

namespace velmo::launch {

struct AppParts {
  core::KindRegistry kinds;
  core::ScreenRegistry screens;
  gfx::PictureCatalogue pictures;
  gfx::FontTable fonts;
  app::Context context;
};

// False (after a message on standard error) when a catalogue cannot be read.
bool assemble(AppParts& parts);
// Where the baked pictures are.
std::string pictureDirectory();

}  // namespace velmo::launch

#pragma once
// What every VELMO object reaches besides the runtime: the app's global values, and whether the
// sounds are loaded yet (the loading screen waits for them).

#include <functional>
#include <set>
#include <string>

#include "app/globals.hpp"
#include "app/theme_pictures.hpp"
#include "platform/core/instance.hpp"
#include "platform/core/world.hpp"
#include "platform/services/settings.hpp"

namespace velmo::app {

struct Context {
  Globals globals;
  // True once every sample has been read from disk (or failed to); the headless backend and a silent
  // desktop have nothing to wait for.
  std::function<bool()> soundsLoaded = [] { return true; };
  // The points file: loaded in this run; readable (an unreadable one is never written); faults named.
  bool pointsLoaded = false;
  bool pointsReadable = true;
  std::set<std::string> pointsReported;
  // The ad controller has ended the consent flow: ad points may load and show from now on.
  bool adsReady = false;
  ThemePictures themePictures;
};

// The base of VELMO's object kinds: an instance with short ways to the globals and the settings files.
// A picture with forms per colour theme draws in the current theme's form.
class Object : public core::Instance {
 public:
  gfx::PictureId drawnPicture() const override { return themed(picture); }

 protected:
  gfx::PictureId themed(gfx::PictureId id) const {
    auto* c = static_cast<Context*>(world().userData());
    return c ? c->themePictures.form(world().pictures(), id, c->globals.renk) : id;
  }
  Context& context() const { return *static_cast<Context*>(world().userData()); }
  Globals& g() const { return context().globals; }
  services::Settings& settings() const { return *services().settings; }
  bool soundsLoaded() const { return context().soundsLoaded(); }
};

}  // namespace velmo::app

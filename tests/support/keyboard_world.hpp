#pragma once
// A headless world of the real app's kinds and screens for the keyboard's tests, with one extra screen
// per keyboard layout (the layout and the three note players), the app's picture catalogue, and the
// script driver to press keys and touch the screen.

#include <memory>
#include <string>
#include <vector>

#include "app/context.hpp"
#include "platform/core/world.hpp"
#include "platform/headless/event_log.hpp"
#include "platform/headless/recording_sound.hpp"
#include "platform/headless/script_driver.hpp"

namespace velmo::testing {

class KeyboardWorld {
 public:
  // `screen` is an app screen or a layout's kind, which names the test screen holding that layout.
  explicit KeyboardWorld(const std::string& screen);

  // Runs driver lines ("touch 0 down 95 400", "key 96 down", "frames 1", ...).
  void run(const std::string& script);

  core::World& world() { return *world_; }
  app::Globals& globals() { return context_.globals; }
  headless::RecordingSound& sound() { return sound_; }
  std::vector<std::string> sounding() const;
  std::vector<int> pressedCodes() const;
  // The pictures the last frame drew in the world layer, in paint order.
  std::vector<std::string> drawnPictures() const;
  const gfx::SpriteCommand* drawn(const std::string& picture, double x, double y) const;
  int count(const std::string& kind) const { return world_->count(kind); }

 private:
  core::KindRegistry kinds_;
  core::ScreenRegistry screens_;
  gfx::PictureCatalogue pictures_;
  app::Context context_;
  headless::EventLog log_;
  headless::RecordingSound sound_{log_};
  std::unique_ptr<core::World> world_;
  std::unique_ptr<headless::ScriptDriver> driver_;
};

}  // namespace velmo::testing

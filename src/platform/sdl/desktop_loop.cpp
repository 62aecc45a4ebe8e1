#include "platform/sdl/desktop_loop.hpp"

#include <SDL2/SDL.h>

#include <cstdio>
#include <optional>
#include <string>

#include "platform/sdl/draw_list_replay.hpp"
#include "platform/sdl/event_translator.hpp"
#include "platform/sdl/frame_clock.hpp"
#include "platform/sdl/key_table.hpp"
#include "platform/sdl/modal_layers.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/sdl/world_input.hpp"
#include "platform/services/desktop_device.hpp"

namespace velmo::sdl {

namespace {

constexpr Rgba kLayerBackground{0x1b, 0x1c, 0x20, 255};

// Lets the screen saver run only while the app allows power saving; applied when it changes.
class ScreenSaverSwitch {
 public:
  explicit ScreenSaverSwitch(const services::DesktopPower* power) : power_(power) {}
  void update() {
    bool allowed = !power_ || power_->powerSavingEnabled();
    if (applied_ == allowed) return;
    applied_ = allowed;
    if (allowed)
      SDL_EnableScreenSaver();
    else
      SDL_DisableScreenSaver();
  }

 private:
  const services::DesktopPower* power_;
  std::optional<bool> applied_;  // SDL's own default differs from ours, so the first update always applies
};

class DesktopLoop {
 public:
  DesktopLoop(core::World& world, Window& window, const DesktopHooks& hooks, const DesktopOptions& options)
      : world_(world),
        window_(window),
        options_(options),
        input_(world.pointers(), world.keys()),
        modal_(hooks),
        screenSaver_(hooks.power),
        clock_(core::kFramesPerSecond) {}

  void run() {
    screenSaver_.update();
    present();  // the first one can take a while (the driver warms up): the schedule starts after it
    clock_.start(FrameClock::Clock::now());
    while (!finished()) {
      sleepUntil(clock_.nextDeadline());
      pumpEvents();
      int due = clock_.framesDue(FrameClock::Clock::now());
      for (int i = 0; i < due && !finished(); ++i) {
        world_.frame();
        ++framesRun_;
        // A modal box the frame opened takes over the input from here on.
        if (modal_.active()) input_.releaseAll();
      }
      screenSaver_.update();
      present();
    }
  }

 private:
  bool finished() const {
    return quit_ || world_.ended() || (options_.maxFrames >= 0 && framesRun_ >= options_.maxFrames);
  }

  void pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) quit_ = true;
      if (isFullscreenKey(event)) {
        window_.toggleFullscreen();
        continue;
      }
      std::optional<InputEvent> translated = translator_.translate(event, window_.geometry());
      if (!translated) continue;
      if (modal_.active()) {
        input_.releaseAll();
        modal_.handle(*translated);
      } else {
        input_.apply(*translated);
      }
    }
  }

  static bool isFullscreenKey(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_F11;
  }

  void present() {
    SDL_Renderer* renderer = window_.renderer();
    LayerPainter painter(renderer, window_.pixelViewport());
    painter.begin(kLayerBackground);
    // A frame cut short by a screen change left the previous list in place: it is shown again.
    replayDrawList(painter, world_.drawList(), world_.pictures());
    modal_.paint(painter);
    painter.end();
    SDL_RenderPresent(renderer);
  }

  core::World& world_;
  Window& window_;
  const DesktopOptions& options_;
  EventTranslator translator_;
  WorldInput input_;
  ModalLayers modal_;
  ScreenSaverSwitch screenSaver_;
  FrameClock clock_;
  std::int64_t framesRun_ = 0;
  bool quit_ = false;
};

int cannotOpen(const std::string& reason) {
  std::fprintf(stderr, "velmo: cannot open a window: %s\n", reason.c_str());
  return 1;
}

}  // namespace

int runDesktop(core::World& world, DesktopHooks hooks, const DesktopOptions& options) {
  VideoSession video;
  if (!video.ok()) return cannotOpen(video.error());
  std::string error;
  std::unique_ptr<Window> window = Window::open(options.fullscreen, error);
  if (!window) return cannotOpen(error);
  DesktopLoop(world, *window, hooks, options).run();
  return 0;
}

}  // namespace velmo::sdl

#include "platform/sdl/desktop_loop.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/sdl/draw_list_replay.hpp"
#include "platform/sdl/event_translator.hpp"
#include "platform/sdl/frame_pacer.hpp"
#include "platform/sdl/key_table.hpp"
#include "platform/sdl/layer_snapshot.hpp"
#include "platform/sdl/modal_layers.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/sdl/window_painter.hpp"
#include "platform/sdl/world_input.hpp"
#include "platform/services/desktop_device.hpp"

namespace velmo::sdl {

namespace {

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

bool isFullscreenKey(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_F11;
}

// A finger id for a scripted pointer that no real touch device would use.
constexpr SDL_TouchID kScriptTouchDevice = 0x7e1;

}  // namespace

class DesktopWindow::Loop {
 public:
  Loop(core::World& world, std::unique_ptr<Window> window, const DesktopHooks& hooks,
       const DesktopOptions& options)
      : world_(world),
        window_(std::move(window)),
        options_(options),
        resources_(window_->renderer(), world.pictures(), options.pictureDirectory, options_.fonts),
        input_(world.pointers(), world.keys()),
        modal_(hooks),
        screenSaver_(hooks.power),
        pacer_(core::kFramesPerSecond),
        painter_(*window_, resources_, options.paintInPart) {}

  int run() {
    start();
    while (!finished()) {
      int due = waitForFrame();
      pumpEvents();  // whatever came while deciding: the frame latches it just before its steps
      for (int i = 0; i < due && !finished(); ++i) frame();
      screenSaver_.update();
      if (!finished()) presentIfChanged();
    }
    return saveAskedScreenshot();
  }

  bool runFrame() {
    start();
    pumpEvents();
    if (finished()) return false;
    waitForFrame();  // a script runs every frame: a late one is not skipped
    pumpEvents();
    if (finished()) return false;
    frame();
    screenSaver_.update();
    presentIfChanged();
    return true;
  }

  void sendPointer(int pointer, PointerAction action, double layerX, double layerY) {
    WindowGeometry g = window_->geometry();
    double wx = g.viewport.x + layerX * g.viewport.scale, wy = g.viewport.y + layerY * g.viewport.scale;
    SDL_Event e{};
    if (pointer == kMousePointer) {
      if (action == PointerAction::Move) {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = window_->id();
        e.motion.x = static_cast<Sint32>(std::lround(wx));
        e.motion.y = static_cast<Sint32>(std::lround(wy));
      } else {
        e.type = action == PointerAction::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = window_->id();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = action == PointerAction::Down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(std::lround(wx));
        e.button.y = static_cast<Sint32>(std::lround(wy));
      }
    } else {
      e.type = action == PointerAction::Down   ? SDL_FINGERDOWN
               : action == PointerAction::Move ? SDL_FINGERMOTION
                                               : SDL_FINGERUP;
      e.tfinger.touchId = kScriptTouchDevice;
      e.tfinger.fingerId = pointer;
      e.tfinger.x = static_cast<float>(wx / g.width);
      e.tfinger.y = static_cast<float>(wy / g.height);
      e.tfinger.windowID = window_->id();
    }
    SDL_PushEvent(&e);
  }

  void sendKey(int code, bool down) {
    SDL_Scancode scancode = scancodeFor(code);
    if (scancode == SDL_SCANCODE_UNKNOWN) return;
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = window_->id();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    SDL_PushEvent(&e);
  }

  const PaintCounts& paintCounts() const { return painter_.counts(); }

  bool screenshot(const std::string& path, std::string& error) {
    return saveLayerPng(
        window_->renderer(), kLayerBackground, [this](LayerPainter& p) { paintLayer(p); }, path, error);
  }

 private:
  void start() {
    if (started_) return;
    started_ = true;
    screenSaver_.update();
    presentIfChanged();  // the first one can take a while (the driver warms up): the schedule starts after it
    if (options_.firstFrameShown) options_.firstFrameShown();
    pacer_.start(FrameClock::Clock::now());
  }

  void frame() {
    world_.frame();
    ++framesRun_;
    pacer_.inputStillQueued(world_.pointers().transitionQueued() || world_.keys().transitionQueued());
    // A modal box the frame opened takes over the input from here on.
    if (modal_.active()) input_.releaseAll();
  }

  bool finished() const {
    return quit_ || world_.ended() || (options_.maxFrames >= 0 && framesRun_ >= options_.maxFrames);
  }

  // Waits on the window's events, handing each to the world as it comes, until a frame is due: its
  // deadline, or a press that may start it early. Returns how many frames to run (0 when the loop
  // is finishing).
  int waitForFrame() {
    for (;;) {
      auto now = FrameClock::Clock::now();
      if (int due = pacer_.framesDue(now); due > 0) return due;
      auto left = pacer_.wakeTime() - now;
      // SDL waits in whole milliseconds: rounding up wakes at most a millisecond late, on a schedule
      // that never drifts, rather than spinning through the last one.
      auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max<long long>(ms, 1)))) {
        handle(event);
        pumpEvents();
      }
      if (finished()) return 0;
    }
  }

  void pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
  }

  void handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) quit_ = true;
    if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
        event.type == SDL_RENDER_DEVICE_RESET)
      repaint_ = true;  // exposed, resized, restored: what is on screen may be gone
    if (isFullscreenKey(event)) {
      window_->toggleFullscreen();
      return;
    }
    std::optional<InputEvent> translated = translator_.translate(event, window_->geometry());
    if (!translated) return;
    if (modal_.active()) {
      input_.releaseAll();
      modal_.handle(*translated);
    } else {
      input_.apply(*translated);
      pacer_.inputArrived(*translated);
    }
  }

  void paintLayer(LayerPainter& painter) {
    // A frame cut short by a screen change left the previous list in place: it is shown again.
    replayDrawList(painter, world_.drawList(), resources_);
    modal_.paint(painter, resources_);
  }

  // Paints what changed since the frame on screen; everything when a modal layer (which animates on
  // its own) is up or just went, or when what is on screen may be gone.
  void presentIfChanged() {
    bool modal = modal_.active();
    painter_.paint(world_.drawList(), repaint_ || modal || modalShown_,
                   [this](LayerPainter& p) { modal_.paint(p, resources_); });
    resources_.pictures.frameShown(world_.drawList());
    repaint_ = false;
    modalShown_ = modal;
  }

  int saveAskedScreenshot() {
    if (options_.screenshotPath.empty()) return 0;
    std::string error;
    if (screenshot(options_.screenshotPath, error)) return 0;
    std::fprintf(stderr, "velmo: cannot save the screenshot %s: %s\n", options_.screenshotPath.c_str(),
                 error.c_str());
    return 1;
  }

 private:
  core::World& world_;
  std::unique_ptr<Window> window_;
  const DesktopOptions options_;  // a copy: the font table must live as long as the texts
  DrawResources resources_;
  EventTranslator translator_;
  WorldInput input_;
  ModalLayers modal_;
  ScreenSaverSwitch screenSaver_;
  FramePacer pacer_;
  WindowPainter painter_;
  std::int64_t framesRun_ = 0;
  bool repaint_ = false;
  bool modalShown_ = false;
  bool quit_ = false;
  bool started_ = false;
};

DesktopWindow::DesktopWindow(std::unique_ptr<VideoSession> video, std::unique_ptr<Loop> loop)
    : video_(std::move(video)), loop_(std::move(loop)) {}

DesktopWindow::~DesktopWindow() = default;

std::unique_ptr<DesktopWindow> DesktopWindow::open(core::World& world, const DesktopHooks& hooks,
                                                   const DesktopOptions& options, std::string& error) {
  auto video = std::make_unique<VideoSession>();
  if (!video->ok()) {
    error = video->error();
    return nullptr;
  }
  std::unique_ptr<Window> window = Window::open(options.fullscreen, error);
  if (!window) return nullptr;
  auto loop = std::make_unique<Loop>(world, std::move(window), hooks, options);
  return std::unique_ptr<DesktopWindow>(new DesktopWindow(std::move(video), std::move(loop)));
}

int DesktopWindow::run() {
  return loop_->run();
}
bool DesktopWindow::runFrame() {
  return loop_->runFrame();
}
void DesktopWindow::sendPointer(int pointer, PointerAction action, double layerX, double layerY) {
  loop_->sendPointer(pointer, action, layerX, layerY);
}
void DesktopWindow::sendKey(int code, bool down) {
  loop_->sendKey(code, down);
}
std::int64_t DesktopWindow::paintedFrames() const {
  return loop_->paintCounts().frames;
}
const PaintCounts& DesktopWindow::paintCounts() const {
  return loop_->paintCounts();
}
bool DesktopWindow::screenshot(const std::string& path, std::string& error) {
  return loop_->screenshot(path, error);
}

int runDesktop(core::World& world, DesktopHooks hooks, const DesktopOptions& options) {
  std::string error;
  std::unique_ptr<DesktopWindow> window = DesktopWindow::open(world, hooks, options, error);
  if (!window) {
    std::fprintf(stderr, "velmo: cannot open a window: %s\n", error.c_str());
    return 1;
  }
  return window->run();
}

}  // namespace velmo::sdl

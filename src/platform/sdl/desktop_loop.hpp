#pragma once
// The desktop backend: opens the window and runs the started world at 60 frames a second until the
// app ends, the window is closed or the frame budget is spent. A script can drive it instead, one
// frame at a time, with its input sent through the window's own event queue.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/world.hpp"
#include "platform/gfx/font_table.hpp"
#include "platform/sdl/desktop_hooks.hpp"
#include "platform/sdl/draw_damage.hpp"

namespace velmo::sdl {

struct DesktopOptions {
  bool fullscreen = false;
  std::int64_t maxFrames = -1;   // when >= 0, stop after this many frames
  std::string pictureDirectory;  // the baked <name>.png files
  gfx::FontTable fonts;
  std::string screenshotPath;  // when set, the layer of the last frame is saved here as a PNG
  // False paints every changed frame whole, as with a renderer that keeps no pixels (to measure).
  bool paintInPart = true;
  // Called once the first frame is on screen, before the schedule starts: work that can wait until
  // the window shows something (loading the sounds) starts here.
  std::function<void()> firstFrameShown;
};

class VideoSession;

enum class PointerAction { Down, Move, Up };

class DesktopWindow {
 public:
  // `world.start()` has been called. Null with `error` set when no window can be opened.
  static std::unique_ptr<DesktopWindow> open(core::World& world, const DesktopHooks& hooks,
                                             const DesktopOptions& options, std::string& error);
  ~DesktopWindow();

  // Runs frames on the schedule until the app ends, the window closes or the budget is spent; then
  // saves the screenshot if one was asked for. Returns the exit code (0, or 1 if that failed).
  int run();

  // One frame on the schedule: waits for its time (taking the window's events meanwhile), runs the
  // world's frame and shows it if its picture changed. False, running nothing, once the window was closed or
  // the app ended.
  bool runFrame();
  // Input as the window would get it from the mouse (pointer 0), a finger (the others) or the
  // keyboard, mapped through the letterbox and the key table; it reaches the world in the next frame.
  void sendPointer(int pointer, PointerAction action, double layerX, double layerY);
  void sendKey(int code, bool down);
  // How many frames were painted and shown so far (a frame whose picture did not change is not).
  std::int64_t paintedFrames() const;
  // The same with how many were painted in part and how many output pixels were painted in all.
  const PaintCounts& paintCounts() const;
  // The layer of the last frame shown, as an 800 x 480 PNG.
  bool screenshot(const std::string& path, std::string& error);

  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

 private:
  class Loop;
  DesktopWindow(std::unique_ptr<VideoSession> video, std::unique_ptr<Loop> loop);
  std::unique_ptr<VideoSession> video_;  // shut down after everything the loop holds
  std::unique_ptr<Loop> loop_;
};

// Opens the window and runs it (DesktopWindow::run). Returns the process exit code: 0, or 1 when no
// window can be opened (after one line on stderr) or the screenshot could not be saved.
int runDesktop(core::World& world, DesktopHooks hooks, const DesktopOptions& options);

}  // namespace velmo::sdl

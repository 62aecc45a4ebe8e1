#pragma once
// Key codes: desktop virtual-key numbers, held either by a hardware key or by a pointer lying in a
// rectangle of the 800 x 480 layer registered under that code. One code, whatever its source.

#include <bitset>
#include <cstdint>
#include <vector>

#include "platform/input/pointers.hpp"

namespace velmo::input {

inline constexpr int kKeyCodeCount = 256;
using KeySet = std::bitset<kKeyCodeCount>;
using RectHandle = std::int64_t;  // 0 is never a handle

class KeyCodes {
 public:
  // Registers a rectangle (top-left x, y, width, height; right and bottom edges excluded).
  RectHandle addRect(int code, double x, double y, double w, double h);
  void removeRect(RectHandle handle);
  void clearRects() { rects_.clear(); }
  std::size_t rectCount() const { return rects_.size(); }

  // The layer the rectangles are given in; pointers arrive in 800 x 480 and are mapped onto it.
  void setLayerSize(double w, double h) {
    layerW_ = w;
    layerH_ = h;
  }

  // Raw hardware key changes from a backend (queued like pointer changes).
  void keyDown(int code);
  void keyUp(int code);

  void beginFrame(const PointerSet& pointers);
  // A hardware key change still waiting for a later frame.
  bool transitionQueued() const { return !pending_.empty(); }

  bool pressed(int code) const { return valid(code) && pressed_[static_cast<std::size_t>(code)]; }
  bool held(int code) const { return valid(code) && held_[static_cast<std::size_t>(code)]; }
  bool released(int code) const { return valid(code) && released_[static_cast<std::size_t>(code)]; }
  bool anyCodeHeld() const { return held_.any(); }
  const KeySet& heldSet() const { return held_; }
  const KeySet& pressedSet() const { return pressed_; }
  const KeySet& releasedSet() const { return released_; }

  // Hardware keys alone.
  bool hardwarePressed(int code) const { return valid(code) && hwPressed_[static_cast<std::size_t>(code)]; }
  bool hardwareHeld(int code) const { return valid(code) && hwHeld_[static_cast<std::size_t>(code)]; }
  bool noHardwareKeyHeld() const { return hwHeld_.none(); }
  // The key's state right now, including changes not yet latched into a frame.
  bool direct(int code) const { return valid(code) && rawDown_[static_cast<std::size_t>(code)]; }

 private:
  static bool valid(int code) { return code >= 0 && code < kKeyCodeCount; }
  struct Rect {
    RectHandle handle;
    int code;
    double x, y, w, h;
  };
  struct Pending {
    int code;
    bool down;
  };

  std::vector<Rect> rects_;
  RectHandle nextHandle_ = 1;
  double layerW_ = 800, layerH_ = 480;
  std::vector<Pending> pending_;
  KeySet rawDown_, hwHeld_, hwPressed_, held_, pressed_, released_;
};

}  // namespace velmo::input

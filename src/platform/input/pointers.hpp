#pragma once
// Pointers (mouse and touch fingers) as the frame loop sees them: one latched state per frame.

#include <vector>

namespace velmo::input {

struct Pointer {
  int id = 0;
  double x = 0, y = 0;  // in the 800 x 480 layer
  double previousX = 0, previousY = 0;
  bool down = false;            // held during this frame
  bool pressed = false;         // went down this frame
  bool released = false;        // came up this frame (x, y is where it came up)
  bool moved = false;           // position changed since last frame
  double downX = 0, downY = 0;  // where it went down
  bool dragging = false;        // moved far enough since going down to count as a drag
  bool dragStarted = false;     // the drag began this frame
  bool dragEnded = false;       // the drag ended this frame (the pointer came up)
  bool claimed = false;         // taken by a gesture: its release is no tap on what lies under it
};

// How far (in layer pixels) a held pointer must travel before its movement counts as a drag.
inline constexpr double kDragThreshold = 4.0;

class PointerSet {
 public:
  // Raw state changes from a backend; they are applied in order, at most one press or release per
  // pointer per frame, so a tap that starts and ends between two frames is still seen held once.
  void down(int id, double x, double y);
  void move(int id, double x, double y);
  void up(int id);

  // Applies the pending changes that fit into this frame and latches the per-frame flags.
  void beginFrame();

  // Every pointer ever seen, in id order; a pointer that came up stays where it ended (hover).
  const std::vector<Pointer>& all() const { return pointers_; }
  const Pointer* find(int id) const;
  // Takes a held pointer for a gesture (a swipe): until it goes down again, its release reaches no
  // object under it. Releases anywhere and the drag's end still come.
  void claim(int id);
  bool anyDown() const;
  // A press or release still waiting for a later frame.
  bool transitionQueued() const;

 private:
  enum class Change { Down, Move, Up };
  struct Pending {
    int id;
    Change change;
    double x, y;
  };
  Pointer& at(int id);

  std::vector<Pointer> pointers_;
  std::vector<Pending> pending_;
};

}  // namespace velmo::input

#pragma once
// A gain that moves linearly to a target over a number of frames (a group's volume, the pause fade).

#include <cstddef>

namespace velmo::audio {

class GainRamp {
 public:
  explicit GainRamp(float value = 1) : value_(value), target_(value) {}

  void rampTo(float target, std::size_t frames) {
    target_ = target;
    if (frames == 0) {
      value_ = target;
      left_ = 0;
      step_ = 0;
      return;
    }
    left_ = frames;
    step_ = (target - value_) / static_cast<float>(frames);
  }

  float value() const { return value_; }
  float target() const { return target_; }
  bool moving() const { return left_ > 0; }

  // The gain for the next frame, then advances by one frame.
  float next() {
    float v = value_;
    if (left_ > 0) {
      if (--left_ == 0)
        value_ = target_;
      else
        value_ += step_;
    }
    return v;
  }

 private:
  float value_;
  float target_;
  float step_ = 0;
  std::size_t left_ = 0;
};

}  // namespace velmo::audio

#pragma once
// Small device facilities: network status, vibration, tilt and the power-saving switch.

#include <vector>

namespace velmo::services {

class Network {
 public:
  virtual ~Network() = default;
  virtual bool online() const = 0;
};

class Vibration {
 public:
  virtual ~Vibration() = default;
  virtual bool hasVibrator() const = 0;
  // Alternating pause and buzz lengths in milliseconds, as the documents give them (30, 30, 30).
  virtual void vibrate(const std::vector<int>& pattern) = 0;
};

class Tilt {
 public:
  virtual ~Tilt() = default;
  // Device tilt on the y axis, as an accelerometer reading (about -1 .. 1).
  virtual double tiltY() const = 0;
};

class Power {
 public:
  virtual ~Power() = default;
  // false keeps the screen awake while the app runs.
  virtual void setPowerSaving(bool enabled) = 0;
};

}  // namespace velmo::services

#pragma once
// The desktop has no vibrator and no tilt sensor. The power-saving switch is kept for the window
// backend, which lets the screen saver run only while power saving is on.

#include <vector>

#include "platform/services/device.hpp"

namespace velmo::services {

class DesktopVibration final : public Vibration {
 public:
  bool hasVibrator() const override { return false; }
  void vibrate(const std::vector<int>&) override {}
};

class DesktopTilt final : public Tilt {
 public:
  double tiltY() const override { return 0; }
};

class DesktopPower final : public Power {
 public:
  void setPowerSaving(bool enabled) override { powerSaving_ = enabled; }
  bool powerSavingEnabled() const { return powerSaving_; }

 private:
  bool powerSaving_ = true;  // the system's own behaviour until the app asks otherwise
};

}  // namespace velmo::services

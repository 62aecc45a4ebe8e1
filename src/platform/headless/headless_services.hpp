#pragma once
// The headless driver's small services: they do nothing real, write what the app asked for to the
// event log, and answer what the script says (network status, tilt). The headless device is a phone, so
// it has a vibrator.
//
// Log lines (after "F <frame> "):
//   url KIND            a link of that kind was opened (the kind, not the address)
//   vibrate 30,30,30    the pattern, joined by commas
//   powersave on|off
//   msgbox "TEXT"       the box closes itself at the next poll

#include <string_view>
#include <vector>

#include "platform/headless/event_log.hpp"
#include "platform/headless/headless_ads.hpp"
#include "platform/services/services.hpp"

namespace velmo::headless {

class HeadlessLinks final : public services::Links {
 public:
  explicit HeadlessLinks(EventLog& log) : log_(log) {}
  void open(std::string_view kind, std::string_view url) override;

 private:
  EventLog& log_;
};

class HeadlessNetwork final : public services::Network {
 public:
  bool online() const override { return online_; }
  void setOnline(bool online) { online_ = online; }

 private:
  bool online_ = true;
};

class HeadlessVibration final : public services::Vibration {
 public:
  explicit HeadlessVibration(EventLog& log) : log_(log) {}
  bool hasVibrator() const override { return true; }
  void vibrate(const std::vector<int>& pattern) override;

 private:
  EventLog& log_;
};

class HeadlessTilt final : public services::Tilt {
 public:
  double tiltY() const override { return tiltY_; }
  void setTiltY(double tiltY) { tiltY_ = tiltY; }

 private:
  double tiltY_ = 0;
};

class HeadlessPower final : public services::Power {
 public:
  explicit HeadlessPower(EventLog& log) : log_(log) {}
  void setPowerSaving(bool enabled) override;

 private:
  EventLog& log_;
};

class HeadlessMessageBox final : public services::MessageBox {
 public:
  explicit HeadlessMessageBox(EventLog& log) : log_(log) {}
  int show(std::string_view text) override;
  void poll(services::AsyncQueue& queue) override;

 private:
  EventLog& log_;
  std::vector<int> open_;
  int nextId_ = 1;
};

// Every headless service, owned together for one run; settings come from elsewhere.
struct HeadlessServices {
  explicit HeadlessServices(EventLog& log)
      : links(log), vibration(log), power(log), messageBox(log), ads(log) {}

  HeadlessLinks links;
  HeadlessNetwork network;
  HeadlessVibration vibration;
  HeadlessTilt tilt;
  HeadlessPower power;
  HeadlessMessageBox messageBox;
  HeadlessAds ads;

  services::Services bundle(services::Settings* settings) {
    return {settings, &links, &network, &vibration, &tilt, &power, &messageBox, &ads};
  }
};

}  // namespace velmo::headless

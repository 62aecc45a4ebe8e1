#pragma once
// A sound that hands out handles and plays nothing: the desktop's stand-in when no audio device
// can be opened.

#include "platform/audio/sound.hpp"

namespace velmo::audio {

class SilentSound : public Sound {
 public:
  SoundHandle play(std::string_view, int, bool, std::optional<GainGroup>) override { return next_++; }
  void stop(std::string_view) override {}
  void stop(SoundHandle) override {}
  void stopAll() override {}
  void stopGroup(GainGroup) override {}
  void pauseAll() override {}
  void resumeAll() override {}
  void setRate(SoundHandle, double) override {}
  void setLevel(SoundHandle, double) override {}
  void setSampleRate(std::string_view, double) override {}
  void setGain(GainGroup, double, double) override {}
  bool isPlaying(SoundHandle) const override { return false; }

 private:
  SoundHandle next_ = 1;
};

}  // namespace velmo::audio

#pragma once
// The headless sound: plays nothing, writes every call to the event log (a gain only when it changes),
// and keeps enough state to answer whether a handle still plays (a sound plays until it is stopped).

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/sound.hpp"
#include "platform/headless/event_log.hpp"

namespace velmo::headless {

class RecordingSound : public audio::Sound {
 public:
  explicit RecordingSound(EventLog& log) : log_(log) {}

  audio::SoundHandle play(std::string_view sample, int priority, bool loop,
                          std::optional<audio::GainGroup> group = std::nullopt) override;
  void stop(std::string_view sample) override;
  void stop(audio::SoundHandle handle) override;
  void stopAll() override;
  // Logs a `stophandle` line for each sound of the group it stops.
  void stopGroup(audio::GainGroup group) override;
  void pauseAll() override;
  void resumeAll() override;
  void setRate(audio::SoundHandle handle, double rate) override;
  void setLevel(audio::SoundHandle handle, double level) override;
  void setSampleRate(std::string_view sample, double rate) override;
  void setGain(audio::GainGroup group, double gain, double rampSeconds) override;
  bool isPlaying(audio::SoundHandle handle) const override;

  struct Voice {
    audio::SoundHandle handle;
    std::string sample;
    double rate;
    std::optional<audio::GainGroup> group;  // as the play named it; none: the sample's own
    double level = 1;
  };
  // What is sounding now, oldest first (tests read this).
  const std::vector<Voice>& playing() const { return playing_; }

 private:
  EventLog& log_;
  audio::SoundHandle next_ = 1;
  std::vector<Voice> playing_;
  std::vector<std::pair<std::string, double>> sampleRates_;
  // The gain last logged per group: the gain knobs set theirs every frame, and a set to the gain a
  // group already has is not logged again.
  std::optional<double> gains_[audio::kGainGroupCount];
};

}  // namespace velmo::headless

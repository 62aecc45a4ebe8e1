/*
 * Models sound output as a list of voices: play appends one, the stop calls erase from it and the
 * setters edit the voices that match. Handles count up from one, so a handle names at most one
 * voice. Calls are logged even when no voice matched, except that a group stop writes nothing for
 * an empty group and a repeated gain is dropped.
 */
#include "platform/headless/recording_sound.hpp"

#include <algorithm>

namespace velmo::headless {

audio::SoundHandle RecordingSound::play(std::string_view sample, int priority, bool loop,
                                        std::optional<audio::GainGroup> group) {
  audio::SoundHandle handle = next_++;
  // A sample without a stored rate starts at 1. setSampleRate keeps one entry per name, so at most
  // one matches here.
  double rate = 1;
  for (const auto& [name, r] : sampleRates_)
    if (name == sample) rate = r;
  playing_.push_back({handle, std::string(sample), rate, group});
  log_.write("play " + std::string(sample) + " prio=" + std::to_string(priority) +
             " loop=" + (loop ? "1" : "0") + " handle=" + std::to_string(handle));
  return handle;
}

void RecordingSound::stop(std::string_view sample) {
  std::erase_if(playing_, [&](const Voice& v) { return v.sample == sample; });
  log_.write("stop " + std::string(sample));
}

void RecordingSound::stop(audio::SoundHandle handle) {
  std::erase_if(playing_, [&](const Voice& v) { return v.handle == handle; });
  log_.write("stophandle " + std::to_string(handle));
}

void RecordingSound::stopGroup(audio::GainGroup group) {
  // The handles are copied out first because stop(handle) erases from playing_, which would
  // invalidate a loop running over it. A voice played without a group equals no group and stays.
  std::vector<audio::SoundHandle> stopping;
  for (const Voice& v : playing_)
    if (v.group == group) stopping.push_back(v.handle);
  for (audio::SoundHandle handle : stopping) stop(handle);
}

void RecordingSound::stopAll() {
  playing_.clear();
  log_.write("stopall");
}

// The voices stay in the list, so isPlaying still answers true for them during a pause.
void RecordingSound::pauseAll() {
  log_.write("pauseall");
}
void RecordingSound::resumeAll() {
  log_.write("resumeall");
}

// Changes this voice only: the rate stored for its sample is untouched, and the next play starts
// from that one.
void RecordingSound::setRate(audio::SoundHandle handle, double rate) {
  for (auto& v : playing_)
    if (v.handle == handle) v.rate = rate;
  log_.write("rate " + std::to_string(handle) + " " + EventLog::number(rate));
}

void RecordingSound::setLevel(audio::SoundHandle handle, double level) {
  for (auto& v : playing_)
    if (v.handle == handle) v.level = level;
  log_.write("level " + std::to_string(handle) + " " + EventLog::number(level));
}

void RecordingSound::setSampleRate(std::string_view sample, double rate) {
  auto it = std::find_if(sampleRates_.begin(), sampleRates_.end(),
                         [&](const auto& e) { return e.first == sample; });
  if (it == sampleRates_.end())
    sampleRates_.emplace_back(std::string(sample), rate);
  else
    it->second = rate;
  // Sounding voices follow too, losing a rate of their own: after setRate 2 and then a sample rate
  // of 0.5, the voice has 0.5.
  for (auto& v : playing_)
    if (v.sample == sample) v.rate = rate;
  log_.write("samplerate " + std::string(sample) + " " + EventLog::number(rate));
}

void RecordingSound::setGain(audio::GainGroup group, double gain, double /*rampSeconds*/) {
  // Empty until the group's first set, so that one is logged whatever its value. Sets of 0.5, 0.5
  // and 1 write two lines.
  std::optional<double>& last = gains_[static_cast<int>(group)];
  if (last == gain) return;
  last = gain;
  log_.write(std::string("gain ") + audio::gainGroupName(group) + " " + EventLog::number(gain));
}

bool RecordingSound::isPlaying(audio::SoundHandle handle) const {
  return std::any_of(playing_.begin(), playing_.end(), [&](const Voice& v) { return v.handle == handle; });
}

}  // namespace velmo::headless

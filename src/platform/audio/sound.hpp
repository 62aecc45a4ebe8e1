#pragma once
// What the app asks of sample playback. The mixer and the recorders implement it.

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmo::audio {

// Never reused within a run; 0 means "no sound".
using SoundHandle = std::uint64_t;
inline constexpr SoundHandle kNoSound = 0;

// Notes and Rhythm hold the samples of their catalogue group. Bass holds no sample of its own: it is
// the low band of the rhythm group (bass_band.hpp), so its gain lowers the rhythm's bass and never
// the notes, and the rhythm's gain covers the bass band too.
enum class GainGroup { Notes = 0, Rhythm = 1, Bass = 2 };
inline constexpr int kGainGroupCount = 3;

class Sound {
 public:
  virtual ~Sound() = default;
  // `group` is who starts the sound: the keys' notes and the rhythm section's loops and hits sound in
  // their own group whichever sample they play. Without one, the sample's catalogued group.
  virtual SoundHandle play(std::string_view sample, int priority, bool loop,
                           std::optional<GainGroup> group = std::nullopt) = 0;
  // Stops every playing instance of the sample, one started earlier in the same frame included.
  virtual void stop(std::string_view sample) = 0;
  virtual void stop(SoundHandle handle) = 0;
  virtual void stopAll() = 0;
  // Stops every playing sound that sounds in the group.
  virtual void stopGroup(GainGroup group) = 0;
  virtual void pauseAll() = 0;
  virtual void resumeAll() = 0;
  // The playback rate of one playing instance; a rate for an ended handle does nothing.
  virtual void setRate(SoundHandle handle, double rate) = 0;
  // The level of one playing instance, 1 as it starts (a layer of a voice that sounds two instruments at
  // once plays under its own level); a level for an ended handle does nothing.
  virtual void setLevel(SoundHandle handle, double level) = 0;
  // A sample's own rate: reaches its playing instances and every later play of it.
  virtual void setSampleRate(std::string_view sample, double rate) = 0;
  virtual void setGain(GainGroup group, double gain, double rampSeconds) = 0;
  virtual bool isPlaying(SoundHandle handle) const = 0;
  // Called once per frame by the loop, after every instance event of the frame.
  virtual void endFrame() {}
};

const char* gainGroupName(GainGroup group);

}  // namespace velmo::audio

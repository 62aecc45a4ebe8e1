#pragma once
// The audio engine: a fixed pool of voices mixed to 48 kHz interleaved stereo float.
//
// Threads: every Sound call, endFrame() and setReporter() belong to the frame thread; mix() belongs to
// the audio thread (the device callback, or a test calling it directly). The frame thread keeps a
// mirror of the pool (which voice plays which handle), so play() decides voice stealing at once and
// isPlaying() answers without asking the audio thread; commands staged during a frame are published
// together at endFrame(), so the audio thread applies a frame's commands at one block boundary.
// Voices that play out on their own are reported back through one atomic per voice.
//
// A play that cannot sound (unknown or unloaded sample, or a full pool with no voice of the same or a
// lower priority to steal) still returns a fresh handle; isPlaying() says false for it at once.
//
// Everything is allocated at construction. The command ring is large enough for many frames of busy
// play; should it still fill (no mix() running for a long time), the frame's batch is handed over
// early and, if that does not help, commands are dropped and counted (droppedCommands()).
// A packed sample (see SampleBank) is unpacked by the play() that starts it, on the frame thread, so
// the voice starts in the same frame; endFrame() packs away those no longer needed.
//
// Stop the device before the mixer goes; the bank must outlive the mixer.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/audio/bass_band.hpp"
#include "platform/audio/gain_ramp.hpp"
#include "platform/audio/limiter.hpp"
#include "platform/audio/mixer_command.hpp"
#include "platform/audio/mixer_voice.hpp"
#include "platform/audio/sample_bank.hpp"
#include "platform/audio/sound.hpp"
#include "platform/audio/spsc_queue.hpp"

namespace velmo::audio {

struct MixerConfig {
  std::size_t voices = 256;             // the pool, fixed for the mixer's life
  double outputRate = 48000;            // the device's rate (setOutputRate changes it later)
  std::size_t commandCapacity = 16384;  // commands in flight between the threads
  double cutFadeSeconds = 0.003;        // the fade on stop, steal and stop-all
  double pauseFadeSeconds = 0.005;      // the fade on pause and resume
  std::size_t blockFrames = 512;        // mix() works in blocks of at most this many frames
  // Packed samples (notes and rhythm loops) stay unpacked while they play, and so do those played
  // last, up to this many bytes of PCM: the notes of the voices in use and the rhythms just left
  // unpack nothing when they come again.
  std::size_t idleUnpackedBytes = std::size_t{40} << 20;
  // PCM packed away is freed once the audio thread has mixed this long since: long past any fade of
  // a voice that still read it.
  double freeAfterSeconds = 0.25;
};

enum class SampleProblem { Unknown, NotLoaded };
// Told once per name, on the frame thread, the first time a play of it cannot sound for that reason.
using SampleReporter = std::function<void(std::string_view name, SampleProblem problem)>;

// Called on the audio thread from inside mix() when a voice renders its first frame; `frame` is the
// frame's index within that mix() call. Must not allocate, lock or block.
using OnsetObserver = void (*)(void* context, SoundHandle handle, std::size_t frame) noexcept;

class Mixer final : public Sound {
 public:
  static constexpr int kChannels = 2;

  explicit Mixer(SampleBank& bank, MixerConfig config = {});
  ~Mixer() override;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Sound, on the frame thread.
  SoundHandle play(std::string_view sample, int priority, bool loop,
                   std::optional<GainGroup> group = std::nullopt) override;
  void stop(std::string_view sample) override;
  void stop(SoundHandle handle) override;
  void stopAll() override;
  void stopGroup(GainGroup group) override;
  void pauseAll() override;
  void resumeAll() override;
  void setRate(SoundHandle handle, double rate) override;
  void setLevel(SoundHandle handle, double level) override;
  void setSampleRate(std::string_view sample, double rate) override;
  void setGain(GainGroup group, double gain, double rampSeconds) override;
  bool isPlaying(SoundHandle handle) const override;
  void endFrame() override;

  void setReporter(SampleReporter reporter) { reporter_ = std::move(reporter); }

  // The audio thread: writes `frames` interleaved stereo frames (overwrites, does not add).
  // Never allocates, locks or logs.
  void mix(float* interleaved, std::size_t frames) noexcept;

  // Any thread, any time: the rate the device really runs at; playing voices keep their pitch.
  void setOutputRate(double hz);
  double outputRate() const { return outputRate_.load(std::memory_order_relaxed); }
  // Set before the device starts (or while it is stopped); null to remove.
  void setOnsetObserver(OnsetObserver observer, void* context);

  // Frame thread diagnostics.
  std::size_t voiceCount() const { return mirror_.size(); }
  std::size_t playingCount() const;
  std::uint64_t droppedCommands() const { return dropped_; }
  // Packed samples unpacked now, and the PCM packed away but not yet freed.
  std::size_t unpackedCount() const { return unpacked_.size(); }
  std::size_t retiredCount() const { return retired_.size(); }

 private:
  // What the frame thread believes a voice holds.
  struct Slot {
    SoundHandle handle = kNoSound;
    SampleId sample = 0;
    int priority = 0;
    std::uint64_t age = 0;  // the play's sequence number: smaller is older
    GainGroup group = GainGroup::Notes;
  };

  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using NameMap = std::unordered_map<std::string, SampleId, NameHash, std::equal_to<>>;
  using NameSet = std::unordered_set<std::string, NameHash, std::equal_to<>>;

  // An unpacked packed sample, and the play sequence number of its last start.
  struct Unpacked {
    SampleId sample;
    std::uint64_t age;
    std::size_t bytes;
  };
  // PCM packed away, and the count of mixed frames after which no voice can be reading it.
  struct Retired {
    std::unique_ptr<const SampleData> pcm;
    std::uint64_t freeAt;
  };

  std::optional<SampleId> lookup(std::string_view name);
  const SampleData* playable(SampleId id);
  bool sounding(SampleId id) const;
  void packIdle();
  bool live(std::size_t slot) const;
  std::size_t findSlot(SoundHandle handle) const;  // mirror_.size() when not found
  std::optional<std::size_t> chooseSlot(int priority) const;
  void send(const MixerCommand& command);
  // A command for one playing instance (a rate, a level); nothing once the instance has ended.
  void sendToInstance(MixerCommand::Kind kind, SoundHandle handle, double value);
  void report(std::string_view name, SampleProblem problem);

  // Audio thread.
  void apply(const MixerCommand& command) noexcept;
  void cut(MixerVoice& voice) noexcept;
  void mixBlock(float* out, std::size_t frames, std::size_t firstFrame) noexcept;

  SampleBank& bank_;
  MixerConfig config_;

  // Frame thread.
  std::vector<Slot> mirror_;
  std::vector<double> sampleRates_;  // by sample id; 1 until set
  std::vector<bool> reportedNotLoaded_;
  NameMap ids_;  // names already found in the bank
  NameSet reportedUnknown_;
  SampleReporter reporter_;
  SoundHandle nextHandle_ = 1;
  std::uint64_t nextAge_ = 1;
  std::uint64_t dropped_ = 0;
  std::vector<Unpacked> unpacked_;
  std::vector<Retired> retired_;

  // Between the threads.
  SpscQueue<MixerCommand> commands_;
  std::unique_ptr<std::atomic<SoundHandle>[]> ended_;  // per voice: the last handle that played out
  std::atomic<double> outputRate_;
  std::atomic<OnsetObserver> onset_{nullptr};
  std::atomic<void*> onsetContext_{nullptr};
  std::atomic<std::uint64_t> mixedFrames_{0};  // written by the audio thread alone

  // Audio thread.
  std::vector<MixerVoice> voices_;  // indexed like mirror_
  std::vector<MixerVoice> fading_;  // cut voices finishing their fade; their slots are free again
  std::size_t fadingCount_ = 0;     // fading_[0, fadingCount_) are in use
  std::vector<float> buses_;        // per bus (notes; rhythm, its bass band inside) one stereo block, and one
                                    // for its held voices
  GainRamp groupGain_[kGainGroupCount];
  BassBand bassBand_;
  GainRamp pauseGain_;
  bool paused_ = false;
  double appliedRate_;
  Limiter limiter_;
};

}  // namespace velmo::audio

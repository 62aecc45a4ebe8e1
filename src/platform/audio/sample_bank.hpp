#pragma once
// Every sample the app may play: declared by name (with its gain group) up front, its PCM installed
// later, possibly from a loader thread. The audio thread only ever sees a finished sample: the PCM is
// converted first and then published with one atomic pointer store.
//
// A sample declared Packed (the notes and rhythm loops) is kept losslessly compressed once installed
// and is unpacked on the frame thread when it is about to play (unpack), and packed away again when
// the player no longer needs it (repack): only what sounds, and what sounded last, is held whole.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/packed_pcm.hpp"
#include "platform/audio/sound.hpp"

namespace velmo::audio {

using SampleId = std::uint32_t;

// A sample's PCM as the mixer reads it: 16-bit, interleaved, 1 or 2 channels, at its own rate. Kept
// at 16 bits because the baked files are 16-bit and the whole note and loop library stays installed:
// floats would double its memory for no audible gain. Immutable once published; the bank keeps it
// alive until the bank itself goes. Two samples with the same PCM share one copy. Its pages are
// written before it is published, and locked in memory where the system allows, so the audio thread
// never waits for one to be brought in.
struct SampleData {
  static constexpr float kScale = 1.0f / 32768.0f;  // full scale: -32768 reads as -1

  std::vector<std::int16_t> pcm;  // frames * channels
  std::size_t frames = 0;
  int channels = 1;
  double sampleRate = 48000;

  float at(std::size_t frame, int channel) const {
    return static_cast<float>(
               pcm[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)]) *
           kScale;
  }
};

// How an installed sample is held: whole, ready to play, or compressed until it is about to.
enum class Keeping { Whole, Packed };

class SampleBank {
 public:
  // capacity: the most names the bank can hold (fixed, so that installs on another thread never race
  // with a declaration moving storage).
  explicit SampleBank(std::size_t capacity = 4096);
  ~SampleBank();
  SampleBank(const SampleBank&) = delete;
  SampleBank& operator=(const SampleBank&) = delete;

  // Declares a name (frame or setup thread). A name declared twice keeps its first id, group and
  // keeping. Nothing when the bank is full.
  std::optional<SampleId> declare(std::string_view name, GainGroup group, Keeping keeping = Keeping::Whole);

  std::optional<SampleId> find(std::string_view name) const;
  std::size_t size() const { return count_.load(std::memory_order_acquire); }
  std::size_t capacity() const { return capacity_; }
  const std::string& name(SampleId id) const;
  GainGroup group(SampleId id) const;

  // Installs PCM for a declared sample, from any thread. `interleaved` holds frames * channels values.
  // Float PCM is rounded to 16 bits, clamped to [-1, 32767/32768] (a NaN reads as silence).
  // False (and nothing changes) for an unknown id, channels other than 1 or 2, a rate that is not
  // positive, or a length that is not a whole number of frames. A second install replaces the first;
  // voices already playing the first keep reading it.
  bool install(SampleId id, std::span<const float> interleaved, int channels, double sampleRate);
  bool install(SampleId id, std::span<const std::int16_t> interleaved, int channels, double sampleRate);
  // The same, taking the PCM's storage over instead of copying it.
  bool install(SampleId id, std::vector<std::int16_t>&& interleaved, int channels, double sampleRate);

  // The published PCM, or null while not loaded (or packed). Safe on any thread, the audio thread
  // included.
  const SampleData* data(SampleId id) const;
  // Installed, whole or packed.
  bool isLoaded(SampleId id) const;
  std::size_t loadedCount() const { return loaded_.load(std::memory_order_acquire); }

  // The frame thread. The PCM to play: data(), after unpacking a packed sample if it must (null
  // when not loaded, or when its packed stream is damaged).
  const SampleData* unpack(SampleId id);
  // Takes an unpacked packed sample's PCM back from the audio thread's view: data() is null again
  // and the PCM is handed over, to be freed once no voice can be reading it. Null when there is
  // nothing to take (a whole sample, or one not unpacked).
  std::unique_ptr<const SampleData> repack(SampleId id);
  bool keptPacked(SampleId id) const { return id < size() && entries_[id].keeping == Keeping::Packed; }
  // Bytes held: whole PCM (unpacked packed samples included) and packed streams. The frame thread.
  std::size_t wholeBytes() const;
  std::size_t packedBytes() const;

 private:
  struct Entry {
    std::string name;
    GainGroup group = GainGroup::Notes;
    Keeping keeping = Keeping::Whole;
    std::atomic<const SampleData*> data{nullptr};
    std::atomic<const PackedPcm*> packed{nullptr};
    std::unique_ptr<const SampleData> unpacked;  // the frame thread's: what data() shows of `packed`
  };

  bool publish(SampleId id, std::unique_ptr<SampleData> sample);
  bool publishPacked(SampleId id, std::unique_ptr<PackedPcm> packed);
  void countLoaded(bool wasLoaded);
  // An already published sample with the same PCM, rate and channels, or null. Under installMutex_.
  const SampleData* sameAs(const SampleData& sample, std::uint64_t hash) const;

  std::size_t capacity_;
  std::unique_ptr<Entry[]> entries_;
  std::atomic<std::size_t> count_{0};
  std::atomic<std::size_t> loaded_{0};
  mutable std::mutex installMutex_;                 // installers only; never taken by the audio thread
  std::vector<std::unique_ptr<SampleData>> owned_;  // every whole PCM ever published, freed with the bank
  std::vector<std::unique_ptr<PackedPcm>> ownedPacked_;
  std::unordered_multimap<std::uint64_t, const SampleData*> byContent_;  // owned_ by a hash of the PCM
};

}  // namespace velmo::audio

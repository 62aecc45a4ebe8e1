/*
 * Keeps the table of named samples and publishes their PCM to threads that read it without a lock.
 * An install validates and converts the PCM, then either compresses it or looks for an identical
 * copy already held, and finally stores a pointer in the sample's entry. Release stores paired
 * with acquire loads let a reader that sees a pointer also see the finished data behind it. A
 * mutex orders the installers among themselves and guards the owning lists. Unpacking and
 * repacking work outside that mutex on a pointer belonging to the frame thread, so they must stay
 * on that thread.
 */
#include "platform/audio/sample_bank.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velmo::audio {

namespace {

// The channel test short-circuits before the modulo, so zero channels cannot divide by zero. Empty
// PCM passes and becomes a sample of 0 frames.
bool validShape(std::size_t values, int channels, double sampleRate) {
  return (channels == 1 || channels == 2) && sampleRate > 0 &&
         values % static_cast<std::size_t>(channels) == 0;
}

// Exact for anything that came from 16 bits (x * 32768 is then a whole number); clamping first keeps
// the conversion defined for out-of-range input, and a NaN would otherwise survive the clamp.
std::int16_t toInt16(float x) {
  if (std::isnan(x)) return 0;
  // 1.0 scales to 32768, one more than 16 bits can hold, and is clamped to 32767; -1.0 fits
  // exactly as -32768.
  return static_cast<std::int16_t>(std::lround(std::clamp(x * 32768.0f, -32768.0f, 32767.0f)));
}

// A quick fingerprint of the PCM, to find identical samples without comparing each pair whole.
std::uint64_t contentHash(const std::vector<std::int16_t>& pcm) {
  // The length goes into the seed, and the PCM is then taken four values at a time. With 10
  // values, two 64-bit words cover the first 8 and the loop at the end takes the last 2.
  std::uint64_t h = 0xcbf29ce484222325ULL ^ pcm.size();
  const std::size_t words = pcm.size() / 4;
  for (std::size_t i = 0; i < words; ++i) {
    std::uint64_t w;
    std::memcpy(&w, &pcm[4 * i], sizeof w);
    h = (h ^ w) * 0x100000001b3ULL;
    // Multiplication carries changes only towards the higher bits; this folds them back down so
    // that the low bits depend on them too.
    h ^= h >> 29;
  }
  for (std::size_t i = 4 * words; i < pcm.size(); ++i)
    h = (h ^ static_cast<std::uint16_t>(pcm[i])) * 0x100000001b3ULL;
  return h;
}

// Written pages stay resident unless the system swaps them out; locking them keeps even that from
// happening. A system that allows no more locked memory simply leaves them as they are.
void lockInMemory(const std::vector<std::int16_t>& pcm) {
  if (!pcm.empty()) ::mlock(pcm.data(), pcm.size() * sizeof(pcm[0]));
}

}  // namespace

// All entries are allocated at once and never move, so other threads can index them without a lock
// while names are still being declared.
SampleBank::SampleBank(std::size_t capacity) : capacity_(capacity), entries_(new Entry[capacity]) {}

SampleBank::~SampleBank() = default;

std::optional<SampleId> SampleBank::declare(std::string_view name, GainGroup group, Keeping keeping) {
  // Looked up before the capacity check, so a name already known still gets its id when the bank
  // is full.
  if (auto id = find(name)) return id;
  std::size_t n = count_.load(std::memory_order_relaxed);
  if (n >= capacity_) return std::nullopt;
  entries_[n].name = std::string(name);
  entries_[n].group = group;
  entries_[n].keeping = keeping;
  count_.store(n + 1, std::memory_order_release);  // the name is complete before anyone can see it
  return static_cast<SampleId>(n);
}

std::optional<SampleId> SampleBank::find(std::string_view name) const {
  std::size_t n = size();
  for (std::size_t i = 0; i < n; ++i)
    if (entries_[i].name == name) return static_cast<SampleId>(i);
  return std::nullopt;
}

// The id is not checked here or in group(): it must be one that declare or find returned.
const std::string& SampleBank::name(SampleId id) const {
  return entries_[id].name;
}

GainGroup SampleBank::group(SampleId id) const {
  return entries_[id].group;
}

const SampleData* SampleBank::data(SampleId id) const {
  if (id >= size()) return nullptr;
  return entries_[id].data.load(std::memory_order_acquire);
}

bool SampleBank::isLoaded(SampleId id) const {
  if (id >= size()) return false;
  // A packed sample counts as loaded even while data() is null, so unpack and repack leave the
  // loaded count alone.
  return data(id) != nullptr || entries_[id].packed.load(std::memory_order_acquire) != nullptr;
}

bool SampleBank::install(SampleId id, std::span<const float> interleaved, int channels, double sampleRate) {
  if (id >= size() || !validShape(interleaved.size(), channels, sampleRate)) return false;
  std::vector<std::int16_t> pcm(interleaved.size());
  std::transform(interleaved.begin(), interleaved.end(), pcm.begin(), toInt16);
  return install(id, std::move(pcm), channels, sampleRate);
}

bool SampleBank::install(SampleId id, std::span<const std::int16_t> interleaved, int channels,
                         double sampleRate) {
  return install(id, std::vector<std::int16_t>(interleaved.begin(), interleaved.end()), channels, sampleRate);
}

bool SampleBank::install(SampleId id, std::vector<std::int16_t>&& interleaved, int channels,
                         double sampleRate) {
  if (id >= size() || !validShape(interleaved.size(), channels, sampleRate)) return false;
  if (entries_[id].keeping == Keeping::Packed) {
    auto packed = std::make_unique<PackedPcm>();
    // A rate FLAC cannot carry keeps the sample whole.
    if (packPcm(interleaved, channels, sampleRate, *packed)) return publishPacked(id, std::move(packed));
  }
  auto sample = std::make_unique<SampleData>();
  sample->frames = interleaved.size() / static_cast<std::size_t>(channels);
  sample->pcm = std::move(interleaved);
  sample->pcm.shrink_to_fit();
  sample->channels = channels;
  sample->sampleRate = sampleRate;
  return publish(id, std::move(sample));
}

// The hash only narrows the candidates; the full comparison keeps two samples with colliding
// hashes apart. Rate and channels must match too, since the same values at 24000 and 48000 Hz play
// differently.
const SampleData* SampleBank::sameAs(const SampleData& sample, std::uint64_t hash) const {
  auto [first, last] = byContent_.equal_range(hash);
  for (auto it = first; it != last; ++it) {
    const SampleData& other = *it->second;
    if (other.channels == sample.channels && other.sampleRate == sample.sampleRate && other.pcm == sample.pcm)
      return &other;
  }
  return nullptr;
}

bool SampleBank::publish(SampleId id, std::unique_ptr<SampleData> sample) {
  // Hashed before taking the lock, so that installers do not hold each other up over a long
  // sample.
  const std::uint64_t hash = contentHash(sample->pcm);
  std::lock_guard lock(installMutex_);
  const SampleData* raw = sameAs(*sample, hash);
  // When a twin exists, the entry points to it and the new copy is freed on return. Otherwise the
  // sample joins `owned_` and stays there even if a later install replaces it, which keeps its PCM
  // valid for voices still reading it.
  if (raw == nullptr) {
    raw = sample.get();
    lockInMemory(sample->pcm);
    byContent_.emplace(hash, raw);
    owned_.push_back(std::move(sample));
  }
  // Must be read before the store below: afterwards isLoaded would be true in any case and the
  // count would never rise.
  const bool wasLoaded = isLoaded(id);
  entries_[id].data.store(raw, std::memory_order_release);
  countLoaded(wasLoaded);
  return true;
}

bool SampleBank::publishPacked(SampleId id, std::unique_ptr<PackedPcm> packed) {
  std::lock_guard lock(installMutex_);
  const bool wasLoaded = isLoaded(id);
  entries_[id].packed.store(packed.get(), std::memory_order_release);
  // Ownership moves after the pointer is stored, since get() would return null once `packed` is
  // moved from. Replaced streams stay in the list, so an unpack still reading an older one is not
  // cut off.
  ownedPacked_.push_back(std::move(packed));
  countLoaded(wasLoaded);
  return true;
}

void SampleBank::countLoaded(bool wasLoaded) {
  if (!wasLoaded) loaded_.fetch_add(1, std::memory_order_release);
}

const SampleData* SampleBank::unpack(SampleId id) {
  if (id >= size()) return nullptr;
  if (const SampleData* whole = data(id)) return whole;
  Entry& entry = entries_[id];
  const PackedPcm* packed = entry.packed.load(std::memory_order_acquire);
  if (packed == nullptr) return nullptr;
  auto sample = std::make_unique<SampleData>();
  // A damaged stream returns before the entry is touched, so data() stays null and a later call
  // tries again.
  if (!unpackPcm(*packed, sample->pcm)) return nullptr;
  sample->frames = packed->frames;
  sample->channels = packed->channels;
  sample->sampleRate = packed->sampleRate;
  lockInMemory(sample->pcm);
  // The entry takes ownership before the pointer is published. The PCM then lives until repack
  // hands it over or the bank is destroyed.
  entry.unpacked = std::move(sample);
  entry.data.store(entry.unpacked.get(), std::memory_order_release);
  return entry.unpacked.get();
}

std::unique_ptr<const SampleData> SampleBank::repack(SampleId id) {
  if (id >= size() || !entries_[id].unpacked) return nullptr;
  Entry& entry = entries_[id];
  // The pointer is withdrawn before ownership leaves, so nobody can newly find this PCM through
  // data(). A voice that fetched it earlier may still be reading, so the caller must hold the
  // result until that has ended.
  entry.data.store(nullptr, std::memory_order_release);
  return std::move(entry.unpacked);
}

std::size_t SampleBank::wholeBytes() const {
  std::size_t sum = 0;
  {
    // The lock covers `owned_`, which installers on other threads may be growing. The unpacked
    // copies below belong to the frame thread and need none.
    std::lock_guard lock(installMutex_);
    for (const auto& sample : owned_) sum += sample->pcm.size() * sizeof(std::int16_t);
  }
  for (std::size_t i = 0; i < size(); ++i)
    if (entries_[i].unpacked) sum += entries_[i].unpacked->pcm.size() * sizeof(std::int16_t);
  return sum;
}

std::size_t SampleBank::packedBytes() const {
  std::lock_guard lock(installMutex_);
  std::size_t sum = 0;
  for (const auto& packed : ownedPacked_) sum += packed->bytes.size();
  return sum;
}

}  // namespace velmo::audio

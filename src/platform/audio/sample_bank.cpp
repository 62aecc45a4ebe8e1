#include "platform/audio/sample_bank.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velmo::audio {

namespace {

bool validShape(std::size_t values, int channels, double sampleRate) {
  return (channels == 1 || channels == 2) && sampleRate > 0 &&
         values % static_cast<std::size_t>(channels) == 0;
}

// Exact for anything that came from 16 bits (x * 32768 is then a whole number); clamping first keeps
// the conversion defined for out-of-range input, and a NaN would otherwise survive the clamp.
std::int16_t toInt16(float x) {
  if (std::isnan(x)) return 0;
  return static_cast<std::int16_t>(std::lround(std::clamp(x * 32768.0f, -32768.0f, 32767.0f)));
}

// A quick fingerprint of the PCM, to find identical samples without comparing each pair whole.
std::uint64_t contentHash(const std::vector<std::int16_t>& pcm) {
  std::uint64_t h = 0xcbf29ce484222325ULL ^ pcm.size();
  const std::size_t words = pcm.size() / 4;
  for (std::size_t i = 0; i < words; ++i) {
    std::uint64_t w;
    std::memcpy(&w, &pcm[4 * i], sizeof w);
    h = (h ^ w) * 0x100000001b3ULL;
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

SampleBank::SampleBank(std::size_t capacity) : capacity_(capacity), entries_(new Entry[capacity]) {}

SampleBank::~SampleBank() = default;

std::optional<SampleId> SampleBank::declare(std::string_view name, GainGroup group) {
  if (auto id = find(name)) return id;
  std::size_t n = count_.load(std::memory_order_relaxed);
  if (n >= capacity_) return std::nullopt;
  entries_[n].name = std::string(name);
  entries_[n].group = group;
  count_.store(n + 1, std::memory_order_release);  // the name is complete before anyone can see it
  return static_cast<SampleId>(n);
}

std::optional<SampleId> SampleBank::find(std::string_view name) const {
  std::size_t n = size();
  for (std::size_t i = 0; i < n; ++i)
    if (entries_[i].name == name) return static_cast<SampleId>(i);
  return std::nullopt;
}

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

bool SampleBank::install(SampleId id, std::span<const float> interleaved, int channels, double sampleRate) {
  if (id >= size() || !validShape(interleaved.size(), channels, sampleRate)) return false;
  auto sample = std::make_unique<SampleData>();
  sample->pcm.resize(interleaved.size());
  std::transform(interleaved.begin(), interleaved.end(), sample->pcm.begin(), toInt16);
  sample->frames = interleaved.size() / static_cast<std::size_t>(channels);
  sample->channels = channels;
  sample->sampleRate = sampleRate;
  return publish(id, std::move(sample));
}

bool SampleBank::install(SampleId id, std::span<const std::int16_t> interleaved, int channels,
                         double sampleRate) {
  return install(id, std::vector<std::int16_t>(interleaved.begin(), interleaved.end()), channels, sampleRate);
}

bool SampleBank::install(SampleId id, std::vector<std::int16_t>&& interleaved, int channels,
                         double sampleRate) {
  if (id >= size() || !validShape(interleaved.size(), channels, sampleRate)) return false;
  auto sample = std::make_unique<SampleData>();
  sample->frames = interleaved.size() / static_cast<std::size_t>(channels);
  sample->pcm = std::move(interleaved);
  sample->pcm.shrink_to_fit();
  sample->channels = channels;
  sample->sampleRate = sampleRate;
  return publish(id, std::move(sample));
}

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
  const std::uint64_t hash = contentHash(sample->pcm);
  std::lock_guard lock(installMutex_);
  const SampleData* raw = sameAs(*sample, hash);
  if (raw == nullptr) {
    raw = sample.get();
    lockInMemory(sample->pcm);
    byContent_.emplace(hash, raw);
    owned_.push_back(std::move(sample));
  }
  const SampleData* previous = entries_[id].data.exchange(raw, std::memory_order_acq_rel);
  if (previous == nullptr) loaded_.fetch_add(1, std::memory_order_release);
  return true;
}

}  // namespace velmo::audio

#include "platform/audio/sample_bank.hpp"

#include <algorithm>
#include <cmath>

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
  if (id >= size() || !validShape(interleaved.size(), channels, sampleRate)) return false;
  auto sample = std::make_unique<SampleData>();
  sample->pcm.assign(interleaved.begin(), interleaved.end());
  sample->frames = interleaved.size() / static_cast<std::size_t>(channels);
  sample->channels = channels;
  sample->sampleRate = sampleRate;
  return publish(id, std::move(sample));
}

bool SampleBank::publish(SampleId id, std::unique_ptr<SampleData> sample) {
  std::lock_guard lock(installMutex_);
  const SampleData* raw = sample.get();
  owned_.push_back(std::move(sample));
  const SampleData* previous = entries_[id].data.exchange(raw, std::memory_order_acq_rel);
  if (previous == nullptr) loaded_.fetch_add(1, std::memory_order_release);
  return true;
}

}  // namespace velmo::audio

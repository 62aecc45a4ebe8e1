/*
 * Plays samples through a fixed pool of voices shared by two threads. On the frame thread, play()
 * and its siblings update the mirror at once and stage commands, which endFrame() publishes before
 * it packs away idle PCM. On the audio thread, mix() applies those commands, renders the voices
 * block by block into buses, then scales, sums and limits them. Slot numbers mean the same voice
 * on both sides, and handles tell successive sounds in one slot apart. What flows back is the
 * handle of a voice that played out and the count of mixed frames.
 */
#include "platform/audio/mixer.hpp"

#include <algorithm>

namespace velmo::audio {

namespace {

using Kind = MixerCommand::Kind;

// The bus a voice sounds in: the bass group has no samples of its own, it is a band of the rhythm bus.
int busOf(GainGroup group) {
  return group == GainGroup::Notes ? 0 : 1;
}

// Rounds to the nearest frame: 0.003 s at 48000 Hz is 144. Zero or negative seconds give 0, which
// makes a GainRamp jump straight to its target.
std::size_t framesFor(double seconds, double rate) {
  return seconds > 0 ? static_cast<std::size_t>(seconds * rate + 0.5) : 0;
}

}  // namespace

Mixer::Mixer(SampleBank& bank, MixerConfig config)
    : bank_(bank),
      config_(config),
      mirror_(config.voices),
      commands_(config.commandCapacity),
      ended_(new std::atomic<SoundHandle>[config.voices]),
      outputRate_(config.outputRate),
      voices_(config.voices),
      fading_(config.voices),
      buses_(4 * kChannels * std::max<std::size_t>(config.blockFrames, 1)),
      bassBand_(config.outputRate),
      appliedRate_(config.outputRate),
      limiter_(config.outputRate) {
  // Same clamp as in the size of buses_, whose offsets mixBlock() derives from this value. A block
  // of 0 frames would also keep the loop in mix() from ever advancing.
  config_.blockFrames = std::max<std::size_t>(config_.blockFrames, 1);
  for (std::size_t i = 0; i < config.voices; ++i) ended_[i].store(kNoSound, std::memory_order_relaxed);
}

Mixer::~Mixer() = default;

// ---- frame thread ----

std::optional<SampleId> Mixer::lookup(std::string_view name) {
  // Only hits are cached; a name the bank did not know is asked for again next time.
  if (auto it = ids_.find(name); it != ids_.end()) return it->second;
  auto id = bank_.find(name);
  if (id) ids_.emplace(std::string(name), *id);
  return id;
}

// A slot is free once ended_ holds its own handle. Comparing handles instead of a flag means the
// late ending of a stolen voice, say handle 5, cannot mark its successor 9 as ended. The acquire
// pairs with the release store in mixBlock().
bool Mixer::live(std::size_t slot) const {
  SoundHandle h = mirror_[slot].handle;
  return h != kNoSound && ended_[slot].load(std::memory_order_acquire) != h;
}

std::size_t Mixer::findSlot(SoundHandle handle) const {
  if (handle == kNoSound) return mirror_.size();
  for (std::size_t i = 0; i < mirror_.size(); ++i)
    if (mirror_[i].handle == handle) return i;
  return mirror_.size();
}

// The first free slot wins; otherwise the lowest priority goes, and among equals the oldest. For a
// newcomer of priority 5 and voices of priority 3 (age 10), 3 (age 7) and 8 (age 1), the one of
// age 7 is stolen.
std::optional<std::size_t> Mixer::chooseSlot(int priority) const {
  std::optional<std::size_t> victim;
  for (std::size_t i = 0; i < mirror_.size(); ++i) {
    if (!live(i)) return i;
    const Slot& s = mirror_[i];
    if (s.priority > priority) continue;  // never steal a voice that matters more than the newcomer
    if (!victim || s.priority < mirror_[*victim].priority ||
        (s.priority == mirror_[*victim].priority && s.age < mirror_[*victim].age))
      victim = i;
  }
  return victim;
}

void Mixer::send(const MixerCommand& command) {
  if (commands_.push(command)) return;
  // The ring is full: hand over what this frame staged so far and try once more.
  commands_.publish();
  if (!commands_.push(command)) ++dropped_;
}

void Mixer::report(std::string_view name, SampleProblem problem) {
  if (reporter_) reporter_(name, problem);
}

SoundHandle Mixer::play(std::string_view sample, int priority, bool loop, std::optional<GainGroup> group) {
  const SoundHandle handle = nextHandle_++;
  auto id = lookup(sample);
  if (!id) {
    if (reportedUnknown_.insert(std::string(sample)).second) report(sample, SampleProblem::Unknown);
    return handle;
  }
  const SampleData* data = playable(*id);
  if (data == nullptr) {
    if (reportedNotLoaded_.size() <= *id) reportedNotLoaded_.resize(*id + 1, false);
    if (!reportedNotLoaded_[*id]) {
      reportedNotLoaded_[*id] = true;
      report(sample, SampleProblem::NotLoaded);
    }
    return handle;
  }
  auto slot = chooseSlot(priority);
  if (!slot) return handle;
  const GainGroup sounding = group.value_or(bank_.group(*id));
  // Written before the audio thread sees the start, so a stop() or isPlaying() in the same frame
  // already finds the handle. When the slot was live this overwrite is the steal; the old voice
  // gets no stop of its own, because applying Start cuts it.
  mirror_[*slot] = Slot{handle, *id, priority, nextAge_++, sounding};
  MixerCommand c;
  c.kind = Kind::Start;
  c.slot = static_cast<std::uint32_t>(*slot);
  c.handle = handle;
  c.sample = data;
  c.loop = loop;
  c.group = sounding;
  c.value = *id < sampleRates_.size() ? sampleRates_[*id] : 1.0;
  send(c);
  return handle;
}

void Mixer::stop(std::string_view sample) {
  auto id = lookup(sample);
  if (!id) return;
  for (std::size_t i = 0; i < mirror_.size(); ++i) {
    // An empty slot also carries sample id 0, so live() is what keeps it from matching sample 0.
    if (mirror_[i].sample != *id || !live(i)) continue;
    MixerCommand c;
    c.kind = Kind::Stop;
    c.slot = static_cast<std::uint32_t>(i);
    c.handle = mirror_[i].handle;
    send(c);
    // Clearing the slot makes isPlaying() false at once and lets a play() in the same frame reuse
    // it; its start is queued behind this stop.
    mirror_[i] = Slot{};
  }
}

void Mixer::stop(SoundHandle handle) {
  std::size_t i = findSlot(handle);
  if (i == mirror_.size() || !live(i)) return;
  MixerCommand c;
  c.kind = Kind::Stop;
  c.slot = static_cast<std::uint32_t>(i);
  c.handle = handle;
  send(c);
  mirror_[i] = Slot{};
}

// Matches the group the voice was started with, which may override the bank's. A Bass voice shares
// the rhythm bus but is not stopped by stopping Rhythm.
void Mixer::stopGroup(GainGroup group) {
  for (std::size_t i = 0; i < mirror_.size(); ++i)
    if (live(i) && mirror_[i].group == group) stop(mirror_[i].handle);
}

void Mixer::stopAll() {
  MixerCommand c;
  c.kind = Kind::StopAll;
  // Queued in order with the rest, so a play() later in the same frame survives it.
  send(c);
  std::fill(mirror_.begin(), mirror_.end(), Slot{});
}

void Mixer::pauseAll() {
  MixerCommand c;
  c.kind = Kind::PauseAll;
  send(c);
}

void Mixer::resumeAll() {
  MixerCommand c;
  c.kind = Kind::ResumeAll;
  send(c);
}

void Mixer::sendToInstance(MixerCommand::Kind kind, SoundHandle handle, double value) {
  std::size_t i = findSlot(handle);
  if (i == mirror_.size() || !live(i)) return;
  MixerCommand c;
  c.kind = kind;
  c.slot = static_cast<std::uint32_t>(i);
  c.handle = handle;
  c.value = value;
  send(c);
}

void Mixer::setRate(SoundHandle handle, double rate) {
  sendToInstance(Kind::SetRate, handle, rate);
}

void Mixer::setLevel(SoundHandle handle, double level) {
  sendToInstance(Kind::SetLevel, handle, level);
}

// Keeps the rate for later plays and passes it to the instances sounding now. An unknown name is
// ignored and its rate not remembered.
void Mixer::setSampleRate(std::string_view sample, double rate) {
  auto id = lookup(sample);
  if (!id) return;
  if (sampleRates_.size() <= *id) sampleRates_.resize(*id + 1, 1.0);
  sampleRates_[*id] = rate;
  for (std::size_t i = 0; i < mirror_.size(); ++i)
    if (mirror_[i].sample == *id && live(i)) setRate(mirror_[i].handle, rate);
}

void Mixer::setGain(GainGroup group, double gain, double rampSeconds) {
  MixerCommand c;
  c.kind = Kind::SetGain;
  c.group = group;
  c.value = gain;
  c.seconds = rampSeconds;
  send(c);
}

bool Mixer::isPlaying(SoundHandle handle) const {
  std::size_t i = findSlot(handle);
  return i != mirror_.size() && live(i);
}

// Fetches the PCM for a start and lists a packed sample in unpacked_, which is what packIdle()
// measures and trims. Samples not kept packed are never listed.
const SampleData* Mixer::playable(SampleId id) {
  const SampleData* data = bank_.unpack(id);
  if (data == nullptr || !bank_.keptPacked(id)) return data;
  auto it =
      std::find_if(unpacked_.begin(), unpacked_.end(), [id](const Unpacked& u) { return u.sample == id; });
  if (it == unpacked_.end())
    it = unpacked_.insert(unpacked_.end(), Unpacked{id, 0, data->pcm.size() * sizeof(data->pcm[0])});
  it->age = nextAge_;  // the play about to start
  return data;
}

bool Mixer::sounding(SampleId id) const {
  for (std::size_t i = 0; i < mirror_.size(); ++i)
    if (mirror_[i].sample == id && live(i)) return true;
  return false;
}

void Mixer::packIdle() {
  const std::uint64_t mixed = mixedFrames_.load(std::memory_order_acquire);
  std::erase_if(retired_, [mixed](const Retired& r) { return mixed >= r.freeAt; });
  std::size_t held = 0;
  for (const Unpacked& u : unpacked_) held += u.bytes;
  // Sounding samples count here but not in `kept` below. With 40 MiB allowed, 30 sounding and idle
  // ones of 25, 20 and 10 from newest to oldest, the 25 stays, the 20 would make 45 and goes, and
  // the 10 still fits at 35.
  if (held <= config_.idleUnpackedBytes) return;
  // Over the budget: what sounds stays, and of the rest the most recently started, while they fit.
  std::sort(unpacked_.begin(), unpacked_.end(),
            [](const Unpacked& a, const Unpacked& b) { return a.age > b.age; });
  // A voice cut this frame may still be reading the PCM while it fades, so freeing waits on the
  // audio thread's own progress: 0.25 s at 48000 Hz is 12000 mixed frames, against 144 for the
  // fade.
  const std::uint64_t freeAt = mixed + framesFor(config_.freeAfterSeconds, outputRate());
  std::size_t kept = 0;
  std::erase_if(unpacked_, [&](const Unpacked& u) {
    if (sounding(u.sample)) return false;
    if (kept + u.bytes <= config_.idleUnpackedBytes) {
      kept += u.bytes;
      return false;
    }
    retired_.push_back({bank_.repack(u.sample), freeAt});
    return true;
  });
}

void Mixer::endFrame() {
  // Publishing comes first, so this frame's stops are on their way before the PCM they release
  // starts its wait to be freed.
  commands_.publish();
  packIdle();
}

std::size_t Mixer::playingCount() const {
  std::size_t n = 0;
  for (std::size_t i = 0; i < mirror_.size(); ++i) n += live(i) ? 1 : 0;
  return n;
}

void Mixer::setOutputRate(double hz) {
  // The comparison also rejects NaN. The rate is only stored here; the next mix() call retunes
  // voices and filters.
  if (hz > 0) outputRate_.store(hz, std::memory_order_relaxed);
}

void Mixer::setOnsetObserver(OnsetObserver observer, void* context) {
  // The context goes in before the release store of the observer, so a mixBlock() that sees the
  // new observer sees its context too.
  onsetContext_.store(context, std::memory_order_relaxed);
  onset_.store(observer, std::memory_order_release);
}

// ---- audio thread ----

void Mixer::cut(MixerVoice& voice) noexcept {
  if (voice.handle == kNoSound) return;
  if (voice.sounded) {
    // A voice that was heard fades out; one that never made a sound can simply go.
    std::size_t into = fadingCount_;
    if (into == fading_.size()) {
      // Every fade slot is busy: replace the quietest, which is closest to its end anyway.
      into = 0;
      for (std::size_t i = 1; i < fadingCount_; ++i)
        if (fading_[i].envelope < fading_[into].envelope) into = i;
    } else {
      ++fadingCount_;
    }
    MixerVoice& f = fading_[into];
    f = voice;
    // At least one frame, so the division below is never by zero. With the default fade at 48000
    // Hz, an envelope of 1 gets a step of 1/144.
    const auto frames = std::max<std::size_t>(framesFor(config_.cutFadeSeconds, appliedRate_), 1);
    f.fadeStep = f.envelope / static_cast<float>(frames);
  }
  // The slot is free at once while the copy in fading_ finishes. ended_ stays untouched, since the
  // frame thread has already cleared or replaced its mirror entry.
  voice.handle = kNoSound;
}

void Mixer::apply(const MixerCommand& c) noexcept {
  switch (c.kind) {
    case Kind::Start: {
      MixerVoice& v = voices_[c.slot];
      cut(v);  // a steal: the old voice fades while the newcomer starts
      v = MixerVoice{};
      v.handle = c.handle;
      v.sample = c.sample;
      v.rate = c.value;
      v.loop = c.loop;
      v.group = c.group;
      v.retune(appliedRate_);
      break;
    }
    case Kind::Stop:
      // The voice may have played out before the command arrived; the handle check turns such a
      // late command into nothing.
      if (voices_[c.slot].handle == c.handle) cut(voices_[c.slot]);
      break;
    case Kind::SetRate: {
      MixerVoice& v = voices_[c.slot];
      if (v.handle == c.handle) {
        v.rate = c.value;
        v.retune(appliedRate_);
      }
      break;
    }
    case Kind::SetLevel:
      if (voices_[c.slot].handle == c.handle)
        voices_[c.slot].level = static_cast<float>(std::max(c.value, 0.0));
      break;
    case Kind::StopAll:
      for (MixerVoice& v : voices_) cut(v);
      break;
    case Kind::PauseAll:
      // A pause holds what plays now; a sound started while paused plays at once.
      for (MixerVoice& v : voices_) v.held = v.handle != kNoSound;
      for (std::size_t i = 0; i < fadingCount_; ++i) fading_[i].held = true;
      paused_ = true;
      pauseGain_.rampTo(0, framesFor(config_.pauseFadeSeconds, appliedRate_));
      break;
    case Kind::ResumeAll:
      // The held flags stay set, so those voices remain on the held bus and the rising pause gain
      // brings them back in.
      paused_ = false;
      pauseGain_.rampTo(1, framesFor(config_.pauseFadeSeconds, appliedRate_));
      break;
    case Kind::SetGain:
      groupGain_[static_cast<int>(c.group)].rampTo(static_cast<float>(std::max(c.value, 0.0)),
                                                   framesFor(c.seconds, appliedRate_));
      break;
  }
}

void Mixer::mix(float* interleaved, std::size_t frames) noexcept {
  const double rate = outputRate_.load(std::memory_order_relaxed);
  // Handled before the commands, so voices started below are tuned, and fades and ramps measured,
  // at the new rate.
  if (rate != appliedRate_) {
    appliedRate_ = rate;
    for (MixerVoice& v : voices_)
      if (v.handle != kNoSound) v.retune(rate);
    for (std::size_t i = 0; i < fadingCount_; ++i) fading_[i].retune(rate);
    limiter_.setSampleRate(rate);
    bassBand_.setSampleRate(rate);
  }
  MixerCommand c;
  while (commands_.pop(c)) apply(c);
  // A request of 1200 frames with blocks of 512 is mixed as 512, 512 and 176.
  for (std::size_t done = 0; done < frames;) {
    const std::size_t n = std::min(config_.blockFrames, frames - done);
    mixBlock(interleaved + done * kChannels, n, done);
    done += n;
  }
  // Stored after the mixing, with release, so packIdle() counts only finished frames. One thread
  // writes it, so a plain load and store are enough.
  mixedFrames_.store(mixedFrames_.load(std::memory_order_relaxed) + frames, std::memory_order_release);
}

void Mixer::mixBlock(float* out, std::size_t frames, std::size_t firstFrame) noexcept {
  const std::size_t values = frames * kChannels;
  // Held voices wait in place, silent, once the pause has faded them out.
  const bool heldSilent = paused_ && !pauseGain_.moving();
  const std::size_t block = config_.blockFrames * kChannels;
  // Per gain group: the free bus, then the bus of the held voices, which the pause fade scales.
  float* buses[2] = {buses_.data(), buses_.data() + block};
  float* held[2] = {buses_.data() + 2 * block, buses_.data() + 3 * block};
  for (float* b : {buses[0], buses[1], held[0], held[1]}) std::fill(b, b + values, 0.0f);
  auto voiceBus = [&](const MixerVoice& v) { return (v.held ? held : buses)[busOf(v.group)]; };

  const OnsetObserver onset = onset_.load(std::memory_order_acquire);
  for (std::size_t k = 0; k < voices_.size(); ++k) {
    MixerVoice& v = voices_[k];
    // A skipped voice is not rendered, so it does not advance and can resume where the pause left
    // it.
    if (v.handle == kNoSound || (v.held && heldSilent)) continue;
    if (!v.sounded) {
      v.sounded = true;
      if (onset) onset(onsetContext_.load(std::memory_order_relaxed), v.handle, firstFrame);
    }
    if (!renderVoice(v, voiceBus(v), frames)) {
      // Hands the slot back to the frame thread: live() turns false once it reads this handle.
      ended_[k].store(v.handle, std::memory_order_release);
      v.handle = kNoSound;
    }
  }
  for (std::size_t i = 0; i < fadingCount_;) {
    MixerVoice& v = fading_[i];
    // A held voice cut while silent has nothing left to fade.
    if (!(v.held && heldSilent) && renderVoice(v, voiceBus(v), frames)) {
      ++i;
    } else {
      // The last fade moves into the gap and i stays put, so the moved one is rendered in this
      // block too.
      v = fading_[--fadingCount_];
    }
  }

  GainRamp& notes = groupGain_[static_cast<int>(GainGroup::Notes)];
  GainRamp& rhythm = groupGain_[static_cast<int>(GainGroup::Rhythm)];
  GainRamp& bass = groupGain_[static_cast<int>(GainGroup::Bass)];
  // With all four ramps at rest one set of gains serves the whole block; otherwise each frame
  // takes its own step. Both paths give the same mix formula.
  if (!notes.moving() && !rhythm.moving() && !bass.moving() && !pauseGain_.moving()) {
    const float p = pauseGain_.value();
    const float gn = notes.value();
    const float gr = rhythm.value();
    const float gb = bass.value();
    for (std::size_t i = 0; i < values; ++i) {
      // Held samples are scaled by the pause gain before the bass filter, so the filter sees one
      // continuous rhythm signal per channel; i % 2 picks the channel.
      const float r = bassBand_.apply(static_cast<int>(i % kChannels), buses[1][i] + held[1][i] * p, gb);
      out[i] = (buses[0][i] + held[0][i] * p) * gn + r * gr;
    }
  } else {
    for (std::size_t f = 0; f < frames; ++f) {
      const float p = pauseGain_.next();
      const float gn = notes.next();
      const float gr = rhythm.next();
      const float gb = bass.next();
      for (int c = 0; c < kChannels; ++c) {
        const std::size_t i = f * kChannels + c;
        const float r = bassBand_.apply(c, buses[1][i] + held[1][i] * p, gb);
        out[i] = (buses[0][i] + held[0][i] * p) * gn + r * gr;
      }
    }
  }
  // Runs last, on the sum of both buses, because notes and rhythm can each be under the threshold
  // and exceed it together.
  limiter_.process(out, frames);
}

}  // namespace velmo::audio

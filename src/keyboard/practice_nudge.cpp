/*
 * Bends a few samples by a shared level, `ses`, which the buttons and the hold key write and the
 * note keys and the hold object read in each step. A level becomes a playback rate through kRates
 * and is set on the sample by name, so no sound handle is kept. Timers bring the level back to 0
 * once a button or the key is no longer held. Creating any of these objects except `a3` also sets
 * the level to 0.
 */
#include "keyboard/practice_nudge.hpp"

#include <array>
#include <cmath>

#include "keyboard/pitch_bend.hpp"

namespace velmo::keyboard {
namespace {

constexpr int kLowestLevel = -3;
// Indexed by level minus kLowestLevel: level -2 is entry 1, rate 0.98, and level 0 is entry 3, the
// sample's own rate.
constexpr std::array<double, 9> kRates = {0.97, 0.98, 0.99, 1.00, 1.01, 1.02, 1.03, 1.04, 1.05};

struct NoteKeyRow {
  std::string_view kind;
  std::string_view sample;
  int code;  // the letter that also plays it
  std::string_view picture;
};
constexpr std::array<NoteKeyRow, 4> kNoteKeys = {{
    {"odos", "sdo", 65, "nudge_do"},
    {"o_res", "sre", 83, "nudge_re"},
    {"oo_mi", "smi", 68, "nudge_mi"},
    {"oo_fa", "sfa", 70, "nudge_fa"},
}};
// Above the notes' priority: the line is not stolen by the keyboard's notes.
constexpr int kNudgePriority = 10;

struct ButtonRow {
  std::string_view kind;
  double level;
  std::string_view indicator;  // both buttons of a direction show the first step
  std::string_view picture;
};
constexpr std::array<ButtonRow, 4> kButtons = {{
    {"a_1", -1, "asa_pic1", "nudge_eksi1"},
    {"a_2", -2, "asa_pic1", "nudge_eksi2"},
    {"a1", 1, "yuka_pic1", "nudge_arti1"},
    {"a2", 2, "yuka_pic1", "nudge_arti2"},
}};
constexpr int kButtonTimer = 0;
constexpr int kButtonFrames = 5;

// Also the low do of voice 8 on the letter keys, which play it by the same name.
constexpr const char* kHoldSample = "kem_do";
constexpr int kHoldCode = 120;  // F9
constexpr double kHoldLevel = -3;
constexpr int kHoldTimer = 0;
constexpr int kHoldFrames = 10;

// The cast relies on registerPitchBend making every instance of this kind a BendIndicator.
void showOnIndicator(core::World& world, std::string_view picture) {
  for (core::Instance* i : world.all(kBendIndicator)) static_cast<BendIndicator*>(i)->show(picture);
}

}  // namespace

// `ses` is a global any script can set: the range is tested so that nan fails it, before any cast.
std::optional<double> nudgeRate(double level) {
  // With nine rates this is -3 + 9 - 1 = 5. A fraction such as 1.5 has no entry and gives no rate.
  const double highest = kLowestLevel + static_cast<double>(kRates.size()) - 1;
  if (!(level >= kLowestLevel && level <= highest) || std::floor(level) != level) return std::nullopt;
  return kRates[static_cast<std::size_t>(static_cast<int>(level) - kLowestLevel)];
}

// Sets the rate without looking at applied_, so a new object starts with the sample and its own
// record in agreement.
void NudgedSample::resetRate(std::string_view sample) {
  sound().setSampleRate(sample, 1);
  applied_ = 1;
}

// A level without a rate leaves the last applied rate in force instead of returning to 1.
void NudgedSample::follow(std::string_view sample) {
  std::optional<double> rate = nudgeRate(g().ses);
  // Only a change reaches the mixer: the level holds still for most frames.
  if (!rate || *rate == applied_) return;
  sound().setSampleRate(sample, *rate);
  applied_ = *rate;
}

// Called on destruction, so that a bent rate does not stay on the sample after the object that
// tracks it has gone.
void NudgedSample::restore(std::string_view sample) {
  if (applied_ != 1) resetRate(sample);
}

void NudgeNoteKey::onCreate() {
  g().ses = 0;
  resetRate(kNoteKeys[static_cast<std::size_t>(row())].sample);
}

void NudgeNoteKey::onDestroy() {
  restore(kNoteKeys[static_cast<std::size_t>(row())].sample);
}

void NudgeNoteKey::onStep() {
  follow(kNoteKeys[static_cast<std::size_t>(row())].sample);
}

void NudgeNoteKey::onKeyPress(int code) {
  if (code == kNoteKeys[static_cast<std::size_t>(row())].code && keys().hardwarePressed(code)) play();
}

// Stops all four samples, its own included, so the line sounds one note at a time.
void NudgeNoteKey::play() {
  for (const NoteKeyRow& key : kNoteKeys) sound().stop(key.sample);
  sound().play(kNoteKeys[static_cast<std::size_t>(row())].sample, kNudgePriority, false,
               audio::GainGroup::Notes);
}

void NudgeButton::onCreate() {
  g().ses = 0;
}

// Each held frame renews both the level and the five-frame countdown; when it runs out, the level
// and the indicator go back to rest.
void NudgeButton::onHeld(const core::PointerEvent&) {
  const ButtonRow& button = kButtons[static_cast<std::size_t>(row())];
  showOnIndicator(world(), button.indicator);
  g().ses = button.level;
  setTimer(kButtonTimer, kButtonFrames);
}

void NudgeButton::onTimer(int index) {
  if (index != kButtonTimer) return;
  showOnIndicator(world(), kIndicatorAtRest);
  g().ses = 0;
}

void NudgeKeyHold::onCreate() {
  g().ses = 0;
  resetRate(kHoldSample);
}

void NudgeKeyHold::onDestroy() {
  restore(kHoldSample);
}

// The level is followed before the key is tested, so a -3 set here reaches the sample in the next
// step at the earliest, as rate 0.97.
void NudgeKeyHold::onStep() {
  follow(kHoldSample);
  if (keys().direct(kHoldCode)) {
    g().ses = kHoldLevel;
    setTimer(kHoldTimer, kHoldFrames);
  }
}

void NudgeKeyHold::onTimer(int index) {
  if (index == kHoldTimer) g().ses = 0;
}

void registerNudgeLine(core::KindRegistry& kinds) {
  int row = 0;
  for (const NoteKeyRow& key : kNoteKeys)
    kinds.add<NudgeNoteKey>(std::string(key.kind), row++).picture(std::string(key.picture));
  // The buttons index their own table, so their rows start again from 0.
  row = 0;
  for (const ButtonRow& button : kButtons)
    kinds.add<NudgeButton>(std::string(button.kind), row++).picture(std::string(button.picture));
  kinds.add<NudgeKeyHold>("a_3");
  // `a3` stands in the family but reaches nothing: no sound, picture or shared value.
  kinds.add<app::Object>("a3");
}

}  // namespace velmo::keyboard

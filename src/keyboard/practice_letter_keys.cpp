/*
 * Turns a hardware letter press into a sample and shows the key as pressed while it is held. The
 * rows of kKeys are in note order, and an object's row number picks both its key data and its
 * sample within a voice. Voice rows are expanded into full sample names once, on first use, and
 * shared by all the keys. A press silences a fixed list of samples before the current voice's note
 * starts; the picture runs separately, on a timer that each held frame sets again.
 */
#include "keyboard/practice_letter_keys.hpp"

#include <vector>

#include "keyboard/note_player.hpp"

namespace velmo::keyboard {
namespace {

// The position here is the note index, 0 for do to 12 for la', and must match the sample order in
// LetterVoice. Reordering the rows would make keys play other notes.
constexpr std::array<LetterKeyRow, kLetterNoteCount> kKeys = {{
    {"kalindo", 65, "lee", "le_kara"},
    {"kalinre", 83, "tee", "tee_kara"},
    {"kalinmi", 68, "tersle", "test_kara"},
    {"kalinfa", 70, "lee", "le_kara"},
    {"kalinsol", 71, "tee", "tee_kara"},
    {"kalinla", 72, "tee", "tee_kara"},
    {"kalinsi", 74, "tersle", "test_kara"},
    {"incedo", 81, "lee", "le_kara"},
    {"incere", 87, "tee", "tee_kara"},
    {"incemi", 69, "tersle", "test_kara"},
    {"incefa", 82, "lee", "le_kara"},
    {"incesol", 84, "tee", "tee_kara"},
    {"incela", 89, "tee", "tee_kara"},
}};

// A voice's samples are mostly a stem and the note word: `kavakk_do` .. `kavakk_si`, `kavaki_do` ..
// `kavaki_la`. A row lists the notes that break the rule, by note index.
struct LetterVoiceRow {
  int voice;
  std::string_view low;
  std::string_view upper;
  // These replace the name built from the stems, or supply it where the stem is empty.
  std::vector<std::pair<int, std::string_view>> exceptions = {};
};

constexpr std::array<std::string_view, 7> kNoteWords = {"do", "re", "mi", "fa", "sol", "la", "si"};
constexpr int kLowNotes = 7;

// letterVoice finds a voice by position, so the rows must run from 1 to 12 without a gap.
const std::vector<LetterVoiceRow>& voiceRows() {
  static const std::vector<LetterVoiceRow> rows = {
      {1, "kavakk_", "kavaki_"},
      {2, "mey_", "meyi_"},
      {3, "z_", "zi_"},
      {4, "ney_", "neyi_"},
      {5, "e_", "ei_"},
      {6, "sazk_", "sazi_"},
      {7, "kanunk_", "kanuni_"},
      {8, "kem_", "kemi_"},
      // The violin set of the on-screen voice 15, not the piano of the on-screen voice 9.
      {9,
       "",
       "",
       {{0, "kelmankalindo"},
        {1, "kelmankalinre"},
        {2, "kemankalinmi"},
        {3, "kemankalinfa"},
        {4, "kelamkalinsol"},
        {5, "kemankalinla"},
        {6, "kemankalinsi"},
        {7, "kemanincedo"},
        {8, "kemanincere"},
        {9, "kemanincemi"},
        {10, "kemanincefa"},
        {11, "kemanincesol"},
        {12, "kemanincela"}}},
      {10, "udk_", "udi_", {{2, "ud_mi"}}},
      {11, "ake_", "akei_"},
      {12, "mac_", "maci_"},
  };
  return rows;
}

// Notes 0 to 6 take the low stem and 7 to 12 the upper one, with the note words starting again at
// do. For voice 2, note 9 gives word 2, hence `meyi_mi`.
LetterVoice makeVoice(const LetterVoiceRow& row) {
  LetterVoice voice;
  for (int n = 0; n < kLetterNoteCount; ++n) {
    bool low = n < kLowNotes;
    std::string_view stem = low ? row.low : row.upper;
    if (!stem.empty())
      voice[static_cast<std::size_t>(n)] =
          std::string(stem) + std::string(kNoteWords[static_cast<std::size_t>(low ? n : n - kLowNotes)]);
  }
  // Applied last so that an exception wins over the built name: note 2 of voice 10 is first
  // `udk_mi`, then `ud_mi`.
  for (const auto& [note, sample] : row.exceptions) voice[static_cast<std::size_t>(note)] = sample;
  return voice;
}

const std::vector<LetterVoice>& voices() {
  static const std::vector<LetterVoice> built = [] {
    std::vector<LetterVoice> out;
    for (const LetterVoiceRow& row : voiceRows()) out.push_back(makeVoice(row));
    return out;
  }();
  return built;
}

constexpr int kFirstVoice = 1;
constexpr int kLastVoice = 12;
constexpr int kNotePriority = 1;
constexpr int kPressedTimer = 0;
constexpr int kPressedFrames = 10;
constexpr double kBedDepth = 20;
constexpr const char* kCaptionFont = "kalin_font_fazla";
constexpr int kCaptionColour = 0x5a554f;  // BGR: a warm grey on ivory
constexpr double kCaptionX = 30;
constexpr double kCaptionY = 126;
constexpr double kBlackKeyDepth = 10;

}  // namespace

std::span<const LetterKeyRow> letterKeyRows() {
  return kKeys;
}

// The range test must come before the subtraction, since voiceId gives 0 for a `nota` that is no
// valid voice.
const LetterVoice* letterVoice(int voice) {
  if (voice < kFirstVoice || voice > kLastVoice) return nullptr;
  return &voices()[static_cast<std::size_t>(voice - kFirstVoice)];
}

// Five voices of thirteen samples make 65 names. Notes of the other voices are not cut by the next
// key and ring on under it.
const std::vector<std::string>& letterStopList() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> out;
    for (int voice : {9, 1, 4, 2, 3})
      for (const std::string& sample : *letterVoice(voice)) out.push_back(sample);
    return out;
  }();
  return list;
}

// The hardware test keeps out presses of the same code from other sources. The stops run before
// the voice is looked up, so a key silences the listed samples even under a voice that has no
// letter samples.
void LetterKey::onKeyPress(int code) {
  if (code != keyRow().code || !keys().hardwarePressed(code)) return;
  for (const std::string& sample : letterStopList()) sound().stop(sample);
  if (const LetterVoice* voice = letterVoice(voiceId(g().nota)))
    sound().play((*voice)[static_cast<std::size_t>(row())], kNotePriority, false, audio::GainGroup::Notes);
}

void LetterKey::onKeyHeld(int code) {
  if (code == keyRow().code && keys().hardwareHeld(code)) showPressed();
}

// Called in every held frame, so the countdown keeps starting over and the idle picture returns
// ten frames after the last one.
void LetterKey::showPressed() {
  setPicture(keyRow().pressed);
  frame = 0;
  setTimer(kPressedTimer, kPressedFrames);
}

void LetterKey::onTimer(int index) {
  if (index != kPressedTimer) return;
  setPicture(keyRow().idle);
  frame = 0;
}

void LetterKey::onDrawOverlay(gfx::Canvas& canvas) {
  canvas.setFont(kCaptionFont);
  canvas.setColour(kCaptionColour);
  canvas.setAlign(gfx::HAlign::Center, gfx::VAlign::Bottom);
  // The letter keys' codes are their capital letters in ASCII.
  canvas.text(x + kCaptionX, y + kCaptionY, std::string(1, static_cast<char>(keyRow().code)));
}

// Row numbers are handed out in kKeys order, because keyRow and the sample lookup both index by
// them.
void registerLetterKeys(core::KindRegistry& kinds) {
  int row = 0;
  for (const LetterKeyRow& key : kKeys)
    kinds.add<LetterKey>(std::string(key.kind), row++).picture(std::string(key.idle));
  // Behind the keys, showing through their open top corners: the bed, and black keys that play nothing
  // (the practice keyboard has no sharps) where a piano has them.
  kinds.add<app::Object>(kLetterKeyBed).picture("harf_yatagi").depth(kBedDepth);
  kinds.add<app::Object>(kLetterBlackKey).picture("siyah_tus").depth(kBlackKeyDepth);
}

}  // namespace velmo::keyboard

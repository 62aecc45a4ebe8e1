/*
 * Translates a favourite's saved id, held as a real, into what a pad shows and what it starts. Two
 * readings exist side by side. pictureClassOf() sorts the raw value into broad ranges, while the
 * other lookups go through wholeIdOf() and accept whole ids with a table entry or a kind name. The
 * text and voice tables are plain arrays indexed by an offset from the id, so their order and
 * length are part of the id scheme. The pointers returned for codes, voices and hits point into
 * these constant tables and need no freeing.
 */
#include "favourites/favourite_ids.hpp"

#include <cmath>
#include <cstdio>
#include <iterator>

namespace velmo::favourites {
namespace {

// The last id of each run; the next run starts one higher. Ids 164 .. 180 lie between the kit hits
// and the chord rhythms and have no code.
constexpr int kLastRhythm = 80, kLastVoice = 130, kLastKitHit = 163;
constexpr int kFirstChord = 181, kLastChord = 198;
// Upper ends of the picture classes, wider than the ids in use: 170 still gets the kit hit picture
// and 250 the rhythm picture.
constexpr int kKitClassEnd = 180, kRhythmClassEnd = 330;

// Colours are packed with blue in the high byte and red in the low one: 65535 is 0x00FFFF, green
// and red, so yellow.
constexpr int kCyan = 16776960, kMagenta = 16711935, kYellow = 65535, kWhite = 16777215;

// Codes of ids 1 .. 163, in id order; the chord rhythms 181 .. 198 after them.
constexpr const char* kCodes[] = {
    // 1 .. 80: rhythms
    "2/4", "2/4", "2/4", "2/4", "2/4", "4/4", "4/4", "4/4", "4/4", "4/4",  //
    "VA1", "VA2", "VA3", "VA4", "VA5", "VA6", "VA7", "VA8", "VA9", "V10",  //
    "AN1", "AN2", "AN3", "AN4", "AN5", "HA1", "HA2", "HA3", "HA4", "HA5",  //
    "CI1", "CI2", "CI3", "CI4", "CI5", "TR1", "TR2", "TR3", "TR4", "TR5",  //
    "AR1", "AR2", "AR3", "AR4", "AR5", "OR", "RO1", "RO2", "3/8", "7/8",   //
    "4/4", "2/4", "VAH", "ARB", "2/4", "SIR", "SLW", "AZ", "OR2", "4/4",   //
    "2/4", "2/4", "KAS", "6/8", "CI6", "DAM", "TOP", "POP", "TR6", "BAY",  //
    "HA6", "4/4", "GRA", "2/4", "2/4", "ARB", "AZ2", "SL2", "4/4", "DAR",  //
    // 81 .. 130: voices
    "KVL", "MEY", "YKZ", "NEY", "EBG", "SAZ", "KAN", "KEM", "PIA", "UD",   //
    "AKE", "MAC", "VIB", "TMB", "YAY", "ORG", "KLR", "VIO", "KWD", "GRN",  //
    "GTR", "KEM", "ABD", "UD2", "TRS", "AR1", "TR1", "TSM", "TH1", "TH2",  //
    "AR2", "AC1", "HAL", "AC2", "TH3", "KUV", "S+K", "UH", "GS2", "4TL",   //
    "ES2", "ZU2", "AYL", "KA2", "4T2", "B2", "YKS", "VOC", "ESA", "DRM",   //
    // 131 .. 163: kit hits
    "D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9", "DA1",           //
    "DA2", "DA3", "DA4", "DA5", "DA6", "TE1", "TE2", "CRS", "BT1", "BT2",  //
    "BT3", "CLP", "ZIL", "DEF", "IS1", "IS2", "CSK", "OH", "TEY", "HAH",   //
    "VIY", "ZGT", "HEY",                                                   //
    // 181 .. 198: chord rhythms
    "ARA", "GRN", "RCK", "4/4", "SLW", "HLY", "AR2", "2/4", "5/8", "DUB",  //
    "SL2", "CF2", "AR", "2/4", "HL2", "GR2", "CF2", "P90",                 //
};
// 163 codes plus 18 chord codes make 181. A string added or dropped stops the build, but two
// swapped ones do not.
static_assert(std::size(kCodes) == kLastKitHit + (kLastChord - kFirstChord + 1));

// The pads' own voice pictures, which differ from the voice browser's for many voices. Four ids select
// the voices their list entries select, not id - 80.
constexpr VoiceChoice kVoices[] = {
    {1, "kavallo"},    {2, "meyyo"},      {42, "zurro"},         {4, "neyyo"},           {5, "elektoo"},
    {6, "sazzo"},      {7, "konuno"},     {8, "kemcello"},       {9, "pianoss"},         {10, "uddo"},
    {11, "akerdnloo"}, {12, "macunsloo"}, {22, "kanun_tirreme"}, {14, "tamburro"},       {15, "yaylim"},
    {16, "organno"},   {17, "klarnetto"}, {18, "yayli2lo"},      {19, "ufleme_kavallo"}, {20, "sazzo"},
    {21, "gitarlo"},   {13, "kenamlo"},   {23, "sazzo"},         {24, "thmm"},           {25, "sazzo"},
    {26, "k_arabeko"}, {27, "k_thm"},     {28, "k_tsm"},         {29, "k_thm"},          {30, "k_thm"},
    {31, "k_arabeko"}, {32, "k_arabeko"}, {33, "halayto"},       {34, "k_arabeko"},      {35, "k_thm"},
    {36, "sazzo"},     {37, "k_arabeko"}, {38, "uzunh"},         {39, "sazzo"},          {40, "elektoo"},
    {41, "elektoo"},   {3, "zurro"},      {43, "yayli2lo"},      {44, "konuno"},         {45, "sazzo"},
    {46, "sazzo"},     {47, "yaylim"},    {48, "korollo"},       {49, "sazzo"},          {50, "macunsloo"},
};
// One row for each id 81 .. 130, fifty in all, since voiceChoiceOf() indexes without a further
// range check.
static_assert(std::size(kVoices) == kLastVoice - kLastRhythm);

constexpr const char* kHits[] = {
    "dar1",      "dar2",    "dar3",   "dar4",   "dav_fa",  "dav_la",    "dav_i_do", "amana",   "dav_do",
    "dav_i_sol", "dav_sol", "dav_si", "atako2", "atako1",  "dav_son",   "tekno1",   "tekno2",  "crash1",
    "bass1",     "bass2",   "bass3",  "clap",   "zillers", "dav_i_fa",  "isliko1",  "isliko2", "Alla",
    "ohhh",      "teytey",  "hahah",  "viy",    "zilgit1", "heyheyhey",
};
// One name for each id 131 .. 163, thirty-three in all.
static_assert(std::size(kHits) == kLastKitHit - kLastVoice);

// The whole id a value stands for, or -1: NaN, infinities and fractions stand for none.
int wholeIdOf(double value) {
  // Both tests come before the cast, because casting a nan or an out-of-range double to int is
  // undefined. Ids 164 .. 180 pass here, so callers rule them out themselves.
  if (!std::isfinite(value) || value != std::floor(value)) return -1;
  if (value < 0 || value > kLastChord) return -1;
  return static_cast<int>(value);
}

}  // namespace

// Works on the raw value, so fractions have a class too: 80.5 is a Voice here but None in
// idKindOf(). Nan fails each comparison and ends as None.
PictureClass pictureClassOf(double v) {
  if (v > 0 && v <= kLastRhythm) return PictureClass::Rhythm;
  if (v > kLastRhythm && v <= kLastVoice) return PictureClass::Voice;
  if (v > kLastVoice && v <= kKitClassEnd) return PictureClass::KitHit;
  if (v > kKitClassEnd && v <= kRhythmClassEnd) return PictureClass::Rhythm;
  return PictureClass::None;
}

// Returns nullptr when the value has no class, 0 included, so the caller must test the result.
const char* classPictureOf(double value, const ClassPictures& pictures) {
  switch (pictureClassOf(value)) {
    case PictureClass::Rhythm:
      return pictures.rhythm;
    case PictureClass::Voice:
      return pictures.voice;
    case PictureClass::KitHit:
      return pictures.kitHit;
    case PictureClass::None:
      break;
  }
  return nullptr;
}

IdKind idKindOf(double value) {
  const int id = wholeIdOf(value);
  if (id >= 1 && id <= kLastRhythm) return IdKind::Rhythm;
  if (id > kLastRhythm && id <= kLastVoice) return IdKind::Voice;
  if (id > kLastVoice && id <= kLastKitHit) return IdKind::KitHit;
  if (id >= kFirstChord && id <= kLastChord) return IdKind::Rhythm;
  return IdKind::None;
}

// An empty slot, id 0, gives an empty text, while nullptr means the value is no known id; callers
// can tell the two apart.
const char* padCodeOf(double value) {
  const int id = wholeIdOf(value);
  if (id == 0) return "";
  if (id >= 1 && id <= kLastKitHit) return kCodes[id - 1];
  // The chord codes follow the first 163 directly: id 181 reads element 163 and id 198 element
  // 180, the last.
  if (id >= kFirstChord && id <= kLastChord) return kCodes[kLastKitHit + id - kFirstChord];
  return nullptr;
}

int labelColourOf(double value) {
  switch (idKindOf(value)) {
    case IdKind::Rhythm:
      return kCyan;
    case IdKind::Voice:
      return kMagenta;
    case IdKind::KitHit:
      return kYellow;
    case IdKind::None:
      break;
  }
  return kWhite;
}

// Voices count from 1 again: id 81 gives "N0:01" and id 130 gives "N0:50", while rhythm 7 gives
// "N0:07". Id 0 gives "N0:00"; kit hits and chord rhythms get no number.
std::string numberLabelOf(double value) {
  const int id = wholeIdOf(value);
  if (id < 0 || id > kLastVoice) return "";
  // The longest label, such as "N0:80", takes six bytes with its terminator. Widening the accepted
  // range means checking this size.
  char text[8];
  std::snprintf(text, sizeof text, "N0:%02d", id > kLastRhythm ? id - kLastRhythm : id);
  return text;
}

const VoiceChoice* voiceChoiceOf(double value) {
  if (idKindOf(value) != IdKind::Voice) return nullptr;
  // The kind test has already proved a whole id, so the index stays within 0 .. 49. Id 83 reads
  // element 2, which selects voice 42.
  return &kVoices[wholeIdOf(value) - kLastRhythm - 1];
}

const char* kitHitOf(double value) {
  if (idKindOf(value) != IdKind::KitHit) return nullptr;
  return kHits[wholeIdOf(value) - kLastVoice - 1];
}

std::string entryKindOf(double value) {
  const int id = wholeIdOf(value);
  switch (idKindOf(value)) {
    case IdKind::Rhythm:
      // Chord rhythms continue the list's numbering after 80: id 181 becomes "b_ritim_81" and id
      // 198 "b_ritim_98".
      return "b_ritim_" + std::to_string(id >= kFirstChord ? id - 100 : id);
    case IdKind::Voice:
    case IdKind::KitHit:
      // Kit hits carry on from the fifty voices under the same prefix, so id 131 becomes
      // "b_ses_51".
      return "b_ses_" + std::to_string(id - kLastRhythm);
    case IdKind::None:
      break;
  }
  return "";
}

std::string rhythmStarterOf(double value) {
  if (idKindOf(value) != IdKind::Rhythm) return "";
  // The starter keeps the full id, unlike the list entry: 181 gives "ritim_baslat_181".
  return "ritim_baslat_" + std::to_string(wholeIdOf(value));
}

}  // namespace velmo::favourites

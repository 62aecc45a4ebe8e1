#pragma once
// A song's chart as its file describes it (the format: assets/songs/README.md), the rules a playable
// chart keeps, and the placements a song room gets from it.
//
// Time is counted in frames at note speed 0 from the release of the notes: a note whose onset is t
// meets the hit line t frames after the release.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmo::songgame {

// Where the chart stands in a room: the hit line across the top of the keys, the white keys under it.
inline constexpr double kHitLineY = 350;
inline constexpr double kHitLineX = 35;
inline constexpr double kFallPerFrame = 4;  // the falling notes at speed 0
inline constexpr double kMarkerDrop = 160;  // window markers stand this much lower than their notes
inline constexpr double kMarkerX = 5;       // markers and the end marker stand left of the keys
inline constexpr int kWhiteKeys = 12;
// The wide keys of the song rooms' layout: key i spans 35 + 60i .. +64, so its centre is 67 + 60i.
inline constexpr double keyCentre(int key) {
  return 67 + 60.0 * key;
}

// The playing rules.
inline constexpr int kMinGap = 10;         // frames between two onsets
inline constexpr int kMinSameKeyGap = 16;  // frames between two onsets on one key
inline constexpr int kMinLead = 60;        // frames from the release to the first note
inline constexpr int kMinTail = 60;        // frames from the last note to the end

// An hour of frames: no song lies beyond it, and positions past it are refused.
inline constexpr long long kMaxChartFrames = 60LL * 60 * 60;

struct ChartNote {
  int frame;
  int key;  // 0 do .. 11 sol'
  int line;
};

struct ChartWindow {
  int from, to;  // frames: the opening and closing markers meet the hit line there
  int line;
};

struct Chart {
  int song = 0;
  std::string title;
  std::string origin;  // "traditional" or "original"
  int beats = 0, unit = 0;
  std::vector<int> grouping;
  int grid = 0;        // steps per bar
  int stepFrames = 0;  // frames per step
  int lead = 0;        // frames from the release to the start of bar 1
  std::vector<ChartNote> notes;
  std::vector<ChartWindow> windows;
  int end = 0;  // frame of the end marker
  int barFrames() const { return grid * stepFrames; }
  int notesInWindows() const;
};

struct ChartError {
  int line;  // 0: the file as a whole
  std::string reason;
};

std::variant<Chart, ChartError> parseChart(std::string_view text);
int keyIndex(std::string_view name);  // -1 for none

struct ChartPlacement {
  const char* kind;
  double x, y;
};
// Every note, the window markers and the end marker, in time order within each kind.
std::vector<ChartPlacement> chartPlacements(const Chart& chart);

// The y at which an object that meets the hit line `frame` frames after its release is placed.
inline constexpr double placedY(int frame) {
  return kHitLineY - kFallPerFrame * frame;
}

}  // namespace velmo::songgame

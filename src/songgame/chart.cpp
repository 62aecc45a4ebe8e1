/*
 * Turns chart text into a Chart or the first error found, and a finished Chart into the objects a
 * room places. parseChart hands each line to a Reader, which fills the chart and remembers where
 * the header lines stood. Notes, windows and the end become absolute frames as they are read, so
 * grid, step and lead must stand before them. Once the text is used up, Reader::rules checks
 * completeness and spacing. chartPlacements then turns frames into heights: the later the frame,
 * the higher the object starts.
 */
#include "songgame/chart.hpp"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <sstream>

namespace velmo::songgame {
namespace {

// A name's place here is its key number, which keyCentre turns into an x: do is 0, do' is 7.
// Reordering the names would move notes to other keys.
constexpr std::string_view kKeys[kWhiteKeys] = {"do", "re",  "mi",  "fa",  "sol", "la",
                                                "si", "do'", "re'", "mi'", "fa'", "sol'"};

// The end check refuses trailing characters, so "12x" fails, as do an empty string and a number
// too big for int. "-3" passes: callers must check the range themselves.
bool whole(std::string_view s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// The words are views into the caller's text, so they must not outlive it. A blank line gives an
// empty vector.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

struct Reader {
  Chart chart;
  // Lines are numbered from 1, so 0 in these fields means the line has not been seen.
  int endLine = 0;
  int headerLine[6] = {};  // song, title, origin, meter, grid, step (lead is optional only in name)
  int leadLine = 0;

  // A position "BAR STEP" on the grid, in frames; bars count from 1.
  std::string position(std::string_view bar, std::string_view step, int& frame) const {
    int b = 0, s = 0;
    // A lead of 0 is legal, so only leadLine can tell that it was read; grid and stepFrames are at
    // least 1 once set.
    if (chart.grid == 0 || chart.stepFrames == 0 || leadLine == 0)
      return "position before grid, step and lead";
    if (!whole(bar, b) || b < 1) return "bar must be a whole number from 1";
    if (!whole(step, s) || s < 0 || s >= chart.grid)
      return "step must lie in 0.." + std::to_string(chart.grid - 1);
    // In 64 bits, and the steps bounded before they are multiplied: a bar number near the top of int
    // must be refused, not wrapped into the song.
    const long long steps = (static_cast<long long>(b) - 1) * chart.grid + s;
    // With grid 16, step 5 and lead 60, "2 4" is 20 steps in, so frame 60 + 20 * 5 = 160.
    const long long at =
        steps > kMaxChartFrames ? kMaxChartFrames + 1 : chart.lead + steps * chart.stepFrames;
    if (at > kMaxChartFrames) return "position beyond an hour from the release";
    frame = static_cast<int>(at);
    return "";
  }

  // Takes one line of at least one word and returns "" or the reason it was refused. A refused
  // line may leave the chart half changed; parseChart then drops the whole Reader.
  std::string line(const std::vector<std::string_view>& w, int number) {
    std::string_view cmd = w[0];
    auto need = [&](std::size_t n) { return w.size() == n; };
    int v = 0;
    if (cmd == "song") {
      if (!need(2) || !whole(w[1], v) || v < 1 || v > 12) return "song takes a number 1..12";
      chart.song = v;
      headerLine[0] = number;
    } else if (cmd == "title") {
      if (w.size() < 2) return "title needs a text";
      chart.title = std::string(w[1]);
      // Words are joined again with single spaces, so runs of blanks in a title shrink to one.
      for (std::size_t i = 2; i < w.size(); ++i) chart.title += " " + std::string(w[i]);
      headerLine[1] = number;
    } else if (cmd == "origin") {
      if (!need(2) || (w[1] != "traditional" && w[1] != "original"))
        return "origin is traditional or original";
      chart.origin = std::string(w[1]);
      headerLine[2] = number;
    } else if (cmd == "meter") {
      if (!need(3)) return "meter takes N/D and its grouping";
      std::string_view m = w[1];
      auto slash = m.find('/');
      if (slash == std::string_view::npos || !whole(m.substr(0, slash), chart.beats) ||
          !whole(m.substr(slash + 1), chart.unit) || chart.beats < 1 || chart.unit < 1)
        return "meter must be N/D";
      chart.grouping.clear();
      std::string_view g = w[2];
      while (!g.empty()) {
        auto plus = g.find('+');
        // Without a plus, substr(0, npos) is the rest of the text. "2+2+3" gives 2, 2, 3 and so
        // fits a meter of 7 beats.
        if (!whole(g.substr(0, plus), v) || v < 1) return "grouping must be numbers joined by +";
        chart.grouping.push_back(v);
        if (plus == std::string_view::npos) break;
        g = g.substr(plus + 1);
      }
      if (std::accumulate(chart.grouping.begin(), chart.grouping.end(), 0) != chart.beats)
        return "grouping must add up to " + std::to_string(chart.beats);
      headerLine[3] = number;
    } else if (cmd == "grid") {
      if (!need(2) || !whole(w[1], v) || v < 1) return "grid takes the steps of a bar";
      // beats is 0 until the meter is read, so meter must come before grid. Seven beats allow 14
      // or 28 steps, not 16.
      if (chart.beats == 0 || v % chart.beats != 0) return "grid must be a multiple of the meter's beats";
      chart.grid = v;
      headerLine[4] = number;
    } else if (cmd == "step") {
      if (!need(2) || !whole(w[1], v) || v < 1) return "step takes whole frames";
      chart.stepFrames = v;
      headerLine[5] = number;
    } else if (cmd == "lead") {
      if (!need(2) || !whole(w[1], v) || v < 0) return "lead takes whole frames";
      chart.lead = v;
      leadLine = number;
    } else if (cmd == "note") {
      if (!need(4)) return "note takes BAR STEP KEY";
      int frame = 0;
      if (auto e = position(w[1], w[2], frame); !e.empty()) return e;
      int key = keyIndex(w[3]);
      if (key < 0) return "no white key " + std::string(w[3]);
      chart.notes.push_back({frame, key, number});
    } else if (cmd == "window") {
      if (!need(5)) return "window takes BAR STEP BAR STEP";
      int from = 0, to = 0;
      if (auto e = position(w[1], w[2], from); !e.empty()) return e;
      if (auto e = position(w[3], w[4], to); !e.empty()) return e;
      if (to <= from) return "a window must close after it opens";
      chart.windows.push_back({from, to, number});
    } else if (cmd == "end") {
      if (!need(2) || !whole(w[1], v) || v < 1) return "end takes a bar";
      if (endLine) return "a second end";
      int frame = 0;
      // The end lies on the first step of its bar: "end 9" closes the song after eight full bars.
      if (auto e = position(w[1], "0", frame); !e.empty()) return e;
      chart.end = frame;
      endLine = number;
    } else {
      return "unknown line " + std::string(cmd);
    }
    return "";
  }

  // The rules a playable chart keeps, checked once everything is read.
  ChartError rules() const {
    // Same order as the indices line() uses for headerLine, or the wrong missing line would be
    // named.
    constexpr const char* kHeader[] = {"song", "title", "origin", "meter", "grid", "step"};
    for (int i = 0; i < 6; ++i)
      if (!headerLine[i]) return {0, std::string("no ") + kHeader[i] + " line"};
    if (!leadLine) return {0, "no lead line"};
    if (chart.notes.empty()) return {0, "no notes"};
    if (!endLine) return {0, "no end line"};
    const ChartNote* last = nullptr;
    // Far enough before frame 0 that the first note on a key cannot break the same-key gap.
    std::vector<int> lastOnKey(kWhiteKeys, -1000000);
    for (const ChartNote& n : chart.notes) {
      if (!last && n.frame < kMinLead) return {n.line, "the first note comes sooner than 60 frames"};
      if (last && n.frame - last->frame < kMinGap)
        return {n.line, "less than 10 frames after the note before"};
      // Two notes on one key at frames 100 and 112 pass the general gap of 10 but fail here, 12
      // being less than 16.
      if (n.frame - lastOnKey[n.key] < kMinSameKeyGap)
        return {n.line, "less than 16 frames after the last note on its key"};
      lastOnKey[n.key] = n.frame;
      last = &n;
    }
    const ChartWindow* before = nullptr;
    for (const ChartWindow& w : chart.windows) {
      // Windows may touch: one can open on the very frame the one before it closes.
      if (before && w.from < before->to) return {w.line, "a window opens before the one before it closed"};
      // Markers stand 160 px lower than notes, which is 40 frames of falling. A window opening at
      // frame 40 would put its marker exactly on the line at 350 and is refused; frame 41 gives
      // 346 and passes.
      if (placedY(w.from) + kMarkerDrop >= kHitLineY)
        return {w.line, "its opening marker would stand below the hit line"};
      before = &w;
    }
    if (chart.end - last->frame < kMinTail)
      return {endLine, "the end comes sooner than 60 frames after the last note"};
    if (before && chart.end < before->to) return {endLine, "the end comes before the last window closes"};
    // Line -1 means no error, since 0 already stands for the chart as a whole.
    return {-1, ""};
  }
};

}  // namespace

int keyIndex(std::string_view name) {
  for (int i = 0; i < kWhiteKeys; ++i)
    if (kKeys[i] == name) return i;
  return -1;
}

// The opening frame counts and the closing frame does not, so a note on the border of two touching
// windows is counted once.
int Chart::notesInWindows() const {
  int n = 0;
  for (const ChartNote& note : notes)
    for (const ChartWindow& w : windows)
      if (note.frame >= w.from && note.frame < w.to) ++n;
  return n;
}

std::variant<Chart, ChartError> parseChart(std::string_view text) {
  Reader r;
  int number = 0;
  std::size_t at = 0;
  // The <= lets a last line without a newline be read; at then becomes size + 1 and ends the loop.
  // Empty text passes through as one blank line, and rules() reports the missing song line.
  while (at <= text.size()) {
    std::size_t nl = text.find('\n', at);
    std::string_view line = text.substr(at, nl == std::string_view::npos ? std::string_view::npos : nl - at);
    at = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++number;
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    // words() splits at blanks and tabs alone, so a carriage return left here would stick to the
    // last word and spoil its number or key name.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    auto w = words(line);
    if (w.empty()) continue;
    if (std::string e = r.line(w, number); !e.empty()) return ChartError{number, e};
    // Order is checked as the notes arrive, so rules() can take the difference of neighbouring
    // frames as positive.
    if (w[0] == "note" && r.chart.notes.size() > 1) {
      const ChartNote& n = r.chart.notes.back();
      if (n.frame <= r.chart.notes[r.chart.notes.size() - 2].frame)
        return ChartError{number, "notes must come one at a time, in time order"};
    }
  }
  if (ChartError e = r.rules(); e.line >= 0) return e;
  return r.chart;
}

std::vector<ChartPlacement> chartPlacements(const Chart& chart) {
  std::vector<ChartPlacement> out;
  out.reserve(chart.notes.size() + 2 * chart.windows.size() + 1);
  // A note's x lies 30 left of its key's centre: key 0 has its centre at 67 and its note at 37.
  for (const ChartNote& n : chart.notes) out.push_back({"o_tus_1", keyCentre(n.key) - 30, placedY(n.frame)});
  for (const ChartWindow& w : chart.windows) {
    out.push_back({"combo_ac_1", kMarkerX, placedY(w.from) + kMarkerDrop});
    out.push_back({"combo_kapat_1", kMarkerX, placedY(w.to) + kMarkerDrop});
  }
  out.push_back({"nota_bitirme", kMarkerX, placedY(chart.end)});
  return out;
}

}  // namespace velmo::songgame

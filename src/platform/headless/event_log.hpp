#pragma once
// The headless driver's event log: one line per observable event, "F <frame> <event> <fields...>".
// With an output stream, each line goes out (flushed) as it happens and none is kept, so a long run
// needs no memory for its log; without one, the lines are kept for tests.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace velmo::headless {

class EventLog {
 public:
  explicit EventLog(std::ostream* out = nullptr) : out_(out) {}

  void setFrame(std::int64_t frame) { frame_ = frame; }
  std::int64_t frame() const { return frame_; }

  // Writes "F <frame> " followed by `event`.
  void write(std::string_view event);
  const std::vector<std::string>& lines() const { return lines_; }  // kept only without a stream
  void clear() { lines_.clear(); }
  // True once a line could not be written to the stream (a full disk, a closed pipe).
  bool failed() const { return failed_; }

  // The shortest text that reads back to exactly this number: 1.05, 5, -0.25.
  static std::string number(double value);
  // A string in double quotes, as ini writes and message boxes are logged.
  static std::string quoted(std::string_view text);

 private:
  std::ostream* out_;
  std::int64_t frame_ = 0;
  std::vector<std::string> lines_;
  bool failed_ = false;
};

}  // namespace velmo::headless

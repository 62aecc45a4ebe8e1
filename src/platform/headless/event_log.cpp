/*
 * Stamps each event with the current frame number, then either keeps the line in memory or writes
 * it to the stream.
 */
#include "platform/headless/event_log.hpp"

#include <charconv>
#include <cmath>
#include <ostream>

namespace velmo::headless {

void EventLog::write(std::string_view event) {
  std::string line = "F " + std::to_string(frame_) + " ";
  line.append(event);
  if (!out_) {
    lines_.push_back(std::move(line));
    return;
  }
  // After the first failed write, later lines are dropped and failed() stays true.
  if (failed_) return;
  *out_ << line << '\n' << std::flush;
  failed_ = !*out_;
}

std::string EventLog::number(double value) {
  // Negative zero compares equal to 0, so it is caught here too.
  if (value == 0) return "0";  // no "-0"
  if (std::isnan(value)) return "nan";
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}

std::string EventLog::quoted(std::string_view text) {
  std::string out = "\"";
  out.append(text);
  out += '"';
  return out;
}

}  // namespace velmo::headless

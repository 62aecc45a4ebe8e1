/*
 * Writes link, vibration, power and message box requests to the event log. Only the message box
 * answers, through its poll.
 */
#include "platform/headless/headless_services.hpp"

#include <string>

namespace velmo::headless {

void HeadlessLinks::open(std::string_view kind, std::string_view) {
  std::string line = "url ";
  line.append(kind);
  log_.write(line);
}

void HeadlessVibration::vibrate(const std::vector<int>& pattern) {
  std::string line = "vibrate";
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // The first number follows a space and the rest commas: {20, 10} gives "vibrate 20,10", and an
    // empty pattern just "vibrate".
    line += i == 0 ? ' ' : ',';
    line += std::to_string(pattern[i]);
  }
  log_.write(line);
}

void HeadlessPower::setPowerSaving(bool enabled) {
  log_.write(enabled ? "powersave on" : "powersave off");
}

int HeadlessMessageBox::show(std::string_view text) {
  log_.write("msgbox " + EventLog::quoted(text));
  int id = nextId_++;
  open_.push_back(id);
  return id;
}

void HeadlessMessageBox::poll(services::AsyncQueue& queue) {
  // Boxes close in the order they were shown.
  for (int id : open_) {
    queue.post(services::messageBoxClosed(id));
  }
  open_.clear();
}

}  // namespace velmo::headless

/*
 * Queues the shown texts and moves the id of each dismissed one to a second list, which poll turns
 * into closing events and then empties.
 */
#include "platform/services/desktop_message_box.hpp"

namespace velmo::services {

int DesktopMessageBox::show(std::string_view text) {
  int id = nextId_++;
  boxes_.push_back({id, std::string(text)});
  return id;
}

void DesktopMessageBox::dismiss() {
  if (boxes_.empty()) return;
  closed_.push_back(boxes_.front().id);
  boxes_.pop_front();
}

void DesktopMessageBox::poll(services::AsyncQueue& queue) {
  for (int id : closed_) {
    queue.post(messageBoxClosed(id));
  }
  closed_.clear();
}

}  // namespace velmo::services

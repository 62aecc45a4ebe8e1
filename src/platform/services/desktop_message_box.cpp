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

void DesktopMessageBox::poll(core::AsyncQueue& queue) {
  for (int id : closed_) {
    core::AsyncEvent event;
    event.source = "msgbox";
    event.name = "closed";
    event.id = id;
    queue.post(std::move(event));
  }
  closed_.clear();
}

}  // namespace velmo::services

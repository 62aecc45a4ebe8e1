#pragma once
// The desktop's asynchronous message box. The window draws the current text as a modal box and
// dismisses it on a click; boxes shown meanwhile wait their turn. Each dismissal reaches the app as
// {source "msgbox", name "closed", id} at the next poll.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/message_box.hpp"

namespace velmo::services {

class DesktopMessageBox final : public MessageBox {
 public:
  int show(std::string_view text) override;
  void poll(services::AsyncQueue& queue) override;

  // The text on screen, or null when no box is open.
  const std::string* current() const { return boxes_.empty() ? nullptr : &boxes_.front().text; }
  // Closes the box on screen; the next one (if any) takes its place.
  void dismiss();

 private:
  struct Box {
    int id;
    std::string text;
  };
  std::deque<Box> boxes_;
  std::vector<int> closed_;
  int nextId_ = 1;
};

}  // namespace velmo::services

#pragma once
// An asynchronous message box: show returns at once; its closing arrives later as an AsyncEvent
// {source "msgbox", name "closed", id}.

#include <string_view>

#include "platform/services/async_event.hpp"

namespace velmo::services {

// The event that tells the app a message box has been closed.
inline services::AsyncEvent messageBoxClosed(int id) {
  services::AsyncEvent event;
  event.source = "msgbox";
  event.name = "closed";
  event.id = id;
  return event;
}

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // Returns the id that the closing event carries.
  virtual int show(std::string_view text) = 0;
  // Delivers what has happened since the last frame.
  virtual void poll(services::AsyncQueue& queue) = 0;
};

}  // namespace velmo::services

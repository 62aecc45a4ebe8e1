#pragma once
// Callbacks of the platform services (ads, message boxes, consent) as events of the frame loop.

#include <string>
#include <utility>
#include <vector>

namespace velmo::services {

struct AsyncEvent {
  std::string source;  // "ads", "consent", "msgbox"
  std::string name;    // what happened: "loaded", "failed", "shown", "reward", "closed", ...
  std::string adKind;  // rewarded, interstitial, rewarded_interstitial, app_open (ads only)
  int id = 0;          // the request that this answers (message boxes)
  double value = 0;    // a number that comes with it (reward amount, consent status, ...)
  std::string text;    // a text that comes with it (error message, button pressed, ...)
};

// Services post here at any time on the frame thread; the loop delivers the queue once per frame.
class AsyncQueue {
 public:
  void post(AsyncEvent event) { events_.push_back(std::move(event)); }
  std::vector<AsyncEvent> take() { return std::exchange(events_, {}); }
  bool empty() const { return events_.empty(); }

 private:
  std::vector<AsyncEvent> events_;
};

}  // namespace velmo::services

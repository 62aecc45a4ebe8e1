/*
 * Simulates an ad network with a list of delayed events that poll() counts down. Requests queue an
 * event, some with a callback that changes state on delivery, and poll() hands the due ones to the
 * caller's queue in the order they were added. At most one placeholder is up at a time, and it
 * ends by countdown or by a skip.
 */
#include "platform/services/desktop_ads.hpp"

#include <string>
#include <utility>

namespace velmo::services {

namespace {

// Indexed by AdKind.
constexpr const char* kPlaceholderLabels[kAdKindCount] = {
    "AD PLACEHOLDER - rewarded",
    "AD PLACEHOLDER - interstitial",
    "AD PLACEHOLDER - rewarded interstitial",
    "AD PLACEHOLDER - app open",
};

}  // namespace

// poll() decrements before it compares, so 5 is delivered by the fifth poll, and 0 and 1 both by
// the next one.
void DesktopAds::after(int frames, services::AsyncEvent event, std::function<void()> onDelivery) {
  pending_.push_back({frames, std::move(event), std::move(onDelivery)});
}

void DesktopAds::initialise() {
  if (initialiseAsked_) return;
  initialiseAsked_ = true;
  services::AsyncEvent event;
  // Built by hand because adEvent would fill in an ad kind, which this event has none of.
  event.source = std::string(ad_event::kAdsSource);
  event.name = std::string(ad_event::kInitialised);
  after(kAnswerFrames, std::move(event));
}

void DesktopAds::requestConsentInfoUpdate(int) {
  // The status changes on delivery, so consentStatus() keeps its old answer until the event goes
  // out.
  after(kAnswerFrames, consentEvent(ad_event::kInfoUpdated, consent::kStatusNotRequired),
        [this] { consentStatus_ = consent::kStatusNotRequired; });
}

void DesktopAds::loadConsentForm() {
  after(kAnswerFrames, consentEvent(ad_event::kFormLoaded));
}

void DesktopAds::showConsentForm() {
  after(kAnswerFrames, consentEvent(ad_event::kFormShown, consentType_));
}

void DesktopAds::load(AdKind kind) {
  std::size_t i = index(kind);
  if (loaded_[i] || loading_[i]) return;
  // Set at once, so a second load during the wait queues no second event.
  loading_[i] = true;
  after(kLoadFrames, adEvent(ad_event::kLoaded, kind), [this, i] {
    loading_[i] = false;
    loaded_[i] = true;
  });
}

void DesktopAds::show(AdKind kind) {
  std::size_t i = index(kind);
  if (!loaded_[i]) return;
  if (showing_) {
    services::AsyncEvent event = adEvent(ad_event::kShowFailed, kind);
    event.text = "another ad is on screen";
    after(1, std::move(event));
    return;
  }
  loaded_[i] = false;
  showing_ = kind;
  // The first poll delivers "shown" and leaves 119; the 120th reaches 0 and ends the placeholder.
  placeholderFramesLeft_ = kPlaceholderFrames;
  after(1, adEvent(ad_event::kShown, kind));
}

void DesktopAds::enableAppOpen(int) {
  appOpenEnabled_ = true;
}

const char* DesktopAds::placeholderLabel() const {
  return showing_ ? kPlaceholderLabels[index(*showing_)] : nullptr;
}

void DesktopAds::skipPlaceholder() {
  if (showing_) endPlaceholder();
}

void DesktopAds::endPlaceholder() {
  // Copied first, since the reset empties showing_ and both events still need the kind.
  AdKind kind = *showing_;
  showing_.reset();
  if (paysReward(kind)) {
    services::AsyncEvent reward = adEvent(ad_event::kReward, kind);
    reward.value = kRewardAmount;
    after(0, std::move(reward));
  }
  after(0, adEvent(ad_event::kClosed, kind));
}

void DesktopAds::poll(services::AsyncQueue& queue) {
  // Must come before the swap below, so that the closing events, queued with 0, go out in this
  // same poll.
  if (showing_ && --placeholderFramesLeft_ <= 0) endPlaceholder();
  // Events still waiting go back into the emptied list in their old order.
  std::vector<Pending> waiting = std::exchange(pending_, {});
  for (Pending& p : waiting) {
    if (--p.framesLeft > 0) {
      pending_.push_back(std::move(p));
      continue;
    }
    // State is updated before the event is posted, so whoever reads "loaded" finds isLoaded()
    // true.
    if (p.onDelivery) p.onDelivery();
    queue.post(std::move(p.event));
  }
}

}  // namespace velmo::services

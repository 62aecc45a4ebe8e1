/*
 * Plays an ad network from scripted answers. Calls are logged at once, but their callbacks wait in
 * pending_ until poll moves them to the queue in the order they were added. answers_ says how a
 * load will end, loaded_ says what can be shown now, and both are indexed by ad kind.
 */
#include "platform/headless/headless_ads.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace velmo::headless {

using services::AdKind;
namespace ad_event = services::ad_event;
namespace consent = services::consent;

void HeadlessAds::logCall(std::string_view subject, std::string_view call) {
  std::string line = "ad ";
  line.append(subject);
  line += ' ';
  line.append(call);
  log_.write(line);
}

bool HeadlessAds::script(AdKind kind, std::string_view state) {
  Answer answer;
  if (state == "ready") {
    answer = Answer::Ready;
  } else if (state == "unready") {
    answer = Answer::None;
  } else if (state == "fail") {
    answer = Answer::Fail;
  } else {
    return false;
  }
  std::size_t i = index(kind);
  answers_[i] = answer;
  // A load still on its way is overtaken by the new state.
  std::erase_if(pending_, [kind](const Pending& p) { return p.loads == kind; });
  // The flag changes at once, so a kind scripted ready can be shown before its "loaded" event is
  // delivered.
  loaded_[i] = answer == Answer::Ready;
  if (answer == Answer::Ready) pending_.push_back({services::adEvent(ad_event::kLoaded, kind), std::nullopt});
  if (answer == Answer::Fail) {
    services::AsyncEvent failed = services::adEvent(ad_event::kFailed, kind);
    failed.text = "no fill";
    pending_.push_back({std::move(failed), std::nullopt});
  }
  return true;
}

void HeadlessAds::scriptConsent(int status, int type) {
  scriptedStatus_ = status;
  scriptedType_ = type;
}

// A failing state leaves the scripted status as it was and stores only the type; the other two
// states clear the failure before setting both.
bool HeadlessAds::scriptConsent(std::string_view state, int type) {
  if (state == "fail") {
    consentFails_ = true;
    scriptedType_ = type;
    return true;
  }
  if (state != "required" && state != "not_required") return false;
  consentFails_ = false;
  scriptConsent(state == "required" ? consent::kStatusRequired : consent::kStatusNotRequired, type);
  return true;
}

void HeadlessAds::initialise() {
  log_.write("ad init");
  services::AsyncEvent event;
  event.source = std::string(ad_event::kAdsSource);
  event.name = std::string(ad_event::kInitialised);
  pending_.push_back({std::move(event), std::nullopt});
}

void HeadlessAds::requestConsentInfoUpdate(int) {
  logCall("consent", "update");
  // A failed update leaves the current status and type untouched.
  if (consentFails_) {
    services::AsyncEvent failed = services::consentEvent(ad_event::kInfoFailed);
    failed.text = "no answer";
    pending_.push_back({std::move(failed), std::nullopt});
    return;
  }
  // The scripted values become current here, before the event is delivered, so consentStatus() may
  // already show them while the callback waits.
  consentStatus_ = scriptedStatus_;
  consentType_ = scriptedType_;
  pending_.push_back({services::consentEvent(ad_event::kInfoUpdated, consentStatus_), std::nullopt});
}

void HeadlessAds::loadConsentForm() {
  logCall("consent", "form_load");
  pending_.push_back({services::consentEvent(ad_event::kFormLoaded), std::nullopt});
}

void HeadlessAds::showConsentForm() {
  logCall("consent", "form_show");
  // Only the current status moves on. With "required" scripted, showing the form gives "obtained",
  // and the next successful update brings "required" back.
  if (consentStatus_ == consent::kStatusRequired) consentStatus_ = consent::kStatusObtained;
  pending_.push_back({services::consentEvent(ad_event::kFormShown, consentType_), std::nullopt});
}

void HeadlessAds::load(AdKind kind) {
  logCall(services::adKindName(kind), "load");
  std::size_t i = index(kind);
  // Only a delivery that will load this kind counts as on its way, so two load calls before one
  // poll post a single "loaded".
  bool onItsWay =
      std::any_of(pending_.begin(), pending_.end(), [kind](const Pending& p) { return p.loads == kind; });
  if (loaded_[i] || onItsWay) return;
  // Carrying the kind delays the load until poll, unlike the scripted "ready", which has set the
  // flag already.
  if (answers_[i] == Answer::Ready) pending_.push_back({services::adEvent(ad_event::kLoaded, kind), kind});
  if (answers_[i] == Answer::Fail) {
    services::AsyncEvent failed = services::adEvent(ad_event::kFailed, kind);
    failed.text = "no fill";
    pending_.push_back({std::move(failed), std::nullopt});
  }
}

void HeadlessAds::show(AdKind kind) {
  logCall(services::adKindName(kind), "show");
  std::size_t i = index(kind);
  if (!loaded_[i]) return;
  // One load pays for one show: a second show without a new load is only logged.
  loaded_[i] = false;
  pending_.push_back({services::adEvent(ad_event::kShown, kind), std::nullopt});
  if (services::paysReward(kind)) {
    services::AsyncEvent reward = services::adEvent(ad_event::kReward, kind);
    reward.value = kRewardAmount;
    pending_.push_back({std::move(reward), std::nullopt});
  }
  pending_.push_back({services::adEvent(ad_event::kClosed, kind), std::nullopt});
}

void HeadlessAds::enableAppOpen(int) {
  logCall(services::adKindName(AdKind::AppOpen), "enable");
}

void HeadlessAds::removeBanner() {
  logCall("banner", "remove_banner");
}

void HeadlessAds::poll(services::AsyncQueue& queue) {
  // The list is swapped for an empty one before delivery, so each event is posted once.
  for (Pending& p : std::exchange(pending_, {})) {
    // The flag is set before the event is posted, so a handler hearing "loaded" finds the kind
    // loaded.
    if (p.loads) loaded_[index(*p.loads)] = true;
    queue.post(std::move(p.event));
  }
}

}  // namespace velmo::headless

#pragma once
// The mobile ad network as the app uses it. Every answer arrives later as an AsyncEvent with
// source "ads" (or "consent"), delivered inside the frame loop, as a mobile ad SDK would.
//
// Events the implementations deliver (adKind is the kind name for every "ads" event but "initialised"):
//
//   source    name           when                                               value / text
//   ads       initialised    the network has started (answers initialise())
//   ads       loaded         an ad of adKind is loaded; isLoaded(kind) is now true
//   ads       failed         a load of adKind failed; nothing is loaded            text: the reason
//   ads       shown          the ad of adKind is on screen; it is no longer loaded
//   ads       show_failed    the ad of adKind could not be shown; it stays loaded text: the reason
//   ads       reward         the user earned the reward (rewarded kinds only)     value: the amount
//   ads       closed         the ad of adKind was dismissed
//   consent   info_updated   the consent information is up to date               value: consentStatus()
//   consent   info_failed    the consent information could not be updated       text: the reason
//   consent   form_loaded    the consent form is ready to show
//   consent   form_failed    the consent form could not be loaded                text: the reason
//   consent   form_shown     the user has answered the form                      value: consentType()
//   consent   form_show_failed  the form could not be shown                      text: the reason
//
// A shown ad always ends in "closed"; a rewarded one posts "reward" between "shown" and "closed".

#include <string_view>

#include "platform/services/async_event.hpp"

namespace velmo::services {

enum class AdKind { Rewarded, Interstitial, RewardedInterstitial, AppOpen };
inline constexpr AdKind kAdKinds[] = {AdKind::Rewarded, AdKind::Interstitial, AdKind::RewardedInterstitial,
                                      AdKind::AppOpen};
inline constexpr int kAdKindCount = 4;

// "rewarded", "interstitial", "rewarded_interstitial", "app_open".
const char* adKindName(AdKind kind);
bool parseAdKind(std::string_view name, AdKind& out);
// Kinds that pay a reward when watched: rewarded video and rewarded interstitial.
bool paysReward(AdKind kind);

// Event sources and names, as in the table above.
namespace ad_event {
inline constexpr std::string_view kAdsSource = "ads";
inline constexpr std::string_view kConsentSource = "consent";
inline constexpr std::string_view kInitialised = "initialised";
inline constexpr std::string_view kLoaded = "loaded";
inline constexpr std::string_view kFailed = "failed";
inline constexpr std::string_view kShown = "shown";
inline constexpr std::string_view kShowFailed = "show_failed";
inline constexpr std::string_view kReward = "reward";
inline constexpr std::string_view kClosed = "closed";
inline constexpr std::string_view kInfoUpdated = "info_updated";
inline constexpr std::string_view kInfoFailed = "info_failed";
inline constexpr std::string_view kFormLoaded = "form_loaded";
inline constexpr std::string_view kFormFailed = "form_failed";
inline constexpr std::string_view kFormShown = "form_shown";
inline constexpr std::string_view kFormShowFailed = "form_show_failed";
}  // namespace ad_event

// An "ads" event about one kind, and a "consent" event.
services::AsyncEvent adEvent(std::string_view name, AdKind kind);
services::AsyncEvent consentEvent(std::string_view name, double value = 0);

// Consent status and type as the network reports them.
namespace consent {
inline constexpr int kStatusUnknown = 0;
inline constexpr int kStatusNotRequired = 1;
inline constexpr int kStatusRequired = 2;
inline constexpr int kStatusObtained = 3;
inline constexpr int kTypeUnknown = 0;
inline constexpr int kTypeNonPersonalised = 1;
inline constexpr int kTypePersonalised = 2;
inline constexpr int kTypeDeclined = 3;
}  // namespace consent

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void initialise() = 0;

  // The consent flow. The mode is passed to the network as it is.
  virtual void requestConsentInfoUpdate(int consentMode) = 0;
  virtual int consentStatus() const = 0;
  virtual int consentType() const = 0;
  virtual void loadConsentForm() = 0;
  virtual void showConsentForm() = 0;

  virtual void load(AdKind kind) = 0;
  virtual bool isLoaded(AdKind kind) const = 0;
  // Shows a loaded ad of this kind; the app asks isLoaded first.
  virtual void show(AdKind kind) = 0;
  // App-open ads are then loaded and shown by the network itself. The orientation is passed as it is.
  virtual void enableAppOpen(int orientation) = 0;
  virtual void removeBanner() = 0;

  // Delivers what has happened since the last frame.
  virtual void poll(services::AsyncQueue& queue) = 0;
};

}  // namespace velmo::services

/*
 * Turns each ad or consent event into the next request to the ads service. Nothing here waits or
 * polls: the flow moves on only when handle() is given an event. The initialised event asks for
 * consent information, and the consent events lead through the form, or past it, to loadAll(). A
 * failed consent step ends in loadAll() too, so the flow does not stall there.
 */
#include "shop/ad_controller.hpp"

#include <cstdio>
#include <ostream>
#include <string>

#include "platform/services/ini_value.hpp"

namespace velmo::shop {
namespace {

namespace ad_event = services::ad_event;
using services::AdKind;

constexpr int kConsentMode = 1;
constexpr int kAppOpenOrientation = 0;
constexpr const char* kRewardMessage = "User Earned Reward / Odul Kazanildi";

// Appends the text as a quoted JSON string. Line breaks and other control characters are escaped,
// which also keeps the debug entry on one line.
void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char code[8];
          std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += code;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

bool isKind(const services::AsyncEvent& event, AdKind kind) {
  return event.adKind == services::adKindName(kind);
}

}  // namespace

AdController::AdController(app::Context& context, const services::Services& services, std::ostream& debugLog)
    : context_(context), services_(services), log_(debugLog) {}

std::string AdController::eventJson(const services::AsyncEvent& e) {
  std::string out = "{\"source\":";
  appendJsonString(out, e.source);
  out += ",\"type\":";
  appendJsonString(out, e.name);
  out += ",\"ad_kind\":";
  appendJsonString(out, e.adKind);
  out += ",\"id\":" + std::to_string(e.id);
  // A number JSON can hold; NaN and the infinities are no JSON numbers.
  out += ",\"value\":";
  // NaN fails the first comparison. An infinity passes it, but infinity minus infinity is NaN, so
  // the second one fails; both are written as null.
  out += e.value == e.value && e.value - e.value == 0 ? services::ini::formatReal(e.value) : "null";
  out += ",\"text\":";
  appendJsonString(out, e.text);
  out += '}';
  return out;
}

void AdController::start() {
  if (services_.ads) services_.ads->initialise();
}

// Uses services_.ads without a test, as consentTypeLine() does, so call it only where handle() has
// already checked the pointer. adsReady is set before the first load is requested, so it does not
// mean that an ad has arrived.
void AdController::loadAll() {
  context_.adsReady = true;
  services::Ads& ads = *services_.ads;
  ads.load(AdKind::Interstitial);
  ads.load(AdKind::Rewarded);
  ads.load(AdKind::RewardedInterstitial);
  ads.enableAppOpen(kAppOpenOrientation);
}

void AdController::consentTypeLine() {
  switch (services_.ads->consentType()) {
    case services::consent::kTypePersonalised:
      log_ << "GoogleMobilesAds ConsentType: PERSONALIZED\n";
      break;
    case services::consent::kTypeNonPersonalised:
      log_ << "GoogleMobilesAds ConsentType: NON_PERSONALIZED\n";
      break;
    case services::consent::kTypeUnknown:
      log_ << "GoogleMobilesAds ConsentType: UNKNOWN\n";
      break;
    default:
      break;  // declined: no line
  }
}

void AdController::handle(const services::AsyncEvent& e) {
  if (e.source != ad_event::kAdsSource && e.source != ad_event::kConsentSource) return;
  if (e.name.empty() || !services_.ads) return;
  log_ << "AdMob: " << eventJson(e) << '\n';
  // Flushed before the event is acted on, so the line is out even if a call below does not return.
  log_.flush();
  services::Ads& ads = *services_.ads;

  if (e.source == ad_event::kConsentSource) {
    if (e.name == ad_event::kInfoUpdated) {
      // Only the required status brings up the form; with any other status loading starts at once.
      if (ads.consentStatus() == services::consent::kStatusRequired)
        ads.loadConsentForm();
      else
        loadAll();
    } else if (e.name == ad_event::kFormLoaded) {
      ads.showConsentForm();
    } else if (e.name == ad_event::kFormShown) {
      consentTypeLine();
      loadAll();
    } else if (e.name == ad_event::kInfoFailed || e.name == ad_event::kFormFailed ||
               e.name == ad_event::kFormShowFailed) {
      loadAll();
    }
    // Keeps consent events away from the ad names below, so the two sources are matched
    // separately.
    return;
  }

  if (e.name == ad_event::kInitialised) {
    ads.requestConsentInfoUpdate(kConsentMode);
  } else if (e.name == ad_event::kClosed || e.name == ad_event::kShowFailed) {
    // An ad that failed to show is requested again just like one that was closed. A rewarded video
    // matches neither test and is not reloaded here.
    if (isKind(e, AdKind::Interstitial)) ads.load(AdKind::Interstitial);
    if (isKind(e, AdKind::RewardedInterstitial)) ads.load(AdKind::RewardedInterstitial);
  } else if (e.name == ad_event::kReward) {
    // This branch only shows the message; it credits no points.
    if ((isKind(e, AdKind::Rewarded) || isKind(e, AdKind::RewardedInterstitial)) && services_.messageBox)
      services_.messageBox->show(kRewardMessage);
  }
}

}  // namespace velmo::shop

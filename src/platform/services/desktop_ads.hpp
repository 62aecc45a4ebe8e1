#pragma once
// A stand-in for the mobile ad network on the desktop: it answers every call the way the real network
// would, after a short delay, and shows a labelled placeholder in place of an ad. Time is counted in
// poll() calls (one per frame), never by the clock, so a run is repeatable.
//
//   initialise()               "initialised" after kAnswerFrames (only the first call)
//   requestConsentInfoUpdate   "info_updated" after kAnswerFrames: consent is not required (status 1)
//   loadConsentForm            "form_loaded" after kAnswerFrames
//   showConsentForm            "form_shown" after kAnswerFrames, consent type unknown (0)
//   load(kind)                 "loaded" after kLoadFrames; a kind already loaded or loading is left alone
//   show(kind), loaded         "shown" at the next poll; the placeholder stays kPlaceholderFrames or until
//                              skipPlaceholder(), then "reward" (rewarded kinds) and "closed"
//   show(kind), not loaded     nothing
//   show while a placeholder is up   "show_failed"; the ad stays loaded
//   enableAppOpen, removeBanner      nothing (no app-open ad or banner is ever put up)

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "platform/services/ads.hpp"

namespace velmo::services {

class DesktopAds final : public Ads {
 public:
  static constexpr int kAnswerFrames = 5;
  static constexpr int kLoadFrames = 30;          // about half a second at 60 frames a second
  static constexpr int kPlaceholderFrames = 120;  // about two seconds
  static constexpr double kRewardAmount = 1;

  DesktopAds() = default;
  DesktopAds(const DesktopAds&) = delete;
  DesktopAds& operator=(const DesktopAds&) = delete;

  void initialise() override;
  void requestConsentInfoUpdate(int consentMode) override;
  int consentStatus() const override { return consentStatus_; }
  int consentType() const override { return consentType_; }
  void loadConsentForm() override;
  void showConsentForm() override;
  void load(AdKind kind) override;
  bool isLoaded(AdKind kind) const override { return loaded_[index(kind)]; }
  void show(AdKind kind) override;
  void enableAppOpen(int orientation) override;
  void removeBanner() override {}
  void poll(services::AsyncQueue& queue) override;

  // What the window draws over everything while an ad is "on screen", or null.
  const char* placeholderLabel() const;
  // A click on the placeholder ends it at once, as if it had been watched to the end.
  void skipPlaceholder();
  bool appOpenEnabled() const { return appOpenEnabled_; }

 private:
  struct Pending {
    int framesLeft;
    services::AsyncEvent event;
    std::function<void()> onDelivery;
  };

  static std::size_t index(AdKind kind) { return static_cast<std::size_t>(kind); }
  void after(int frames, services::AsyncEvent event, std::function<void()> onDelivery = {});
  void endPlaceholder();

  std::vector<Pending> pending_;
  std::array<bool, kAdKindCount> loaded_{};
  std::array<bool, kAdKindCount> loading_{};
  std::optional<AdKind> showing_;
  int placeholderFramesLeft_ = 0;
  bool initialiseAsked_ = false;
  bool appOpenEnabled_ = false;
  int consentStatus_ = consent::kStatusUnknown;
  int consentType_ = consent::kTypeUnknown;
};

}  // namespace velmo::services

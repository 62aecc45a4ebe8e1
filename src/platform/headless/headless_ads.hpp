#pragma once
// The headless ad network: it logs every call and answers as the script says. An unscripted kind never
// loads (an offline test network). Everything it posts arrives at the next poll.
//
// Log lines (after "F <frame> "):
//   ad KIND load | ad KIND show        every call, loaded or not
//   ad banner remove_banner
//   ad init | ad consent update | ad consent form_load | ad consent form_show | ad app_open enable
//
// script(kind, state), which also decides how later loads of that kind are answered:
//   "ready"    loaded now, "loaded" posted; a later load of it unloaded posts "loaded" and loads it
//   "unready"  not loaded, nothing posted; later loads post nothing
//   "fail"     not loaded, "failed" posted; later loads post "failed"
// show(kind) of a loaded kind posts "shown", "reward" (rewarded kinds) and "closed", and unloads it;
// of a kind not loaded it only logs. initialise posts "initialised"; the consent calls answer with the
// scripted consent (by default not required, type unknown); a shown form turns "required" into "obtained".

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/headless/event_log.hpp"
#include "platform/services/ads.hpp"

namespace velmo::headless {

class HeadlessAds final : public services::Ads {
 public:
  static constexpr double kRewardAmount = 1;

  explicit HeadlessAds(EventLog& log) : log_(log) {}

  // Returns false, changing nothing, for a state other than "ready", "unready" and "fail".
  bool script(services::AdKind kind, std::string_view state);
  // The consent status and type that the next information update reports.
  void scriptConsent(int status, int type);
  // "required", "not_required" or "fail" (the next update fails); false for anything else.
  bool scriptConsent(std::string_view state, int type);

  void initialise() override;
  void requestConsentInfoUpdate(int consentMode) override;
  int consentStatus() const override { return consentStatus_; }
  int consentType() const override { return consentType_; }
  void loadConsentForm() override;
  void showConsentForm() override;
  void load(services::AdKind kind) override;
  bool isLoaded(services::AdKind kind) const override { return loaded_[index(kind)]; }
  void show(services::AdKind kind) override;
  void enableAppOpen(int orientation) override;
  void removeBanner() override;
  void poll(services::AsyncQueue& queue) override;

 private:
  enum class Answer { None, Ready, Fail };
  struct Pending {
    services::AsyncEvent event;
    std::optional<services::AdKind> loads;  // the kind this delivery loads
  };

  static std::size_t index(services::AdKind kind) { return static_cast<std::size_t>(kind); }
  void logCall(std::string_view subject, std::string_view call);

  EventLog& log_;
  std::vector<Pending> pending_;
  std::array<Answer, services::kAdKindCount> answers_{};
  std::array<bool, services::kAdKindCount> loaded_{};
  int consentStatus_ = services::consent::kStatusUnknown;
  int consentType_ = services::consent::kTypeUnknown;
  int scriptedStatus_ = services::consent::kStatusNotRequired;
  int scriptedType_ = services::consent::kTypeUnknown;
  bool consentFails_ = false;
};

}  // namespace velmo::headless

// The ad controller's event table, its consent flow and its debug lines.

#include "shop/ad_controller.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace velmo::testing {
namespace {

using services::AdKind;

// Records every call the controller makes of the network and of the message box.
class CallLog final : public services::Ads, public services::MessageBox {
 public:
  void initialise() override { calls.push_back("init"); }
  void requestConsentInfoUpdate(int mode) override {
    calls.push_back("consent update " + std::to_string(mode));
  }
  int consentStatus() const override { return status; }
  int consentType() const override { return type; }
  void loadConsentForm() override { calls.push_back("form load"); }
  void showConsentForm() override { calls.push_back("form show"); }
  void load(AdKind kind) override { calls.push_back(std::string("load ") + services::adKindName(kind)); }
  // Answers no for each kind, so in these tests no ad counts as ready, whatever was loaded before.
  bool isLoaded(AdKind) const override { return false; }
  void show(AdKind kind) override { calls.push_back(std::string("show ") + services::adKindName(kind)); }
  void enableAppOpen(int orientation) override { calls.push_back("app_open " + std::to_string(orientation)); }
  void removeBanner() override { calls.push_back("remove banner"); }
  // Delivers nothing, so the controller sees only the events that a test hands to handle(), in the
  // order the test chooses.
  void poll(services::AsyncQueue&) override {}
  // The message box's show, told apart from the ad's show by its argument. Both write to the same
  // list, which keeps their relative order.
  int show(std::string_view text) override {
    calls.push_back("msgbox " + std::string(text));
    return 1;
  }

  std::vector<std::string> calls;
  // With this default an info update leads straight to loading the ads; a test that wants the form
  // must set the status before it sends the event.
  int status = services::consent::kStatusNotRequired;
  int type = services::consent::kTypeUnknown;
};

// The calls that end the consent flow, in the order they must be made. Tests compare whole
// vectors, so a new ad kind or a changed order has to be entered here too.
const std::vector<std::string> kLoadAll = {"load interstitial", "load rewarded", "load rewarded_interstitial",
                                           "app_open 0"};

// One object plays both services. The result holds plain pointers to it, so net must outlive the
// services and whatever uses them.
services::Services through(CallLog& net) {
  services::Services s;
  s.ads = &net;
  s.messageBox = &net;
  return s;
}

// The order of the members matters: they are built from top to bottom, s needs net, and the
// controller needs the context, the services and the stream. It is also the first to be destroyed.
struct Fixture {
  CallLog net;
  services::Services s = through(net);
  app::Context context;
  std::ostringstream err;
  shop::AdController controller{context, s, err};
};

services::AsyncEvent ads(std::string_view name, AdKind kind) {
  return services::adEvent(name, kind);
}

TEST(AdController, TheEventTable) {
  namespace e = services::ad_event;
  // Three rules are easy to miss in the rows. A failed consent step loads the ads just as a
  // successful one does. The two interstitial kinds load again after closing or failing to show,
  // while the rewarded kind does not. A failed load is not repeated.
  const struct {
    services::AsyncEvent event;
    std::vector<std::string> calls;
  } cases[] = {
      {services::consentEvent(e::kInfoUpdated, 1), kLoadAll},
      {services::consentEvent(e::kInfoFailed), kLoadAll},
      {services::consentEvent(e::kFormLoaded), {"form show"}},
      {services::consentEvent(e::kFormFailed), kLoadAll},
      {services::consentEvent(e::kFormShown), kLoadAll},
      {services::consentEvent(e::kFormShowFailed), kLoadAll},
      {ads(e::kClosed, AdKind::Interstitial), {"load interstitial"}},
      {ads(e::kShowFailed, AdKind::Interstitial), {"load interstitial"}},
      {ads(e::kClosed, AdKind::RewardedInterstitial), {"load rewarded_interstitial"}},
      {ads(e::kShowFailed, AdKind::RewardedInterstitial), {"load rewarded_interstitial"}},
      {ads(e::kReward, AdKind::Rewarded), {"msgbox User Earned Reward / Odul Kazanildi"}},
      {ads(e::kReward, AdKind::RewardedInterstitial), {"msgbox User Earned Reward / Odul Kazanildi"}},
      {ads(e::kClosed, AdKind::Rewarded), {}},
      {ads(e::kShowFailed, AdKind::Rewarded), {}},
      {ads(e::kLoaded, AdKind::Interstitial), {}},
      {ads(e::kFailed, AdKind::Rewarded), {}},
      {ads(e::kShown, AdKind::AppOpen), {}},
  };
  for (const auto& c : cases) {
    // A new fixture for each row, so calls, debug text and consent state from one event cannot
    // reach the next.
    Fixture f;
    f.controller.handle(c.event);
    EXPECT_EQ(f.net.calls, c.calls) << c.event.source << " " << c.event.name << " " << c.event.adKind;
    // rfind with position 0 tests only the start of the text: each event writes its debug line
    // first, even one that causes no call.
    EXPECT_EQ(f.err.str().rfind("AdMob: {", 0), 0u) << f.err.str();
  }
}

TEST(AdController, WithConsentRequiredNoAdIsAskedForBeforeTheFormAndAdPointsWait) {
  Fixture f;
  f.net.status = services::consent::kStatusRequired;
  f.net.type = services::consent::kTypePersonalised;
  f.controller.start();
  services::AsyncEvent initialised;
  initialised.source = "ads";
  initialised.name = "initialised";
  f.controller.handle(initialised);
  f.controller.handle(services::consentEvent(services::ad_event::kInfoUpdated, 2));
  // Each call answers one step: start() gives the init, the initialised event gives the consent
  // update, and the info update gives the form load, because consent is required. None of the
  // three loads an ad.
  EXPECT_EQ(f.net.calls, (std::vector<std::string>{"init", "consent update 1", "form load"}));
  EXPECT_FALSE(f.context.adsReady);
  // The form's end is what opens the ad points; until then adsReady holds them back.
  f.controller.handle(services::consentEvent(services::ad_event::kFormShown, 2));
  EXPECT_TRUE(f.context.adsReady);
  // The leading line break makes sure the type stands on a line of its own and is not part of the
  // event's JSON line before it.
  EXPECT_NE(f.err.str().find("\nGoogleMobilesAds ConsentType: PERSONALIZED\n"), std::string::npos);
}

TEST(AdController, TheConsentTypeLineAndEventsWithoutAType) {
  const struct {
    int type;
    const char* line;
  } cases[] = {{0, "GoogleMobilesAds ConsentType: UNKNOWN\n"},
               {1, "GoogleMobilesAds ConsentType: NON_PERSONALIZED\n"},
               {2, "GoogleMobilesAds ConsentType: PERSONALIZED\n"},
               {3, ""}};
  for (const auto& c : cases) {
    Fixture f;
    f.net.type = c.type;
    f.controller.handle(services::consentEvent(services::ad_event::kFormShown, c.type));
    const std::string err = f.err.str();
    // Drops the first line, the event's JSON, and compares all that follows. For type 3, which has
    // no name, nothing may follow at all.
    EXPECT_EQ(err.substr(err.find('\n') + 1), c.line) << c.type;
  }
  Fixture f;
  // Only the source is set. An event without a type is passed over whole, with neither a debug
  // line nor a call.
  services::AsyncEvent untyped;
  untyped.source = "ads";
  f.controller.handle(untyped);
  EXPECT_EQ(f.err.str(), "");
  EXPECT_TRUE(f.net.calls.empty());
}

TEST(AdController, FieldsAreEscapedAsJson) {
  services::AsyncEvent e = services::adEvent("failed", AdKind::Rewarded);
  e.text = "no \"fill\"\\\n\x01";
  e.value = 2.5;
  EXPECT_EQ(
      shop::AdController::eventJson(e),
      R"({"source":"ads","type":"failed","ad_kind":"rewarded","id":0,"value":2.5,"text":"no \"fill\"\\\n\u0001"})");
}

}  // namespace
}  // namespace velmo::testing

/*
 * Checks the headless services, which follow a script and write log lines, and the desktop ones,
 * which stand in for a device or use the system. In both, ads and message boxes share one pattern:
 * a call changes state, its answer waits until poll puts events in an AsyncQueue, and take hands
 * them over. Tests therefore look at the state before and after a poll, and count polls as frames.
 * Links are tested through an injected launcher, and the network check through route tables given
 * as text or files.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless/headless_services.hpp"
#include "platform/services/desktop_services.hpp"

// POSIX leaves this declaration to the program. It has to stand outside the namespaces, or it
// would name a different variable and fail to link.
extern char** environ;

namespace velmo {
namespace {

using services::AdKind;
using services::AsyncEvent;
using services::AsyncQueue;

// "source name kind" for ad events, "source name" otherwise.
std::vector<std::string> describe(std::vector<AsyncEvent> events) {
  // The id and value of an event are left out of the text, so tests that depend on them take the
  // events from the queue themselves.
  std::vector<std::string> out;
  for (const AsyncEvent& e : events)
    out.push_back(e.source + " " + e.name + (e.adKind.empty() ? "" : " " + e.adKind));
  return out;
}

using Lines = std::vector<std::string>;

TEST(AdsKindNames, RoundTripAndRejectUnknown) {
  for (AdKind kind : services::kAdKinds) {
    // Set afresh for each kind, so a value left over from the previous round cannot pass for a
    // parsed one.
    AdKind parsed = AdKind::AppOpen;
    ASSERT_TRUE(services::parseAdKind(services::adKindName(kind), parsed));
    EXPECT_EQ(parsed, kind);
  }
  AdKind untouched = AdKind::Interstitial;
  EXPECT_FALSE(services::parseAdKind("banner", untouched));
  EXPECT_FALSE(services::parseAdKind("", untouched));
  EXPECT_EQ(untouched, AdKind::Interstitial);
  EXPECT_STREQ(services::adKindName(AdKind::RewardedInterstitial), "rewarded_interstitial");
}

// --- headless ads ---

class HeadlessAdsTest : public ::testing::Test {
 protected:
  // The queue is new for each call, so the result holds just what this one poll posted.
  Lines poll() {
    AsyncQueue queue;
    ads.poll(queue);
    return describe(queue.take());
  }

  // The log comes before the ads because members are built in order and the ads are given the log
  // when they are built.
  headless::EventLog log;
  headless::HeadlessAds ads{log};
};

TEST_F(HeadlessAdsTest, ScriptStatesLoadAndPostAtNextPoll) {
  struct Case {
    const char* state;
    bool loaded;
    Lines events;
  };
  const Case cases[] = {
      {"ready", true, {"ads loaded interstitial"}},
      {"unready", false, {}},
      {"fail", false, {"ads failed interstitial"}},
  };
  // The cases share one ads object, so "unready" also has to withdraw the ad that "ready" loaded.
  // The second poll in each round shows that an answer is posted once and not repeated.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    ASSERT_TRUE(ads.script(AdKind::Interstitial, c.state));
    EXPECT_EQ(ads.isLoaded(AdKind::Interstitial), c.loaded);
    EXPECT_EQ(poll(), c.events);
    EXPECT_EQ(poll(), Lines{});
  }
  EXPECT_FALSE(ads.script(AdKind::Interstitial, "maybe"));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(HeadlessAdsTest, UnscriptedLoadIsLoggedAndNeverLoads) {
  log.setFrame(7);
  ads.load(AdKind::Rewarded);
  EXPECT_EQ(log.lines(), Lines{"F 7 ad rewarded load"});
  EXPECT_EQ(poll(), Lines{});
  EXPECT_FALSE(ads.isLoaded(AdKind::Rewarded));
}

TEST_F(HeadlessAdsTest, ShowOfLoadedAdPostsItsSequenceAndUnloads) {
  struct Case {
    AdKind kind;
    Lines events;
  };
  const Case cases[] = {
      {AdKind::Rewarded, {"ads shown rewarded", "ads reward rewarded", "ads closed rewarded"}},
      {AdKind::RewardedInterstitial,
       {"ads shown rewarded_interstitial", "ads reward rewarded_interstitial",
        "ads closed rewarded_interstitial"}},
      {AdKind::Interstitial, {"ads shown interstitial", "ads closed interstitial"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(services::adKindName(c.kind));
    log.clear();
    ads.script(c.kind, "ready");
    // Takes the "loaded" event out of the way, so that the poll after show returns the show's own
    // sequence. The whole sequence, from shown to closed, then comes in that single poll.
    poll();
    ads.show(c.kind);
    EXPECT_EQ(log.lines(), Lines{std::string("F 0 ad ") + services::adKindName(c.kind) + " show"});
    EXPECT_FALSE(ads.isLoaded(c.kind));
    EXPECT_EQ(poll(), c.events);
  }
}

TEST_F(HeadlessAdsTest, ShowWithoutLoadedAdIsLoggedAndPostsNothing) {
  ads.show(AdKind::Rewarded);
  EXPECT_EQ(log.lines(), Lines{"F 0 ad rewarded show"});
  EXPECT_EQ(poll(), Lines{});
}

TEST_F(HeadlessAdsTest, ScriptAnswersLaterLoads) {
  // Right after a video was shown the next ad point finds none loaded; its load fetches the next one.
  ads.script(AdKind::Rewarded, "ready");
  poll();
  ads.show(AdKind::Rewarded);
  poll();
  ads.load(AdKind::Rewarded);
  ads.load(AdKind::Rewarded);  // a second request while one is on its way changes nothing
  EXPECT_FALSE(ads.isLoaded(AdKind::Rewarded));
  EXPECT_EQ(poll(), Lines{"ads loaded rewarded"});
  EXPECT_TRUE(ads.isLoaded(AdKind::Rewarded));

  ads.script(AdKind::Interstitial, "fail");
  poll();
  ads.load(AdKind::Interstitial);
  // The poll before took the failure posted by the script itself; this one is the answer to the
  // load.
  EXPECT_EQ(poll(), Lines{"ads failed interstitial"});

  ads.script(AdKind::Rewarded, "unready");
  EXPECT_FALSE(ads.isLoaded(AdKind::Rewarded));
  ads.load(AdKind::Rewarded);
  EXPECT_EQ(poll(), Lines{});
}

TEST_F(HeadlessAdsTest, ScriptOvertakesALoadOnItsWay) {
  ads.script(AdKind::Rewarded, "ready");
  ads.show(AdKind::Rewarded);
  poll();
  ads.load(AdKind::Rewarded);
  // The new state cancels the answer still on its way; otherwise the poll would load an ad
  // although the script now says there is none.
  ads.script(AdKind::Rewarded, "unready");
  EXPECT_EQ(poll(), Lines{});
  EXPECT_FALSE(ads.isLoaded(AdKind::Rewarded));
}

TEST_F(HeadlessAdsTest, InitConsentAppOpenAndBannerCallsAreLoggedAndAnswered) {
  ads.initialise();
  EXPECT_EQ(poll(), Lines{"ads initialised"});
  ads.scriptConsent(services::consent::kStatusRequired, services::consent::kTypePersonalised);
  // Scripting consent only prepares the answer. The status stays unknown until an update has been
  // requested and polled.
  EXPECT_EQ(ads.consentStatus(), services::consent::kStatusUnknown);
  ads.requestConsentInfoUpdate(1);
  AsyncQueue queue;
  ads.poll(queue);
  std::vector<AsyncEvent> events = queue.take();
  ASSERT_EQ(describe(events), Lines{"consent info_updated"});
  EXPECT_EQ(events[0].value, services::consent::kStatusRequired);
  EXPECT_EQ(ads.consentStatus(), services::consent::kStatusRequired);
  ads.loadConsentForm();
  EXPECT_EQ(poll(), Lines{"consent form_loaded"});
  ads.showConsentForm();
  ads.poll(queue);
  events = queue.take();
  ASSERT_EQ(describe(events), Lines{"consent form_shown"});
  // The value means something different per event: info_updated carries a status, form_shown the
  // type of consent given. Showing the form also moves the status on to obtained.
  EXPECT_EQ(events[0].value, services::consent::kTypePersonalised);
  EXPECT_EQ(ads.consentStatus(), services::consent::kStatusObtained);
  ads.enableAppOpen(0);
  ads.removeBanner();
  EXPECT_EQ(poll(), Lines{});
  EXPECT_EQ(log.lines(),
            (Lines{"F 0 ad init", "F 0 ad consent update", "F 0 ad consent form_load",
                   "F 0 ad consent form_show", "F 0 ad app_open enable", "F 0 ad banner remove_banner"}));
}

// --- headless small services ---

TEST(HeadlessServicesTest, LogLinesOfLinksVibrationAndPower) {
  headless::EventLog log;
  headless::HeadlessServices all(log);
  services::Services bundle = all.bundle(nullptr);
  log.setFrame(3);
  // The log line is expected to hold the link's name and leave its address out.
  bundle.links->open("instagram", "https://example.org/secret-address");
  EXPECT_TRUE(bundle.vibration->hasVibrator());
  bundle.vibration->vibrate({30, 30, 30});
  bundle.power->setPowerSaving(false);
  bundle.power->setPowerSaving(true);
  EXPECT_EQ(log.lines(),
            (Lines{"F 3 url instagram", "F 3 vibrate 30,30,30", "F 3 powersave off", "F 3 powersave on"}));

  EXPECT_TRUE(bundle.network->online());
  // The bundle points into the objects of `all`, so a change made there is seen through the bundle
  // at once. `all` has to outlive it.
  all.network.setOnline(false);
  EXPECT_FALSE(bundle.network->online());
  EXPECT_EQ(bundle.tilt->tiltY(), 0);
  all.tilt.setTiltY(-0.5);
  EXPECT_EQ(bundle.tilt->tiltY(), -0.5);
}

TEST(HeadlessServicesTest, MessageBoxLogsAndClosesAtNextPoll) {
  headless::EventLog log;
  headless::HeadlessMessageBox box(log);
  int first = box.show("User Earned Reward / Odul Kazanildi");
  int second = box.show("INTERNET REQUIRED");
  EXPECT_NE(first, second);
  EXPECT_EQ(log.lines(), (Lines{"F 0 msgbox \"User Earned Reward / Odul Kazanildi\"",
                                "F 0 msgbox \"INTERNET REQUIRED\""}));
  AsyncQueue queue;
  box.poll(queue);
  std::vector<AsyncEvent> events = queue.take();
  // One poll closes every box that is open, in the order shown. The ids tell which is which, as
  // the events are otherwise alike.
  ASSERT_EQ(describe(events), (Lines{"msgbox closed", "msgbox closed"}));
  EXPECT_EQ(events[0].id, first);
  EXPECT_EQ(events[1].id, second);
  box.poll(queue);
  EXPECT_TRUE(queue.empty());
}

// --- desktop ad stand-in ---

class DesktopAdsTest : public ::testing::Test {
 protected:
  Lines poll(int frames = 1) {
    AsyncQueue queue;
    // Each poll counts as one frame, and a single queue gathers what all of them posted. An event
    // therefore shows up in the result whichever frame it came in.
    for (int i = 0; i < frames; ++i) ads.poll(queue);
    return describe(queue.take());
  }
  void loadNow(AdKind kind) {
    ads.load(kind);
    poll(services::DesktopAds::kLoadFrames);
  }

  services::DesktopAds ads;
};

TEST_F(DesktopAdsTest, LoadCompletesAfterItsFrames) {
  ads.load(AdKind::Rewarded);
  // One frame short of the load time there must be no answer. The repeated load that follows may
  // not restart the count either, as the very next poll is expected to finish it.
  EXPECT_EQ(poll(services::DesktopAds::kLoadFrames - 1), Lines{});
  ads.load(AdKind::Rewarded);  // already on its way: no second answer
  EXPECT_FALSE(ads.isLoaded(AdKind::Rewarded));
  EXPECT_EQ(poll(), Lines{"ads loaded rewarded"});
  EXPECT_TRUE(ads.isLoaded(AdKind::Rewarded));
  ads.load(AdKind::Rewarded);  // already loaded
  EXPECT_EQ(poll(100), Lines{});
}

TEST_F(DesktopAdsTest, RewardedPlaceholderRunsItsFramesThenRewardsAndCloses) {
  loadNow(AdKind::Rewarded);
  ads.show(AdKind::Rewarded);
  EXPECT_FALSE(ads.isLoaded(AdKind::Rewarded));
  ASSERT_NE(ads.placeholderLabel(), nullptr);
  EXPECT_STREQ(ads.placeholderLabel(), "AD PLACEHOLDER - rewarded");
  EXPECT_EQ(poll(), Lines{"ads shown rewarded"});
  // The first poll announced the ad and the one below ends it, so the silent stretch between them
  // is the placeholder's length less 2. The label stays up for all of it, and the reward comes
  // before the close.
  EXPECT_EQ(poll(services::DesktopAds::kPlaceholderFrames - 2), Lines{});
  EXPECT_NE(ads.placeholderLabel(), nullptr);
  AsyncQueue queue;
  ads.poll(queue);
  std::vector<AsyncEvent> events = queue.take();
  ASSERT_EQ(describe(events), (Lines{"ads reward rewarded", "ads closed rewarded"}));
  EXPECT_GT(events[0].value, 0);
  EXPECT_EQ(ads.placeholderLabel(), nullptr);
}

TEST_F(DesktopAdsTest, SkippedInterstitialClosesAtNextPollWithoutReward) {
  loadNow(AdKind::Interstitial);
  ads.show(AdKind::Interstitial);
  ads.skipPlaceholder();
  EXPECT_EQ(ads.placeholderLabel(), nullptr);
  EXPECT_EQ(poll(), (Lines{"ads shown interstitial", "ads closed interstitial"}));
  // Polling for a full placeholder length shows that the skip ended the countdown and that no
  // second close follows.
  EXPECT_EQ(poll(services::DesktopAds::kPlaceholderFrames), Lines{});
}

TEST_F(DesktopAdsTest, ShowWhenNotLoadedOrWhileAnotherIsUp) {
  ads.show(AdKind::Rewarded);
  EXPECT_EQ(ads.placeholderLabel(), nullptr);
  EXPECT_EQ(poll(services::DesktopAds::kPlaceholderFrames), Lines{});

  loadNow(AdKind::Rewarded);
  loadNow(AdKind::Interstitial);
  ads.show(AdKind::Interstitial);
  // With another ad up, the show is refused with an event and the rewarded ad stays loaded for
  // later. That differs from the show at the top of this test, which had nothing loaded and posts
  // nothing at all.
  ads.show(AdKind::Rewarded);
  EXPECT_TRUE(ads.isLoaded(AdKind::Rewarded));
  EXPECT_EQ(poll(), (Lines{"ads shown interstitial", "ads show_failed rewarded"}));
}

TEST_F(DesktopAdsTest, InitialisationAndConsentAnswerNotRequired) {
  ads.initialise();
  ads.initialise();  // once per run
  EXPECT_EQ(poll(services::DesktopAds::kAnswerFrames), Lines{"ads initialised"});
  ads.requestConsentInfoUpdate(1);
  // The status changes with the answer and not with the request, so callers have to wait for
  // info_updated before reading it.
  EXPECT_EQ(ads.consentStatus(), services::consent::kStatusUnknown);
  EXPECT_EQ(poll(services::DesktopAds::kAnswerFrames), Lines{"consent info_updated"});
  EXPECT_EQ(ads.consentStatus(), services::consent::kStatusNotRequired);
  ads.loadConsentForm();
  EXPECT_EQ(poll(services::DesktopAds::kAnswerFrames), Lines{"consent form_loaded"});
  ads.showConsentForm();
  EXPECT_EQ(poll(services::DesktopAds::kAnswerFrames), Lines{"consent form_shown"});
}

// --- desktop message box ---

TEST(DesktopServicesTest, MessageBoxesQueueAndCloseOnDismiss) {
  services::DesktopMessageBox box;
  EXPECT_EQ(box.current(), nullptr);
  int first = box.show("one");
  int second = box.show("two");
  ASSERT_NE(box.current(), nullptr);
  EXPECT_EQ(*box.current(), "one");
  AsyncQueue queue;
  box.poll(queue);
  // An open box posts nothing by itself; only dismiss leads to an event, at the next poll.
  // Dismissing brings up the next box in the queue right away.
  EXPECT_TRUE(queue.empty());
  box.dismiss();
  EXPECT_EQ(*box.current(), "two");
  box.poll(queue);
  std::vector<AsyncEvent> events = queue.take();
  ASSERT_EQ(describe(events), Lines{"msgbox closed"});
  EXPECT_EQ(events[0].id, first);
  box.dismiss();
  box.dismiss();  // nothing open: nothing happens
  EXPECT_EQ(box.current(), nullptr);
  box.poll(queue);
  events = queue.take();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].id, second);
}

TEST(DesktopServicesTest, DeviceStandIns) {
  services::DesktopServices all;
  services::Services bundle = all.bundle(nullptr);
  EXPECT_FALSE(bundle.vibration->hasVibrator());
  bundle.vibration->vibrate({30, 30, 30});
  EXPECT_EQ(bundle.tilt->tiltY(), 0);
  // Power saving starts switched on, and the call through the bundle reaches the same object.
  EXPECT_TRUE(all.power.powerSavingEnabled());
  bundle.power->setPowerSaving(false);
  EXPECT_FALSE(all.power.powerSavingEnabled());
}

// --- desktop links ---

class DesktopLinksTest : public ::testing::Test {
 protected:
  // Stands before links because the launcher given to links writes into it through `this`.
  std::vector<std::vector<std::string>> spawned;
  services::DesktopLinks links{[this](const std::vector<std::string>& argv) {
    spawned.push_back(argv);
    return 0;  // started, with no child of ours to reap
  }};
};

TEST_F(DesktopLinksTest, RefusesAnythingButWebAddresses) {
  // An address needs http or https, two slashes and something after them, with no blanks or
  // control characters anywhere. One starting with "-" could be taken for an option. The last
  // entry fails for its tab: without it, the same address is accepted in the next test.
  const char* refused[] = {"",
                           "ftp://example.org/",
                           "file:///etc/passwd",
                           "javascript:alert(1)",
                           "mailto:someone@example.org",
                           "http://",
                           "https:/example.org",
                           "-https://example.org",
                           " https://example.org",
                           "https://example.org/a b",
                           "https://example.org/\n--new-window",
                           "https://example.org/;$(reboot)\t"};
  for (const char* url : refused) {
    SCOPED_TRACE(url);
    ::testing::internal::CaptureStderr();
    links.open("facebook", url);
    std::string err = ::testing::internal::GetCapturedStderr();
    // One refused address contains a line break. Exactly one line on stderr means that this break
    // is not copied into the message.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    EXPECT_NE(err.find("facebook"), std::string::npos);
  }
  EXPECT_TRUE(spawned.empty());
}

TEST_F(DesktopLinksTest, OpensWebAddressesAsOneArgumentOfXdgOpen) {
  // The scheme may be in capitals, and shell characters go through unchanged. The address remains
  // a single element of the argument list, so nothing in it is split off as a further argument.
  const std::string accepted[] = {"https://example.org/watch?v=a&list=b", "HTTP://EXAMPLE.ORG",
                                  "https://example.org/;$(reboot)|`id`"};
  for (const std::string& url : accepted) links.open("web", url);
  ASSERT_EQ(spawned.size(), std::size(accepted));
  for (std::size_t i = 0; i < spawned.size(); ++i) {
    EXPECT_EQ(spawned[i], (std::vector<std::string>{"xdg-open", accepted[i]}));
  }
}

TEST(DesktopLinksReapTest, FinishedOpenersAreCollectedWithoutWaiting) {
  // The opener is a real child here (`true`), so a missed reap would leave a zombie behind.
  services::DesktopLinks links([](const std::vector<std::string>&) {
    char program[] = "true";
    char* argv[] = {program, nullptr};
    pid_t pid = -1;
    // posix_spawnp returns 0 on success and an error number otherwise. The pid is handed on so
    // that links can collect the child later.
    return posix_spawnp(&pid, "true", nullptr, nullptr, argv, environ) == 0 ? pid : -1;
  });
  links.open("web", "https://example.org/");
  links.open("web", "https://example.org/");
  // At most two and not exactly two, because the first child may already have finished and been
  // collected.
  EXPECT_LE(links.runningOpeners(), 2u);
  // Waits up to 500 * 10 ms = 5 s for the children. reapFinished is called again and again because
  // it does not wait itself.
  for (int i = 0; i < 500 && links.runningOpeners() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    links.reapFinished();
  }
  EXPECT_EQ(links.runningOpeners(), 0u);
}

// --- desktop network ---

constexpr const char* kIpv4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT           \n";

TEST(DesktopNetworkTest, Ipv4DefaultRouteParsing) {
  struct Case {
    const char* rows;
    bool online;
  };
  // One row is enough if its destination and mask are both zero, its flags say up and not reject,
  // and it is not on lo. Flags are hexadecimal: 0003 is up with a gateway, 0002 lacks the up bit,
  // 0201 is up with the reject bit. A row with unreadable flags or missing fields counts as no
  // route.
  const Case cases[] = {
      {"eth0\t00000000\t0100A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0      \n"
       "eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0      \n",
       true},
      {"wlp2s0\t00000000\t0100A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0", true},   // no final newline
      {"eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n", false},  // local network only
      {"eth0\t00000000\t0100A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n", false},  // not up
      {"eth0\t00000000\t0100A8C0\t0201\t0\t0\t100\t00000000\t0\t0\t0\n", false},  // reject route
      {"lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", false},
      {"eth0\t00000000\t0100A8C0\t0003\t0\t0\t100\t000000FF\t0\t0\t0\n", false},  // 0.0.0.0/8
      {"eth0\t00000000\t0100A8C0\tzz\t0\t0\t100\t00000000\t0\t0\t0\n", false},
      {"eth0\t00000000\n", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    EXPECT_EQ(services::hasIpv4DefaultRoute(std::string(kIpv4Header) + c.rows), c.online);
  }
  EXPECT_FALSE(services::hasIpv4DefaultRoute(""));
}

TEST(DesktopNetworkTest, Ipv6DefaultRouteParsing) {
  const std::string zero(32, '0');
  const std::string linkLocal = "fe800000000000000000000000000000";
  struct Case {
    std::string rows;
    bool online;
  };
  // This table has no header line. The last two refused rows separate the reasons: on eth0 the
  // reject bit (200 within the flags 00200200) is enough, and on lo even plain up flags do not
  // help. The link-local row fails because its destination is not zero; its prefix length 40 is
  // hexadecimal for 64.
  const Case cases[] = {
      {zero + " 00 " + zero +
           " 00 fe800000000000000000000000000001 00000400 00000001 00000000 00000003     eth0\n",
       true},
      {linkLocal + " 40 " + zero + " 00 " + zero + " 00000100 00000001 00000000 00000001     eth0\n", false},
      {zero + " 00 " + zero + " 00 " + zero + " ffffffff 00000001 00000000 00200200       lo\n", false},
      {zero + " 00 " + zero + " 00 " + zero + " ffffffff 00000001 00000000 00200200     eth0\n", false},
      {zero + " 00 " + zero + " 00 " + zero + " 00000400 00000001 00000000 00000001       lo\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    EXPECT_EQ(services::hasIpv6DefaultRoute(c.rows), c.online);
  }
}

TEST(DesktopNetworkTest, OnlineReadsTheRouteFiles) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("velmo_network_test_" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "route") << kIpv4Header
                               << "eth0\t00000000\t0100A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n";
  // An IPv4 route alone is enough, and a missing table counts as having no routes. With both
  // tables missing the answer is offline.
  EXPECT_TRUE(services::DesktopNetwork((dir / "route").string(), (dir / "missing").string()).online());
  EXPECT_FALSE(services::DesktopNetwork((dir / "missing").string(), (dir / "missing").string()).online());
  fs::remove_all(dir);

  services::DesktopNetwork real;
  bool first = real.online();
  EXPECT_EQ(real.online(), first);  // the kernel's own tables: any answer, asked twice
}

}  // namespace
}  // namespace velmo

/*
 * Gives the game desktop versions of its outside services and sets them as the instances that the
 * rest of the code uses. What the game sends out turns into journal entries, which are announced
 * to watchers, added to a log file, or both. Answers that a phone would get later, such as a token
 * or the end of an initialization, are posted as jobs. UseLocalServices fills the links and the
 * remote values from the services file before it sets any instance.
 */
#include "services/local/LocalServices.h"

#include <cmath>

#include "engine/base/Fault.h"
#include "engine/base/PerRun.h"
#include "engine/time/Jobs.h"
#include "services/Analytics.h"
#include "services/Links.h"
#include "services/Messaging.h"
#include "services/Notifications.h"
#include "services/Social.h"
#include "services/local/Journal.h"
#include "services/local/LocalAds.h"
#include "services/local/PendingNotifications.h"
#include "services/local/ServicesFile.h"

namespace astrion {
namespace {

constexpr char kAnalyticsFile[] = "analytics.log";
constexpr char kNotificationsFile[] = "notifications.log";

// Takes the entry by value, because the time is added to it here.
void Keep(const char* file, Journal::Entry entry) {
  entry["at"] = DateTime::Now().ToString();
  Journal::Append(file, entry);
}

void AnnounceAndKeep(const char* file, Journal::Entry entry) {
  // Announced before it is moved into Keep, so watchers get the entry without its "at".
  Journal::Announced().Emit(entry);
  Keep(file, std::move(entry));
}

struct LocalAnalytics : Analytics {
  void SetCollectionEnabled(bool enabled) override { collecting = enabled; }

  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
    auto params = Journal::Entry::object();
    for (const Parameter& each : parameters) {
      // The visitor stores the value in its own type, so a number stays a number in the log. Of
      // two parameters with one name, the later wins.
      std::visit([&](const auto& value) { params[each.name] = value; }, each.value);
    }
    Collect({{"kind", "analytics"}, {"name", name}, {"params", params}});
  }

  void SetUserProperty(const std::string& name, const std::string& value) override {
    Collect({{"kind", "property"}, {"name", name}, {"value", value}});
  }

  void Collect(Journal::Entry entry) const {
    // Switching collection off stops the announcement as well as the line in the file. LocalSocial
    // writes to the same file without passing here, so its entries go on.
    if (collecting) AnnounceAndKeep(kAnalyticsFile, std::move(entry));
  }

  bool collecting = true;
};

struct LocalSocial : Social {
  bool IsInitialized() const override { return initialized; }

  void Initialize(Action done) override {
    Post({this, [this, done] {
            // Set before done is called, so that the handler already finds IsInitialized true.
            initialized = true;
            done();
          }});
  }

  void ActivateApp() override { LogAppEvent("activate_app", 1); }

  void LogAppEvent(const std::string& name, int value) override {
    // Shares the analytics file, where its kind tells it apart, but is not announced to watchers.
    Keep(kAnalyticsFile, {{"kind", "social"}, {"name", name}, {"value", value}});
  }

  bool initialized = false;
};

// With no server to push any, a token is all that ever arrives.
struct LocalMessaging : Messaging {
  void Connect() override {
    // Posted, so a listener that is added just after Connect still hears of the token.
    Post({this, [this] { tokenReceived.Emit("desktop"); }});
  }
};

struct LocalNotifications : Notifications {
  void RegisterChannel(const Channel& channel) override {
    Keep(kNotificationsFile, {{"kind", "channel"}, {"id", channel.id}, {"name", channel.name}});
  }

  void Schedule(const Message& message) override {
    // The time left is written in whole minutes: 7200 seconds become 120. A time already past
    // comes out as zero or less.
    Journal::Entry entry{{"kind", "notification"},
                         {"channel", message.channel},
                         {"minutes", std::lround(message.fireTime.SecondsSince(DateTime::Now()) / 60)},
                         {"title", message.title},
                         {"text", message.text}};
    // Replace also stores the new time, so it must run once for a message, whether or not the
    // answer is used. The key is left out when nothing was pending.
    if (pending.Replace(message.id, message.fireTime)) entry["replaces"] = true;
    AnnounceAndKeep(kNotificationsFile, std::move(entry));
  }

  PendingNotifications pending;
};

struct LocalLinks : Links {
  void Open(const std::string& url) override {
    // The system would just as readily open a file or start a program.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
      return Report("the link \"" + url + "\" is not a web address, and was not opened");
    }
    // Announced before the browser is tried, so watchers see the link even if opening it fails.
    Journal::Announced().Emit({{"kind", "url"}, {"url", url}});
    if (browser && !browser(url)) Report("no browser would open " + url);
  }

  Browser browser;
};

}  // namespace

void UseLocalServices(Browser browser) {
  // Needed only within this function: the links and remote values taken from it are held by the
  // providers themselves.
  const ServicesFile file;
  PerRun<LocalRemoteConfig>().published = file.RemoteValues();

  auto& links = PerRun<LocalLinks>();
  links.browser = std::move(browser);
  links.storeLinkPrefix = file.Link("store");
  links.fanpage = file.Link("fanpage");
  links.group = file.Link("group");

  Ads::instance = LocalAds::Get();
  Analytics::instance = PerRun<LocalAnalytics>();
  Links::instance = links;
  Messaging::instance = PerRun<LocalMessaging>();
  Notifications::instance = PerRun<LocalNotifications>();
  // The same object that was given its published values above, since PerRun keeps one of a type
  // for the run.
  RemoteConfig::instance = PerRun<LocalRemoteConfig>();
  Social::instance = PerRun<LocalSocial>();
}

}  // namespace astrion

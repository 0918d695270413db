#include "core/progress/Reminders.h"

#include "core/progress/KeyDatas.h"
#include "engine/store/Prefs.h"
#include "services/Notifications.h"

namespace astrion::Reminders {
namespace {

constexpr char kTitle[] = "Hi! Hero";
constexpr int kLatestHour = 22;  // nobody is called back in the night

// Each reminder has a notification id of its own, so that scheduling it again replaces the one still pending.
constexpr int kComeBackId = 1;

struct SameDayReminder {
  int id;
  const char* channel;
  int hours;
};
constexpr SameDayReminder kSameDay[] = {{2, "2", 3}, {3, "3", 6}};

void ResisterNotification(const char* channel) {
  Notifications::instance->RegisterChannel({.id = channel,
                                            .name = "Default Channel",
                                            .description = "Generic notifications",
                                            .importance = Notifications::Importance::high});
}

void PushNotification(int id, double minutes, const char* title, const char* body, const char* channel) {
  if (!Notifications::instance) return;
  ResisterNotification(channel);
  Notifications::instance->Schedule({.id = id,
                                     .channel = channel,
                                     .title = title,
                                     .text = body,
                                     .largeIcon = "icon_0",
                                     .fireTime = DateTime::Now().AddSeconds(minutes * 60)});
}

// True the first time that it is asked on a day. The day is the whole date, so that the 5th of April is not
// taken for the 5th of March; a day of the month stored by an earlier version reads as some other day.
bool CheckPushNotification() {
  const DateTime now = DateTime::Now();
  const int today = now.Year() * 10000 + now.Month() * 100 + now.Day();
  if (Prefs::GetInt(KeyDatas::key_time_notification) == today) return false;
  Prefs::SetInt(KeyDatas::key_time_notification, today);
  return true;
}

}  // namespace

void Schedule() {
  PushNotification(kComeBackId, 24 * 60, kTitle, "Come back arena now!!!", "1");
  if (!CheckPushNotification()) return;
  for (const auto& [id, channel, hours] : kSameDay) {
    if (DateTime::Now().Hour() + hours > kLatestHour) continue;
    PushNotification(id, hours * 60, kTitle, "It's about time, come back to claim the reward!", channel);
  }
}

}  // namespace astrion::Reminders

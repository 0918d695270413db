#include "core/progress/Reminders.h"

#include "core/progress/KeyDatas.h"
#include "engine/store/Prefs.h"
#include "services/Notifications.h"

namespace astrion::Reminders {
namespace {

constexpr char kTitle[] = "Hi! Hero";
constexpr int kLatestHour = 22;  // nobody is called back in the night

struct SameDayReminder {
  const char* channel;
  int hours;
};
constexpr SameDayReminder kSameDay[] = {{"2", 3}, {"3", 6}};

void ResisterNotification(const char* channel) {
  Notifications::instance->RegisterChannel({.id = channel,
                                            .name = "Default Channel",
                                            .description = "Generic notifications",
                                            .importance = Notifications::Importance::high});
}

void PushNotification(double minutes, const char* title, const char* body, const char* channel) {
  if (!Notifications::instance) return;
  ResisterNotification(channel);
  Notifications::instance->Schedule({.channel = channel,
                                     .title = title,
                                     .text = body,
                                     .largeIcon = "icon_0",
                                     .fireTime = DateTime::Now().AddSeconds(minutes * 60)});
}

// True the first time that it is asked on a day.
bool CheckPushNotification() {
  const int today = DateTime::Now().Day();
  if (Prefs::GetInt(KeyDatas::key_time_notification) == today) return false;
  Prefs::SetInt(KeyDatas::key_time_notification, today);
  return true;
}

}  // namespace

void Schedule() {
  PushNotification(24 * 60, kTitle, "Come back arena now!!!", "1");
  if (!CheckPushNotification()) return;
  for (const auto& [channel, hours] : kSameDay) {
    if (DateTime::Now().Hour() + hours > kLatestHour) continue;
    PushNotification(hours * 60, kTitle, "It's about time, come back to claim the reward!", channel);
  }
}

}  // namespace astrion::Reminders

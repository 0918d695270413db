/*
 * Opens the daily popups in a range of window sizes, as a new and as an old player, and checks the
 * layout after each tap.
 */
#include "meta/DailyTest.h"

namespace astrion {
namespace {

TEST_F(DailyTest, ThePopupsFitEveryWindowForANewAndAnOldPlayer) {
  auto quests = Struct_Json::Quest::New();
  // Large counts and a high ladder make the texts long, which is where a layout breaks first.
  for (auto& row : quests.achievements_Parent) row = {.countTimes = 300, .curNumber = 1200};
  Save veteran = Regular().With(quests).OnlineSeconds(86000).With(Struct_Json::SpinData{false});
  veteran.Set(KeyDatas::key_reset_dailyreward, 150).Hero(1).Hero(2).Hero(4);

  const std::vector<const char*> kVisits[] = {
      {"UIMainMenu.ButtonDailyGift", "PopupDailyGift.ButtonClose"},
      {"UIMainMenu.BtnOnlineRewardClick", "PopupRewardOnline.BtnCloseClick"},
      {"UIMainMenu.ButtonSpin", "PopupSpin.ButtonClose"},
      {"UIMainMenu.ButtonQuest", "PopupQuest.ButtonAchievement", "PopupQuest.ButtonClose"},
  };
  for (const Vec2& size : kWindowSizes) {
    for (const Save& save : {Regular(), veteran}) {
      settings.size = size;
      Start(save);
      // A visit ends by closing its popup, so the next one finds the main menu free again.
      for (const auto& visit : kVisits) {
        for (const char* control : visit) {
          SCOPED_TRACE(control);
          Tap(control);
          Step(3);
          ExpectSoundLayout();
        }
      }
    }
  }
}

}  // namespace
}  // namespace astrion

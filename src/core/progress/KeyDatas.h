#pragma once

// The keys of the preference store. Saved games depend on these texts.
namespace astrion::KeyDatas {

// One JSON record each.
inline constexpr char key_TutData[] = "key_TutData";
inline constexpr char key_GameData[] = "key_gameData";
inline constexpr char key_Quest[] = "key_quest";
inline constexpr char key_Spin[] = "key_spin";
inline constexpr char key_DailyGift[] = "key_dailyGift";
inline constexpr char key_nextDay[] = "key_nextDay";
inline constexpr char key_x2Pack[] = "key_x2Pack";
inline constexpr char key_packBuyOneTimes[] = "key_packBuyOneTimes";
inline constexpr char key_astrionPass[] = "key_astrionPass";
inline constexpr char key_storyModeInfo[] = "key_storyModeInfo";
inline constexpr char key_audioData[] = "key_audioData";
inline constexpr char key_endlessModeData[] = "key_endlessModeData";
inline constexpr char key_towerModeData[] = "key_towerModeData";
inline constexpr char key_towerModeInfo[] = "key_towerModeInfo";
inline constexpr char key_time_reward[] = "key_time_reward";

// When the game was last left, as the text of `DateTime::TotalSeconds`.
inline constexpr char key_time_quit[] = "key_time_quit";

// A line for each reward that is still to be paid: its product and its number. Absent until there is one.
inline constexpr char key_owedRewards[] = "key_owedRewards";

// Integers. An absent one reads as 0, but for the daily gift's multiplier, which starts at 1.
inline constexpr char key_reset_dailyreward[] = "key_reset_dailyreward";
inline constexpr char key_time_notification[] = "key_time_notification";  // a date, as yyyymmdd
inline constexpr char key_countWin[] = "countWin";
inline constexpr char KEY_WATCH_VIDEO[] = "key_watch_video";
inline constexpr char KEY_VIDEO_X2[] = "key_video_x2";

// Flags: 1 once it has happened.
inline constexpr char KEY_GOLD_FREE[] = "key_gold_free";  // cleared each day
inline constexpr char KEY_GEM_FREE[] = "key_gem_free";    // cleared each day
inline constexpr char KEY_BUY_IAP[] = "key_buy_iap";
inline constexpr char KEY_ASTRION_PACK[] = "astrion_pack_1";
inline constexpr char KEY_GRAVIK_PACK[] = "buy_gravik_pack";
inline constexpr char KEY_REMOVE_ADS[] = "buy_remove_ads";
inline constexpr char KEY_UNLOCK_ALL_HERO[] = "buy_all_hero";
inline constexpr char KEY_FIRST_OPEN_APP[] = "first_openApp";
inline constexpr char KEY_IS_RATING[] = "isRating";

// Reserved names: the game keeps nothing under them.
inline constexpr char key_Version[] = "key_Version";
inline constexpr char KEY_OPEN_APP[] = "key_open_app";
inline constexpr char KEY_END_GAME[] = "key_end_game";

}  // namespace astrion::KeyDatas

#pragma once

// The names of the analytics events, and the texts of the rating prompt.
namespace astrion::Config {

inline constexpr char EVENT_CALL_POPUP_INGAME[] = "CallPopupInGame";
inline constexpr char EVENT_CALL_POPUP_OPEN[] = "CallPopupOpen";
inline constexpr char EVENT_SHOW_POPUP_INGAME[] = "ShowPopupInGame";
inline constexpr char EVENT_SHOW_POPUP_OPEN[] = "ShowPopupOpen";
inline constexpr char EVENT_CALL_VIDEO_InGame[] = "CallVideoInGame";
inline constexpr char EVENT_SHOW_VIDEO_InGame[] = "ShowVideoInGame";
inline constexpr char EVENT_CALL_VIDEO_X2[] = "CallVideoX2";
inline constexpr char EVENT_SHOW_VIDEO_X2[] = "ShowVideoX2";

inline constexpr char EVENT_PLAY_LEVEL[] = "PlayLevel";
inline constexpr char EVENT_BUY_HERO_GEM[] = "BuyHeroGem";
inline constexpr char EVENT_BUY_HERO_IAP[] = "BuyHeroIAP";

// The main menu's buttons log `EVENT_START_GAME` with one of the five names after it as the parameter.
inline constexpr char EVENT_START_GAME[] = "start_game";
inline constexpr char EVENT_CLICK_HERO[] = "bt_hero";
inline constexpr char EVENT_CLICK_QUEST[] = "bt_quest";
inline constexpr char EVENT_CLICK_CHALLENGE[] = "bt_challenge";
inline constexpr char EVENT_CLICK_CAMPAIN[] = "bt_campain";
inline constexpr char EVENT_CLICK_SPIN[] = "bt_spin";

inline constexpr char EVENT_BEHAVIOR_WIN[] = "behavior_win";
inline constexpr char EVENT_BEHAVIOR_LOSE[] = "behavior_lose";
inline constexpr char EVENT_REVIVAL[] = "behavior_revial";
inline constexpr char PLAY_MODE[] = "play_mode";
inline constexpr char OPEN_SHOP[] = "open_shop";
inline constexpr char OPEN_ADS[] = "open_ads";
inline constexpr char GOLD_GEM_IN_OUT[] = "gold_gem_in_out";
inline constexpr char EVENT_RATE[] = "event_rate";

// Not an event: the key of the flag that the tutorial fight has been had.
inline constexpr char TUT_FIRST[] = "tut_first";

inline constexpr char txtCancelRate[] = "Please rate app 5 star will earn gem. Thank you!!!";
inline constexpr char txtGiftRate[] = "+50 gem for 5 star rating!";

}  // namespace astrion::Config

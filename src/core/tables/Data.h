#pragma once

#include "core/flow/Flow.h"
#include "core/tables/DataRows.h"

// The tables and constants that are built into the game.
namespace astrion::Data {

// Quests, the wheel and gifts.
extern const std::array<Struct_Data::DailyQuest, 8> quest_DailyQuest;
extern const std::array<Struct_Data::Achievement, 13> quest_Achievements;
extern const std::array<Struct_Data::SpinData_Data, 8> spinDatas;

inline constexpr int dailyGiftDays = 6;
// The first ladder. The hero days are fitted to the heroes that are still locked when they are shown.
extern const std::array<Struct_Data::DailyGiftData, dailyGiftDays> dailyGiftDatas;

extern const PerMode<Struct_Data::StarRewardData> starRewardData;
// Paid in place of a star reward's hero when that hero is already owned.
inline constexpr Reward starRewardDassoHero{ProductId::gold, 500};
inline constexpr Reward starRewardTrivokHero{ProductId::gold, 10000};

// One grant of more than this is taken for a mistake and dropped.
inline constexpr int largestGoldGrant = 300001;
inline constexpr int largestGemGrant = 2401;

// The shop.
extern const std::array<Struct_Data::ItemIAPData, 6> iap_ShopGold, iap_ShopGem, iap_ShopItem;
extern const std::array<Struct_Data::StarterData, 6> starterDatas;
inline constexpr Struct_Data::AstrionPassData astrionPassData{.day = 30};
extern const std::array<Struct_Data::ProductReward, 2> astrionPass_OneTimes, astrionPass_DailyReward;

// Heroes.
inline constexpr int unlockSlotHero_idProduct = ProductId::gem;
inline constexpr std::array unlockSlotHero_Price{0, 100, 100};
inline constexpr int upgradeHero_PriceGold_Default = 50;
extern const std::vector<Struct_Data::UpgradeHeroData> upgradeHero_PriceGold;
extern const std::vector<Struct_Data::HeroStatsData> upgradeHero_Atk, upgradeHero_Mana, upgradeHero_HP;
// Far beyond any play; it bounds the work of growing a stat.
inline constexpr int maxHeroLevel = 9999;

// Battles.
extern const std::vector<Struct_Data::HeroStatsData> upgradeEnemy_Atk, upgradeEnemy_HP, upgradeEnemy_Mana;
extern const PerMode<Struct_Data::ModeData> modeDatas;
// A difficulty opens once the easy frontier is beyond its level.
inline constexpr int levelUnlockNormalMode = 20;
inline constexpr int levelUnlockHardMode = 30;
inline constexpr float damageBuffWhenWatchVideo = 0.2f;
inline constexpr std::array priceRevival{Reward{ProductId::gem, 25}, Reward{ProductId::gem, 50}};

// The endless mode.
inline constexpr int maxTimesPlayEndlessMode = 3;
inline constexpr std::array statsHeroEndlessMode{30, 1500, 60};  // attack, health, mana
inline constexpr std::array lstIDReward_Endless{ProductId::hpPotion, ProductId::manaPotion, ProductId::bean};
inline constexpr int priceGemPlay_EndlessMode = 5;

// The tower.
inline constexpr int towerTopFloor = 44;
inline constexpr Struct_Data::TowerData towerData{
    .idProduct = ProductId::stamina, .secondBuffStamina = 1200, .maxStamina = 3, .maxPurify = 1};
inline constexpr std::array statsEnemyTowerMode{100, 2000, 250};  // attack, health, mana
inline constexpr Reward towerKeepLevelData{ProductId::gem, 10};
inline constexpr int priceGemPlay_TowerMode = 5;

// The online-time reward, in seconds.
inline constexpr int fullTime = 86400;
inline constexpr int timeGold = 60;
inline constexpr int timeGem = 1200;
inline constexpr int timeClaim = 3600;

}  // namespace astrion::Data

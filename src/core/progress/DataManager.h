#pragma once

#include <initializer_list>

#include "core/progress/Records.h"
#include "core/progress/TimeReward.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace astrion {

// The kinds of notification dot.
enum class RedPointType { dailyGift, questAll, quest, achievement, spin, upgradeHero, gold_free, gem_free };
enum class AudioState { sound, music };
enum class PackBuyOneTimesState { starter };

// The player's progress. Read the records freely, but change them through the operations: each stores
// what it changed before it returns.
class DataManager : public Component {
 public:
  static inline Ref<DataManager> instance;

  int curVersion = 1;  // of this build; a higher remote version forces an update

  Struct_Json::HeroData_Base heroData;
  Struct_Json::EnemyData_Base enemyData;
  Struct_Json::StoryModeData storyModeData;
  Struct_Json::ProductData productData;

  Struct_Json::TutData tutData;
  Struct_Json::NextDay nextDay;
  Struct_Json::GameData gameData;
  Struct_Json::StoryModeInfo storyModeInfo;
  Struct_Json::EndlessModeData endlessModeData;
  Struct_Json::TowerModeData towerModeData;
  Struct_Json::TowerModeInfo towerModeInfo;
  Struct_Json::SpinData spinData;
  Struct_Json::Quest questData;
  Struct_Json::DailyGift_Json dailyGift_Json;
  Struct_Json::X2PackAfterBuy x2PackAfterBuy;
  Struct_Json::PacksBuyOneTimes packsBuyOneTimes;
  Struct_Json::AstrionPass astrionPass;
  Struct_Json::AudioData audioData;
  TimeReward timeReward;

  // Kept for this run only.
  Struct_Json::TempUpgradeHero tempUpgradeHero;
  bool firstCheckShowDailyGift = false;
  bool isWatchVideo = false;  // while set, the online-time clock ignores the focus

  Signal<RedPointType> actRedPoint;  // that kind of dot may have changed
  Signal<> actionShowPack;           // a pack has been granted

  // Rows by id; the story's by level number, from 1.
  const Struct_Json::Hero_Base& HeroRow(int idHero) const;
  const Struct_Json::Enemy_Base& EnemyRow(int idEnemy) const;
  const Struct_Json::Level& LevelRow(int level) const;
  const Struct_Json::Product& ProductRow(int idProduct) const;
  const Struct_Json::TempHeroStats& StatsOf(int idHero) const;

  // Balances and items. An implausibly large grant is dropped; a spend that cannot be met changes nothing.
  void AddGold(int amount);
  void AddGem(int amount);
  bool SubGold(int price, const Action& notEnough = {});
  bool SubGem(int price, const Action& notEnough = {});
  void AddHP(int number);
  void AddMana(int number);
  void AddBean(int number);
  bool SubHP(int number);
  bool SubMana(int number);
  bool SubBean(int number);
  // What the free video pays: enough for the party's dearest upgrade, if the balance is short of it.
  int GetGoldReward() const;
  int GetGemReward() const;

  // Heroes.
  void UnlockHero(int idHero);
  void UnLockAllHero();
  bool CheckHeroUnlocked(int idHero) const;
  // Counts one video. True when they are enough for the caller to unlock the hero.
  bool SetVideoWatchedForUnlockHero(int idHero);
  // The caller pays first, and refreshes the cached price and stats afterwards, once each.
  void SetHeroLevelUp(int idHero);
  void SetTempUpgradeHero_Gold_Gem_UpdatePrice(int idHero);
  void SetTempUpgradeHero_UpdateStats(int idHero);

  // The party, which never becomes empty. The pairs are {hero id, slot}.
  void UnlockSlotHero(int slot);
  bool SelectHeroToSlot(int slot, int idHero);
  bool UnselectHeroFronSlot(int slot);
  std::array<int, 2> ReturnIDHeroInSlotDefault() const;
  std::array<int, 2> ReturnIDHeroSelectFromMain_CurHero(int slot) const;
  std::array<int, 2> ReturnIDHeroSelectFromMain_SelectHero(int slot) const;

  // The story. A win is that of `Controller::levelGameSelected`, which moves on to the next level.
  void SetStoryMode_Win(ModeState difficulty, int star);
  void SetClaimStarReward(ModeState difficulty);
  // The highest level that is open.
  int Frontier(ModeState difficulty) const { return gameData.levelMode.levelGames[difficulty]; }

  // The tower. A battle counts as lost from its start, so that leaving it does not save the floor.
  void SetTower_Lose(int floor);
  void SetTower_Win(int floor);
  void SetTower_KeepLevel(int floor);
  void SetReceiveRewardTowerModeWhenWin(int floor);
  bool IsTowerRewardReceived(int floor) const;
  bool SubPurify();
  void RefreshPurify();
  void AddStamina(int number);
  bool SubStamina(int number);
  // Dates the wait for the next stamina so many seconds back.
  void RefreshStamina(int secondsAgo);

  // The endless mode.
  void SubTimesEndlessMode();
  void RefreshEndlessMode();

  // Quests and achievements: each of these counts one deed.
  void SetQuest_KillEnemy();
  void SetQuest_PassLvEasy();
  void SetQuest_PassLvNormal();
  void SetQuest_PassLvHard();
  void SetQuest_Video();
  void SetQuest_UpgradeHero();
  void SetQuest_Spin();
  void SetQuest_PlayEnlessMode();
  void SetQuest_PlayClaimRewardTowerMode();
  void SetQuest_CompleteAllQuest();
  void SetQuest_UnlockHero();
  void SetQuest_PassTowerMode();
  void SetQuest_LikeFanpage();
  void SetQuest_JoinGroup();
  void SetQuest_HeroLvUp_1Hero(int level);
  void SetQuest_HeroLvUp_2Hero(int level);
  void SetQuest_HeroLvUp_5Hero(int level);
  // The caller grants the tier's reward.
  void SetClaimDailyQuest(int row);
  void SetClaimAchievement(int row);
  void RefreshDailyQuest();

  // The day. `OnNextDay` renews everything daily, and is true, when a new one has begun.
  bool OnNextDay();
  bool CheckNextDay();
  void SetFreeSpin(bool value);
  void OnRefreshFreeSpin();
  void SetClaimDay();
  void RefreshDailyGift();
  void RefreshFreeGoldGem();

  // The pass and the packs. `ReturnX2...` is 2 for a pack's first purchase and 1 after it.
  void SetBuyAstrionPass();
  void ResetAstrionPass();
  bool CheckShowPopupAstrionPassActive() const;
  void SetBuyPackBuyOneTimesSuccess(PackBuyOneTimesState pack);
  void SetBuyGoldPack(int pack);
  void SetBuyItemPack(int pack);
  void SetBuyGemPack(int pack);
  int ReturnX2GoldPack(int pack) const;
  int ReturnX2ItemPack(int pack) const;
  int ReturnX2GemPack(int pack) const;

  // The tutorial and the settings.
  void ChangeSaveTutState(TutState stage);
  void ChangeCurTutState();
  void ChangeCurTutState(TutState stage);
  void ChangeCurTut_NotSave(TutState stage);
  void SetPassTut_7_UnlockEndless();
  void SetPassTut_8_UnlockTower();
  void SetAudioData(AudioState state, float value);

  // Whether a dot is lit.
  bool ShowRedPoint_DailyGift() const;
  bool ShowRedPoint_QuestAll() const;
  bool ShowRedPoint_Quest() const;
  bool ShowRedPoint_Achievement() const;
  bool ShowRedPoint_Spin() const;
  bool ShowRedPoint_UpgradeHero() const;
  bool ShowRedPoint_GoldFree() const;
  bool ShowRedPoint_GemFree() const;

  // The online-time clock, after a claim: back to nothing, from this moment.
  void ResetTimeReward();

  void Awake() override;
  void OnFocus(bool hasFocus) override;
  void OnQuit() override;

 private:
  struct Currency;

  // The loaders, in the order of the load. Each reads its record, or stores a new player's.
  void LoadData();
  void GetHeroData();
  void GetEnemyData();
  void GetStoryModeData();
  void GetProductData();
  void GetTutData();
  void GetNextDay();
  void GetGameData();
  void GetStoryModeInfo();
  void GetQuestData();
  void GetDailyGiftData();
  void GetSpinData();
  void GetX2PackAfterBuy();
  void GetPackBuyOneTimes();
  void GetAstrionPass();
  void GetAudioData();
  void GetEndlessMode();
  void GetTowerModeData();
  void GetTowerModeInfo();
  void GetTimeReward();
  void GetTempUpgradeHero();
  void GetTimeRewardSave();
  void StoreTimeReward();

  void Grant(const Currency& currency, int amount);
  bool Spend(const Currency& currency, int price, const Action& notEnough);
  void ChangeBalance(const Currency& currency, int change);
  int FreeOffer(const Currency& currency) const;
  bool ChangeItem(int& count, int change, void (*show)(int));

  void CountDeed(int dailyRow, int achievementRow, std::initializer_list<RedPointType> dots);
  void CountHeroAtLevel(int achievementRow, int level);
  void Broadcast(std::initializer_list<RedPointType> dots);
  void RefreshDayWhenNextDay();
  void ResetDailyGiftWhenTickFullDay();
  void SetTowerFloor(int floor);

  static const Currency kGold, kGem;
};

}  // namespace astrion

/*
 * Pays a reward by its product id: a table of id ranges leads to the DataManager method that adds
 * the goods, and a short list gives the heroes that can be unlocked this way.
 */
#include "core/flow/Controller.h"
#include "core/progress/DataManager.h"
#include "core/rules/Saturate.h"
#include "core/tables/Data.h"

namespace astrion {
namespace {

// Both ends are inclusive, so a single product stands as first and last.
struct Goods {
  int firstProduct, lastProduct;
  void (DataManager::*add)(int);
};

constexpr Goods kGoods[] = {
    {ProductId::gold, ProductId::gold, &DataManager::AddGold},
    {ProductId::firstGoldPack, ProductId::lastGoldPack, &DataManager::AddGold},
    {ProductId::gem, ProductId::gem, &DataManager::AddGem},
    {ProductId::firstGemPack, ProductId::lastGemPack, &DataManager::AddGem},
    {ProductId::hpPotion, ProductId::hpPotion, &DataManager::AddHP},
    {ProductId::hpChest, ProductId::hpChest, &DataManager::AddHP},
    {ProductId::manaPotion, ProductId::manaPotion, &DataManager::AddMana},
    {ProductId::manaChest, ProductId::manaChest, &DataManager::AddMana},
    {ProductId::bean, ProductId::bean, &DataManager::AddBean},
    {ProductId::beanChest, ProductId::beanChest, &DataManager::AddBean},
    {ProductId::stamina, ProductId::stamina, &DataManager::AddStamina},
};

// The other heroes' products are only portraits: their packs unlock them directly.
constexpr int kRewardHeroes[] = {1, 2, 3, 4, 5, 7, 11};

}  // namespace

void Controller::SetReward(Reward reward, int multiplier) {
  DataManager& progress = *DataManager::instance;
  for (const Goods& goods : kGoods) {
    // The scan goes on after a match, so ranges that overlapped would pay the reward twice.
    if (reward.idProduct < goods.firstProduct || reward.idProduct > goods.lastProduct) continue;
    (progress.*goods.add)(SaturatedProduct(reward.number, multiplier));
  }
  for (const int hero : kRewardHeroes) {
    // Neither the reward's number nor the multiplier counts here: a hero is unlocked, not added
    // up.
    if (reward.idProduct == ProductId::OfHero(hero)) progress.UnlockHero(hero);
  }
}

void Controller::SetGameBuff_BuffDamage(bool isBuff) {
  // Switching it off puts 0 back, and repeated calls do not add up.
  gameBuff.powerBuff = isBuff ? Data::damageBuffWhenWatchVideo : 0;
}

}  // namespace astrion

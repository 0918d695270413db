#pragma once

#include "core/tables/Reward.h"
#include "meta/shop/PopupShopIAP.h"

namespace astrion {

class Label;
class UIButton;

// One row of a tab.
class ItemIAP : public Component {
 public:
  void ButtonBuy();

  Ref<ShopIAP_Base> _IAPShop_Base;
  int id = 0;
  Ref<Label> txtPrice;
  // A pack's cell has none of these.
  Ref<Label> txtName, txtNum;
  Ref<Node> objDoubled;
};

// One tab of the shop.
class ShopIAP_Base : public Component {
 public:
  explicit ShopIAP_Base(ShopIAPState state) : shopIAPState(state) {}

  virtual void UpdateUI() = 0;
  void BuyClick(int id);

  const ShopIAPState shopIAPState;
  std::vector<Ref<ItemIAP>> iAPItems;

 private:
  virtual void ShowReward(int id) = 0;
};

// Sells the rows of a table, each twice over the first time.
class ShopIAP_Goods : public ShopIAP_Base {
 public:
  using ShopIAP_Base::ShopIAP_Base;

  void UpdateUI() override;
  Reward Row(int id) const;

 private:
  void ShowReward(int id) override;
};

// Also gives some of its currency away, once a day, for a video.
class ShopIAP_Currency : public ShopIAP_Goods {
 public:
  using ShopIAP_Goods::ShopIAP_Goods;

  void UpdateUI() override;

  Ref<UIButton> btnWatchVideo;
  Ref<Image> imgWatchVideo;
  std::array<Sprite, 2> spriteList;  // while the gift waits, and once it is taken
  Ref<Label> txtFreeAmount, txtWatchVideo;

 protected:
  Action FreeGift();

 private:
  bool IsGold() const { return shopIAPState == ShopIAPState::gold; }
  const char* TakenKey() const;
  void UpdateUI_Video();

  int freeAmount = 0;
};

class ShopIAP_Golds : public ShopIAP_Currency {
 public:
  ShopIAP_Golds() : ShopIAP_Currency(ShopIAPState::gold) {}
  void BtnRewardGold();
};

class ShopIAP_Gems : public ShopIAP_Currency {
 public:
  ShopIAP_Gems() : ShopIAP_Currency(ShopIAPState::gem) {}
  void BtnRewardGem();
};

class ShopIAP_Items : public ShopIAP_Goods {
 public:
  ShopIAP_Items() : ShopIAP_Goods(ShopIAPState::item) {}
};

// Its cells are in the order of `Offers::Pack`, and each goes once its pack is owned.
class ShopIAP_Packs : public ShopIAP_Base {
 public:
  ShopIAP_Packs() : ShopIAP_Base(ShopIAPState::pack) {}

  void UpdateUI() override;

  Ref<Node> objSoldOut;

 private:
  void ShowReward(int id) override;
};

}  // namespace astrion

#pragma once

namespace astrion {

// A product id is a row of the product table, which has its name and picture.
namespace ProductId {

inline constexpr int gold = 0, gem = 1;
inline constexpr int hpPotion = 27, manaPotion = 28, bean = 29;
inline constexpr int firstGoldPack = 30, lastGoldPack = 35;
inline constexpr int firstGemPack = 36, lastGemPack = 41;
inline constexpr int hpChest = 42, manaChest = 43, beanChest = 44;
inline constexpr int stamina = 45;

constexpr int OfHero(int idHero) { return idHero + (idHero <= 6 ? 2 : 39); }
constexpr int OfEnemy(int idEnemy) { return idEnemy + (idEnemy <= 17 ? 9 : 58); }

}  // namespace ProductId

namespace Struct_Data {
struct Reward {
  int idProduct = 0;
  int number = 0;

  bool operator==(const Reward&) const = default;
};
}  // namespace Struct_Data

using Struct_Data::Reward;

}  // namespace astrion

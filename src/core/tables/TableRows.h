#pragma once

#include <string>
#include <vector>

namespace astrion {

// The ways of getting a hero that the hero screen offers.
enum class TYPE_BUY_HERO { GOLD_VIDEO = 1, GEM_VIDEO, GEM_USD, USD, GEM, GOLD_USD, GOLD_GEM };

// The rows of the tables under assets/tables/. A row's id is its position.
namespace Struct_Json {

// What heroes and enemies have in common. The stats are those of level 1.
struct Fighter_Base {
  int id = 0;
  std::string name;
  int atk = 0, hp = 0, mana = 0;
  int idProduct = 0;
  std::vector<float> lstTimeCoolDownSkill;  // seconds: skills 2 to 5, defence, dash
  std::vector<int> lstNumberAtkOfSkill;     // the hits that the damage of skills 1 to 7 is spread over
};

struct Hero_Base : Fighter_Base {
  int price_Gold = 0;  // negative for a hero that cannot be had yet
  int price_Gem = 0;
  std::string price_Usd;
  int maxVideoForUnlockHero = 0;
  TYPE_BUY_HERO typeBuyHero = TYPE_BUY_HERO::GOLD_VIDEO;
};

struct Enemy_Base : Fighter_Base {};

struct Level {
  int id = 0;
  int level = 1;                // id + 1
  std::vector<int> lstEnemies;  // in fighting order
};

struct Product {
  int id = 0;
  std::string name;
  std::string uiPath;  // its sprite
  float scale_1 = 1;
};

struct HeroData_Base {
  std::vector<Hero_Base> lstHero;
};

struct EnemyData_Base {
  std::vector<Enemy_Base> lstEnemy;
};

struct StoryModeData {
  std::vector<Level> lstLevel;
};

struct ProductData {
  std::vector<Product> lstProduct;
};

}  // namespace Struct_Json
}  // namespace astrion

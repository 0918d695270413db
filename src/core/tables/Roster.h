#pragma once

#include <array>

// Each fighter's class by its id. The name is also that of its look and its portrait.
namespace astrion::Roster {

// clang-format off
inline constexpr std::array heroes{
    /*  0 */ "Tavrin", "Dasso", "Zuvan", "Trivok", "Player_4_TeenBelis", "Player_5_Oslan", "Player_6_Morvat",
    /*  7 */ "TavrinVyr1", "TavrinVyr2", "TavrinVyr3",
    /* 10 */ "PlayerDoral2", "PlayerPellam2", "PlayerRuvakLon",
    /* 13 */ "Player_13_TeenBelisVyr1", "Player_14_Belis_Vyr2", "Player_15_Belis_Vyr3",
    /* 16 */ "Player_16_Gravik_16", "Player_17_Gravik_17", "Player_18_Gravik_18",
    /* 19 */ "PlayerFenlo", "PlayerGrumbo", "PlayerHesker", "PlayerBrukko", "PlayerQuillo", "PlayerOrvine",
    /* 25 */ "PlayerPellor1", "PlayerPellor2",
    /* 27 */ "PlayerSkarn1", "PlayerSkarn2", "PlayerSkarn3",
    /* 30 */ "PlayerQuarnVyr1", "PlayerQuarnVyr2", "PlayerQuarnVyr3",
    /* 33 */ "PlayerVexis1", "PlayerVexis2", "PlayerVexis3", "PlayerVexis4",
};

inline constexpr std::array enemies{
    /*  0 */ "Enemy_0_Lizard", "Enemy_1_Bear", "Enemy_2_Pig", "Enemy_3_Cat", "Enemy_4_Wolvar",
    /*  5 */ "Enemy_5_Hornlord", "Enemy_6_Rabbit", "Enemy_7_MurrikGirl", "Enemy_8_Ninja", "Enemy_9_Zombie",
    /* 10 */ "Enemy_10_Fat", "Enemy_11_Bald", "Enemy_12_Old", "Enemy_13_India", "Enemy_14_Dragon",
    /* 15 */ "Enemy_15_Tendon", "Enemy_16_Silver", "Enemy_17_Mouse",
    /* 18 */ "EnemyDasso", "EnemyZuvio", "EnemyTrivak", "EnemyBelis", "EnemyPellam", "EnemyRuvak",
    /* 24 */ "EnemyFenlo", "EnemyGrumbo", "EnemyHesker", "EnemyBrukko", "EnemyQuillo", "EnemyOrvane",
    /* 30 */ "EnemyBrogh", "EnemyGolem16", "EnemyGolem17", "EnemyGolem18",
    /* 34 */ "EnemyPellor", "EnemyPellor2", "EnemyRuvakLon",
    /* 37 */ "EnemySkarn1", "EnemySkarn2", "EnemySkarn3", "EnemyTavrinVyr1", "EnemyQuarn",
    /* 42 */ "EnemyVexis1", "EnemyVexis2", "EnemyVexis3", "EnemyVexis4",
};
// clang-format on

// The tutorial fight: the hero that the player is lent, and the hero whose look the opponent wears.
inline constexpr int tutorialHero = 9;
inline constexpr int tutorialOpponentLook = 12;

}  // namespace astrion::Roster

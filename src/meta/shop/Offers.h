#pragma once

// What the shop and the main menu both sell. Buying anything at all turns the banner and interstitials off.
namespace astrion::Offers {

// The game takes no payment.
inline constexpr char kPrice[] = "Free";

// The packs that can be bought once, in the order of the shop's pack tab.
enum class Pack { starter, astrion, gravik, allHeroes };

inline constexpr int kAstrionHeroes[] = {7, 8, 9};
inline constexpr int kGravikHeroes[] = {16, 17, 18};

void NotePurchase();

bool IsOwned(Pack pack);
// Grants it and raises `DataManager::actionShowPack`.
void Buy(Pack pack);

void BuyPass();

bool AreAdsRemoved();
void BuyAdRemoval();

}  // namespace astrion::Offers

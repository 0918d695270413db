/*
 * Text constants for the interface: rich-text colour tags, fragments to be joined with a number or
 * a name, and whole questions. The fragments carry their own spaces, so the joining code adds
 * none. They are plain char arrays, so one operand of a `+` must already be a `std::string`.
 */
#pragma once

namespace astrion {

// Short labels and colour tags that several screens share.
namespace strs {
// An opening tag colours all that follows it up to `color_EndColor`, so the two go in pairs.
inline constexpr char color_Green[] = "<color=green>";
inline constexpr char color_Red[] = "<color=red>";
inline constexpr char color_Yellow[] = "<color=#FFFB9B>";
inline constexpr char color_EndColor[] = "</color>";
inline constexpr char percent[] = "%";
inline constexpr char strX[] = "x";
inline constexpr char strEmpty[] = "";
// The space at the end is part of the label: with 7 appended it reads "Level 7".
inline constexpr char level[] = "Level ";
inline constexpr char strSlash[] = "/";
// {0} marks the place of the value: 7 put there gives "[7]".
inline constexpr char strBracket[] = "[{0}]";
inline constexpr char strOk[] = "OK";
inline constexpr char strClaim[] = "Claim";
inline constexpr char strDay[] = "Day ";
inline constexpr char strDollar[] = "$";
inline constexpr char strRemainingReward[] = "Remaining reward: ";
inline constexpr char strTimeDefault[] = "00:00:00";
inline constexpr char strPlayerID[] = "P";
inline constexpr char strEnemyID[] = "E";
inline constexpr char strAnimIdle[] = "idle";
inline constexpr char strPlus[] = " +";
inline constexpr char strKill[] = "Kill: ";
inline constexpr char strFloor[] = "Floor: ";
inline constexpr char strDoubleReward[] = "Receive 200% reward bonus";
inline constexpr char strYouWin[] = "You Win";
inline constexpr char strYouLose[] = "You Lose";
}  // namespace strs

// The questions that the game asks.
namespace strContent {
inline constexpr char strUnlockSlot_UIHero[] = "Do you want to unlock slot?";
// The tag colours the currency's name alone, and the line break puts the question on a second
// line.
inline constexpr char strGoToShopGold[] = "Not enought <color=yellow>Gold</color>\nDo you want go to Shop?";
inline constexpr char strGoToShopGem[] = "Not enought <color=yellow>Gem</color>\nDo you want go to Shop?";
inline constexpr char strBuyStamina[] = "Not enought <color=yellow>Stamina</color>\nDo you want to buy?";
}  // namespace strContent

}  // namespace astrion

#pragma once

// The draw orders of the interface, from back to front. The world lies below them all.
namespace astrion::Layers {

inline constexpr int kScreens = 1000;  // and the battle's HUD
inline constexpr int kTransition = 1100;
inline constexpr int kPopups = 1200;
inline constexpr int kTutorialPanel = 1300;
inline constexpr int kTutorialLifted = 1400;
inline constexpr int kTutorialHand = 1420;
inline constexpr int kWaiting = 1450;  // a popup that even the tutorial gives way to
inline constexpr int kNotice = 1500;
inline constexpr int kAds = 2000;

}  // namespace astrion::Layers

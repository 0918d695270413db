#pragma once

#include <array>
#include <cstddef>

namespace astrion {

// The scene that the loading scene goes on to.
enum class SceneState { main, storyMode, endlessMode, tower, tut };
// The screen to reopen on reaching the main scene.
enum class ScreenState { none, upgradeHero, map, endless, tower };
// The story's difficulty.
enum class ModeState { easy, normal, hard };
// The mode of the battle being played.
enum class ModeGameState { storyMode, endless, tower };
// How the last story battle ended.
enum class STATE_GAMEPLAY { WIN, LOSE, NONE };
// How the hero screen was opened.
enum class UIHeroState { none, selectHero, curHero, fromEndless, fromTower };

// One value for each difficulty: `levelGames[ModeState::easy]`.
template <class T>
struct PerMode : std::array<T, 3> {
  using std::array<T, 3>::operator[];
  T& operator[](ModeState mode) { return this->at(static_cast<std::size_t>(mode)); }
  const T& operator[](ModeState mode) const { return this->at(static_cast<std::size_t>(mode)); }
};

namespace StrScene {
inline constexpr char first[] = "First";
inline constexpr char main[] = "Main";
inline constexpr char gameLoading[] = "GameLoading";
inline constexpr char storyMode[] = "StoryMode";
inline constexpr char endlessMode[] = "Endless";
inline constexpr char towerMode[] = "Tower";
inline constexpr char firstTut[] = "StoryModeTut";
}  // namespace StrScene

// Each is the name of a screen's class, and of its template under "Screens/".
namespace StrScreen {
inline constexpr char uiMainMenu[] = "UIMainMenu";
inline constexpr char uiSelectLevel[] = "UISelectLevel";
inline constexpr char uiHero[] = "UIHero";
inline constexpr char uiEndlessMode[] = "UIEndlessMode";
inline constexpr char uiTowerMode[] = "UITowerMode";
inline constexpr char UIChallenge[] = "UIChallenge";
inline constexpr char UIMapLevel[] = "UIMapLevel";
inline constexpr char UISelectHero[] = "UISelectHero";
}  // namespace StrScreen

}  // namespace astrion

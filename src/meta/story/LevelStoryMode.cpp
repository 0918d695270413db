/*
 * Draws one level's button and reports its tap to the screen that owns it. Init must come first,
 * as it sets the level number and the screen whose pictures UpdateUI borrows. While enabled, the
 * button also listens for the map's level signal.
 */
#include "meta/story/LevelStoryMode.h"

#include "core/flow/Controller.h"
#include "core/progress/DataManager.h"
#include "core/tables/Chapters.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/story/UIMapLevel.h"

namespace astrion {
namespace {

// In the order of `LevelScreen::Faces`.
enum Standing { passed, current, locked };

constexpr float kRestingScale = 0.7f;

// With a frontier of 7, level 6 is passed, 7 is current and 8 is locked.
Standing StandingOf(int level, ModeState difficulty) {
  const int frontier = DataManager::instance->Frontier(difficulty);
  if (level == frontier) return current;
  return level < frontier ? passed : locked;
}

}  // namespace

void LevelStoryMode::Init(LevelScreen& screen, int index, int firstLevel) {
  _UISelectLevel = screen;
  levelSelect = firstLevel + index;
  // The label counts within the row: a firstLevel of 11 and an index of 2 give level 13, labelled
  // "03".
  txtLevel->text = LevelScreen::LevelToString(index + 1);
}

void LevelStoryMode::UpdateUI(ModeState difficulty) {
  const LevelScreen& screen = *_UISelectLevel;
  const Standing standing = StandingOf(levelSelect, difficulty);
  const bool endsChapter = levelSelect % Chapters::levelsEach == 0;
  btnSelectLevel->interactable = standing != locked;
  imgLevel->sprite = (endsChapter ? screen.sprBossLevels : screen.sprLevels)[standing];
  objArrowSelectLv->SetActive(standing == current);
  for (Image* dash : Line) dash->sprite = screen.lineMaterials[standing == passed];

  // Levels count from 1 but the list from 0. The count falls by one per image: with 2 stars, the
  // first two images see 2 and 1 and light up, and the third sees 0.
  int stars = DataManager::instance->storyModeInfo.lstLevelStoryModeInfo.at(levelSelect - 1)[difficulty].star;
  for (Image* star : imgStars) star->sprite = stars-- > 0 ? screen.sprStarLight : screen.sprStarDark;
}

void LevelStoryMode::UpdateUI_Easy() {
  UpdateUI(ModeState::easy);
  objMedal->SetScale(StandingOf(levelSelect, ModeState::easy) == current ? 1 : kRestingScale);
}

void LevelStoryMode::ButtonSelectLevel() { _UISelectLevel->SelectLevel(levelSelect); }

void LevelStoryMode::OnEnable() {
  UIMapLevel::OnClickLevel().Subscribe(this, [this] { OnStatusLevel(); });
}

void LevelStoryMode::OnDisable() { UIMapLevel::OnClickLevel().Unsubscribe(this); }

void LevelStoryMode::OnStatusLevel() {
  // Replaces the arrow that UpdateUI put on the current level with one on the selected level.
  objArrowSelectLv->SetActive(Controller::instance->levelGameSelected == levelSelect);
}

}  // namespace astrion

/*
 * Sets up a chapter's level buttons and runs the chapter tabs. A tab works out its lock when
 * enabled, then listens for the chapter signal to redraw its selection mark.
 */
#include "meta/story/Chapter.h"

#include "core/flow/Controller.h"
#include "core/progress/DataManager.h"
#include "engine/scene/Node.h"
#include "meta/story/LevelStoryMode.h"
#include "meta/story/UIMapLevel.h"

namespace astrion {

void Chapter::InitLevel(UIMapLevel& mapLevel, int firstLevel) {
  for (int index = 0; LevelStoryMode * button : listLevel) {
    button->Init(mapLevel, index++, firstLevel);
    button->UpdateUI_Easy();
  }
}

void ItemChapter::BtnItemClick(int chapter) {
  if (isLock) {
    mapLevel->MarkChapter(chapter);
    mapLevel->ShowChapterUnLock(id_chapter);
  } else {
    // Only an open chapter becomes the Controller's; tapping a locked one marks its tab and shows
    // the notice.
    Controller::instance->chapter = id_chapter;
    mapLevel->BtnChapterClick(chapter, countChapter);
  }
}

void ItemChapter::OnEnable() {
  // For a first level of 11, a frontier of 10 locks the tab and 11 opens it.
  isLock = DataManager::instance->Frontier(ModeState::easy) < countChapter;
  objLock->SetActive(isLock);
  objSelect->SetActive(false);
  UIMapLevel::OnClickChapter().Subscribe(this, [this] { OnSelectItemChapter(); });
}

void ItemChapter::OnDisable() { UIMapLevel::OnClickChapter().Unsubscribe(this); }

void ItemChapter::OnSelectItemChapter() { objSelect->SetActive(mapLevel->selectChapter == id_chapter); }

}  // namespace astrion

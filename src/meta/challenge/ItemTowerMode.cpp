/*
 * Draws one floor of the tower as conquered, available or out of reach by comparing it with the
 * saved tower level, and reports clicks to the lobby by its zero-based id.
 */
#include "meta/challenge/ItemTowerMode.h"

#include "core/progress/DataManager.h"
#include "core/tables/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/challenge/UITowerMode.h"

namespace astrion {
namespace {

constexpr int kFloorsBetweenFlags = 5;

}  // namespace

void ItemTowerMode::Init(UITowerMode& lobby, int index) {
  uITowerMode = lobby;
  id = index;
  UpdateUI();
}

void ItemTowerMode::UpdateUI() {
  const int floor = id + 1;
  const int current = DataManager::instance->towerModeData.level;
  txtFlag->text = std::to_string(floor);
  txtLevel->text = strs::strFloor + txtFlag->text;
  objConquered->SetActive(floor < current);
  objAvailable->SetActive(floor == current);
  objCannotProceed->SetActive(floor > current);
  imgBG->sprite = floor == current ? sprAvailable : floor < current ? sprConquered : sprCannotProceed;
  // The outline follows the lobby's selection, not the current level, so the lobby has to refresh
  // its floors when the selection moves.
  objOutline->SetActive(id == uITowerMode->idLevelSelected);
  // Floors 1, 5, 10, 15 and so on carry a flag.
  objFlag->SetActive(floor == 1 || floor % kFloorsBetweenFlags == 0);
}

void ItemTowerMode::ButtonClick() { uITowerMode->OnClickToLevel(id); }

}  // namespace astrion

/*
 * Shows the hero of each party slot and hides the figure where the id is negative, which marks an
 * empty slot.
 */
#include "meta/heroes/AnimHeroInSlot_ShopHero.h"

#include "core/progress/DataManager.h"
#include "engine/scene/Node.h"
#include "meta/menu/HeroFigure.h"

namespace astrion {

void AnimHeroInSlot_ShopHero::UpdateUI_ShopHero() {
  const auto& party = DataManager::instance->gameData.lstHerosSelected;
  for (std::size_t slot = 0; slot < party.size(); ++slot) {
    // Indexing is unchecked, so the party must not outgrow the three figures.
    animHeroBought[slot]->node.SetActive(party[slot] >= 0);
    if (party[slot] >= 0) ShowHero(*animHeroBought[slot], party[slot]);
  }
}

}  // namespace astrion

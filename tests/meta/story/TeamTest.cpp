/*
 * Covers the two steps before a story battle: choosing the party and the popup that shows both
 * sides. The helpers open either one directly, so they first select a level in `Controller`
 * themselves. Tests tap slots and heroes by index, then compare the saved party, the summed
 * figures and the picture and label of each cell. A party is three slots, each holding a hero id
 * or a mark for empty or locked.
 */
#include <fmt/format.h>

#include "core/flow/Controller.h"
#include "core/progress/DataManager.h"
#include "core/ui/ScreenManager.h"
#include "meta/story/PopupFighting.h"
#include "meta/story/UISelectHero.h"
#include "support/MetaTest.h"

namespace astrion {
namespace {

using Party = std::array<int, 3>;

class Team : public MetaTest {
 protected:
  void OpenTeamScreen(const Save& save) {
    Start(save);
    Controller::instance->levelGameSelected = 1;
    ScreenManager::instance->ShowScreen(StrScreen::UISelectHero);
    Step(1);
  }

  // The level is selected before `Show`, which is not told which one to present. Tests that only
  // look at the popup leave both actions empty.
  void OpenPreFight(int level, Action fight = {}, Action video = {}) {
    Controller::instance->levelGameSelected = level;
    PopupFighting::Show(std::move(fight), std::move(video));
    Step(1);
  }

  void TapSlot(int slot) { Tap(fmt::format("ItemSelectHero.OnClick#{}", slot)); }
  void Pick(int idHero) { Tap(fmt::format("ItemHero.ButtonClickInUiSelectHero#{}", idHero)); }
  static Node& Screen() { return *ScreenManager::instance->CurrentScreen; }

  static Names Sums() {
    const UISelectHero& screen = *Screen().Get<UISelectHero>();
    return {screen.txtDamage->text, screen.txtHp->text, screen.txtMp->text};
  }

  static std::vector<int> LitSlots() {
    std::vector<int> lit;
    for (const ItemSelectHero* icon : Screen().GetAllInChildren<ItemSelectHero>()) {
      if (icon->objSelect->IsActive()) lit.push_back(icon->id);
    }
    return lit;
  }

  // What each cell shows, in words.
  static Names Cells(const AvatarStrip& strip) {
    // Sized by the avatars, so the locks and labels must be at least as many. Active parts are
    // joined, as in "portraits/Dasso P2", and a cell with none gives an empty string.
    Names cells(strip.imgAvatars.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (strip.objLock[i]->IsActive()) cells[i] += "lock";
      if (strip.imgAvatars[i]->node.IsActive()) cells[i] += strip.imgAvatars[i]->sprite.Path();
      if (strip.txtIDs[i]->node.IsActive()) cells[i] += " " + strip.txtIDs[i]->text;
    }
    return cells;
  }
};

TEST_F(Team, APickedHeroGoesIntoTheChosenSlotAndTheSumsAreOfTheTable) {
  OpenTeamScreen(Settled().Party(0, kEmptySlot).Hero(3, 40));
  EXPECT_EQ(Sums(), (Names{"30", "800", "60"}));

  TapSlot(1);
  Pick(3);
  EXPECT_EQ(Saved().lstHerosSelected, (Party{0, 3, kLockedSlot}));
  // Hero 3 adds 44, 1200 and 83 to the 30, 800 and 60 of hero 0 alone.
  EXPECT_EQ(Sums(), (Names{"74", "2000", "143"}));
  EXPECT_EQ(LitSlots(), std::vector{1});

  // Slot 1 is still chosen, so hero 0 moves there from slot 0 and puts hero 3 out. The slot he
  // leaves turns empty, so he is not counted twice.
  Pick(0);
  EXPECT_EQ(Saved().lstHerosSelected, (Party{kEmptySlot, 0, kLockedSlot}));
  EXPECT_EQ(Sums(), (Names{"30", "800", "60"}));

  Tap("UISelectHero.BtnFightClick");
  WaitForScene(StrScene::storyMode);
}

TEST_F(Team, LockedSlotsHeroesNotOwnedAndTheHeroAlreadyPickedIgnoreTaps) {
  OpenTeamScreen(Settled().Party(kEmptySlot, 5));
  // None of these taps may change the party: slot 2 is locked, hero 7 is not owned and hero 5
  // already stands in slot 1. The party expected at the end is the one the save began with.
  TapSlot(2);
  EXPECT_EQ(LitSlots(), std::vector{1});
  Pick(7);
  TapSlot(0);
  Pick(5);
  EXPECT_EQ(Saved().lstHerosSelected, (Party{kEmptySlot, 5, kLockedSlot}));
}

TEST_F(Team, ThePreFightPopupShowsBothSidesAfreshEachTime) {
  Start(Settled().Party(kEmptySlot, 1));
  // Level 60 fills the popup first, so anything left over from it would show up in the cells of
  // level 8.
  OpenPreFight(60);
  Tap("PopupFighting.ButtonClose");
  OpenPreFight(8);
  EXPECT_TRUE(Shows("Level 8"));
  const PopupFighting& popup = *PopupFighting::instance;
  // Labels go by slot, not by order of heroes: the only hero stands second and is P2.
  EXPECT_EQ(Cells(*popup.itemAvatarFighting_Players), (Names{"ui/elip_avt", "portraits/Dasso P2", "lock"}));
  EXPECT_EQ(Cells(*popup.itemAvatarFighting_Enemies),
            (Names{"portraits/Enemy_1_Bear P1", "portraits/Enemy_4_Wolvar P2", ""}));
}

TEST_F(Team, ThePreFightButtonsRunTheirOwnActionsAndLeaveThePopupOpen) {
  Start(Settled());
  Names ran;
  OpenPreFight(1, {*driver, [&] { ran.push_back("fight"); }}, {*driver, [&] { ran.push_back("video"); }});
  // The second tap finds its button only because the popup stays open after the first.
  Tap("PopupFighting.ButtonVideo");
  Tap("PopupFighting.ButtonFight");
  EXPECT_EQ(ran, (Names{"video", "fight"}));
  EXPECT_TRUE(Look().HasPopup("PopupFighting"));
}

TEST_F(Team, BothFitInEveryWindow) {
  for (const Vec2& size : kWindowSizes) {
    settings.size = size;
    for (const Save& save : {Settled(), Settled().Party(36, 35, 32).Hero(36, 100)}) {
      OpenTeamScreen(save);
      ExpectSoundLayout();
      OpenPreFight(60);
      ExpectSoundLayout();
    }
  }
}

}  // namespace
}  // namespace astrion

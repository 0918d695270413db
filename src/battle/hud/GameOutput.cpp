/*
 * Passes the battle's news on to the HUD: the two status panels, the player's buttons and
 * cool-down dials, the combo counter, the endless mode's figures and the full-screen backdrops.
 * Panels are picked by side and dials by id. A dial is opened by StartCoolDownSkill, refreshed by
 * CoolDownSkill and closed by EndCoolDownSkill. The combo count is kept here and returns to 0 when
 * no further hit lands within kComboSeconds.
 */
#include "battle/hud/GameOutput.h"

#include <fmt/format.h>

#include "battle/hud/HeroGameUI.h"
#include "battle/input/MyButton.h"
#include "battle/match/GameManager.h"
#include "battle/popups/PopupPause.h"
#include "core/audio/AudioManager.h"
#include "core/tables/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace astrion {
namespace {

constexpr float kComboSeconds = 1.5f;
constexpr float kEndingDarkness = 0.9f;

}  // namespace

void GameOutput::Awake() {
  for (Node* hidden : {&bgDarkWinLose->node, bgKO.Get(), bgSlow.Get(), objHit.Get()})
    hidden->SetActive(false);
  for (const CoolDownDial& dial : coolDowns) dial.overlay->node.SetActive(false);
}

HeroGameUI& GameOutput::PanelOf(HeroType side) const {
  return *(side == HeroType::player ? _HPBar_Player : _HPBar_Enemy);
}

void GameOutput::Init(const Party& players, const Party& enemies) {
  UpdateUI_NewSpawn(HeroType::player, players);
  UpdateUI_NewSpawn(HeroType::enemy, enemies);
}

void GameOutput::UppdateHPBar(HeroType side, float fraction) { PanelOf(side).UpdateHPBarValue(fraction); }
void GameOutput::UpdateManaUI(HeroType side, float fraction) { PanelOf(side).UpdateManaBarValue(fraction); }
void GameOutput::UpdateAvatar(HeroType side, const Party& party) { PanelOf(side).UpdateAvatars(side, party); }

void GameOutput::UpdateUI_NewSpawn(HeroType side, const Party& party) {
  UppdateHPBar(side, 1);
  // Half is also what ManaManager::GetMana gives a fighter without a full streak.
  UpdateManaUI(side, 0.5f);
  UpdateAvatar(side, party);
}

void GameOutput::UpdateButtons(std::span<const bool> lacksMana) {
  // The span is read by button position without a bounds check, so it must hold at least 7 flags.
  for (std::size_t i = 0; i < myButtons.size(); ++i) myButtons[i]->SetDisableButton_Mana(lacksMana[i]);
}

void GameOutput::ResetCoolDownSkill() {
  for (int id = 0; id < std::ssize(coolDowns); ++id) EndCoolDownSkill(id);
}

void GameOutput::StartCoolDownSkill(int id, float seconds, float fill) {
  // An id outside 0 to 5 makes at() throw instead of reaching past the dials.
  const CoolDownDial& dial = coolDowns.at(id);
  dial.overlay->node.SetActive(true);
  dial.overlay->fillAmount = fill;
  dial.label->text = fmt::format("{:.0f}", seconds);
  dial.button->SetDisableButton_CoolDown(true);
}

void GameOutput::CoolDownSkill(int id, float seconds, float fill) {
  const CoolDownDial& dial = coolDowns.at(id);
  dial.overlay->fillAmount = fill;
  // Tenths are shown while the dial runs, whole seconds at its start: 3.26 reads 3.3 here and 3
  // there. A time past the end, such as -0.02, is shown as 0.0.
  dial.label->text = fmt::format("{:.1f}", std::max(0.f, seconds));
}

void GameOutput::EndCoolDownSkill(int id) {
  const CoolDownDial& dial = coolDowns.at(id);
  dial.overlay->node.SetActive(false);
  // Lifts the cool-down's block alone; the one for lack of mana is set through UpdateButtons.
  dial.button->SetDisableButton_CoolDown(false);
}

void GameOutput::UpdateUI_Hit() {
  txtHit->text = std::to_string(++countHit);
  // hitPunch holds first the swell to 1.1 and then the return to 1, so this stops whichever is
  // running when hits come fast.
  hitPunch.Kill();
  hitPunch = TweenScale(txtHit->node, 1.1f, 0.1f).SetEase(Ease::OutBack).OnComplete(this, [this] {
    hitPunch = TweenScale(txtHit->node, 1, 0.01f);
  });

  objHit->SetActive(true);
  // Each hit restarts the wait: hits at 0 and 1 second keep the counter up until 2.5, and the next
  // one after that counts from 1.
  checkDelayHideHit.Stop();
  checkDelayHideHit = CallAfter(this, kComboSeconds, [this] {
    objHit->SetActive(false);
    countHit = 0;
  });
}

void GameOutput::UpdateUI_EnlessMode(int kills, std::span<const int> itemCounts) {
  txtKill->text = strs::strKill + std::to_string(kills);
  for (std::size_t i = 0; i < txtNumberItems_Endless.size(); ++i) {
    Label& count = *txtNumberItems_Endless[i];
    // An item with none left has its label hidden instead of showing a zero.
    count.node.SetActive(itemCounts[i] > 0);
    count.text = strs::strX + std::to_string(itemCounts[i]);
  }
}

void GameOutput::ShowBgSlow(bool value) { bgSlow->SetActive(value); }

void GameOutput::ShowBGKO() {
  bgKO->SetActive(true);
  AudioManager::instance->PlaySound(SoundState::ko);
}

void GameOutput::ShowBGDarkWinLose(float seconds) {
  bgDarkWinLose->node.SetActive(true);
  // Starting from clear makes a repeated call fade in again from 0 to kEndingDarkness.
  bgDarkWinLose->color.a = 0;
  TweenAlpha(*bgDarkWinLose, kEndingDarkness, seconds);
}

void GameOutput::Pause() {
  // The callback captures the match and not this object, so it reads nothing from the HUD when it
  // runs.
  PopupPause::Show({gameManager, [game = gameManager] { game->EndGame(); }});
}

}  // namespace astrion

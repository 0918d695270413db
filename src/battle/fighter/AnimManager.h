#pragma once

#include <string_view>

#include "battle/fighter/FighterEnums.h"
#include "engine/anim/GhostTrail.h"
#include "engine/anim/Skeleton.h"
#include "engine/gfx/Stage.h"

namespace astrion {

class HeroControl;

// Plays a fighter's animations and their ghost trail, hands it their events, and runs its fall.
class AnimManager : public Component {
 public:
  // The events of every move set.
  static constexpr std::string_view e_move = "e_move", e_end_atk = "e_end_atk";
  static constexpr std::string_view e_enable = "e_enable", e_disable = "e_disable", e_damage = "e_damage";
  static constexpr std::string_view e_skill_2 = "e_skill_2", e_skill_3 = "e_skill_3";
  static constexpr std::string_view e_skill_4 = "e_skill_4", e_skill_5 = "e_skill_5";
  static constexpr std::string_view e_skillToIdle = "e_skillToIdle";
  static constexpr std::string_view e_bgSlow_Show = "e_bgSlow_Show", e_bgSlow_Hide = "e_bgSlow_Hide";

  void Awake() override;
  void Init();
  // Asking for the state that is playing does not restart it.
  void SetAnim(AnimState state);
  void SetUnscaledTime(bool value) { anim->unscaledTime = value; }

  AnimState animState = AnimState::intro;
  Ref<HeroControl> _Hero;
  Ref<Skeleton> anim;
  Ref<GhostTrail> ghostTrail;
  Ref<DrawOrder> drawOrder;  // on the fighter's node; the template gives it one

 private:
  void ComeToFront();
  void Topple();
  void Drop();
  void Land();
};

}  // namespace astrion

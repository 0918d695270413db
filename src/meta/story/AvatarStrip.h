#pragma once

#include <vector>

#include "core/rules/HeroType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace astrion {

// One side of a coming battle as a row of avatars. The three lists are parallel, one entry to a cell.
class AvatarStrip : public Component {
 public:
  void Init(HeroType side);
  void UpdateUI();

  HeroType heroType = HeroType::player;
  std::vector<Ref<Node>> objLock;
  std::vector<Ref<Image>> imgAvatars;
  std::vector<Ref<Label>> txtIDs;

 private:
  virtual void ShowOpponent(int cell) = 0;
};

// In the endless and tower lobbies. Who comes next is not known, so the opponents' pictures are left alone.
class ItemAvatarEndlessMode : public AvatarStrip {
 private:
  void ShowOpponent(int cell) override;
};

// Draws what a party slot holds: a hero under the slot's name, the empty mark, or the lock.
void ShowPartySlot(int slot, int content, Image& avatar, Label& name, Node& lock);

}  // namespace astrion

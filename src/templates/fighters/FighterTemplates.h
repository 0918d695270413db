#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "fighters/Fighter.h"
#include "templates/effects/Effects.h"

namespace astrion {

class Controller;

// A fighter's skills 2 to 5. One that is struck with the body has no effect.
using SkillSet = std::array<std::optional<SkillEffect>, kSkillSlotCount>;

// Gives a fighter its components, its boxes, the look of its class's name, and these skills.
void BuildFighter(Node& root, Fighter& fighter, const SkillSet& skills);

std::string FighterPath(const std::string& className);

template <class Class>
void RegisterFighter(const SkillSet& skills) {
  Template::Register(FighterPath(ClassName(typeid(Class))),
                     [skills](Node& root) { BuildFighter(root, root.Add<Class>(), skills); });
}

// Tells the controller which template each hero id and enemy id stands for.
void ListFighters(Controller& controller);

}  // namespace astrion

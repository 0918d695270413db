#pragma once

namespace astrion {

// How a skill comes into play: when its object is made, and whether it is heard charging.
enum class Release {
  held,           // made as the skill begins, charged aloud, and let go at the animation's event
  silentHeld,     // the same without the charge
  twoStep,        // a flash first, and a moment later as `held`
  atEvent,        // charged aloud, and made only at the event
  silentAtEvent,  // the same without the charge
  body,           // no object at all: the fighter's class strikes with its body
};

// The sound that it is let go with.
enum class Launch { thrown, shot };

struct SkillRelease {
  Release mode;
  Launch launch = Launch::thrown;
};

// What most fighters do. A class names only the skills in which it differs.
struct Releases {
  SkillRelease skill2{Release::held};
  SkillRelease skill3{Release::held};
  SkillRelease skill4{Release::silentAtEvent};
  SkillRelease skill5{Release::silentAtEvent};
};

// A quick skill that is fired rather than thrown.
inline constexpr SkillRelease kQuickShot{Release::silentAtEvent, Launch::shot};

}  // namespace astrion

#pragma once

namespace astrion {

class Driver;
class HeroControl;

// Stage management for the match in progress.
namespace bench {

// Has the bot fight, with health, mana and time topped up, so that the fight neither slackens nor ends.
void KeepFightBusy(Driver& driver);
void KnockOut(HeroControl& fighter);
bool IsPlaying();

}  // namespace bench
}  // namespace astrion

/*
 * Puts a pooled spark at a given position, plays its particles, and gives its node back to the
 * pool after timeDeSpawn.
 */
#include "battle/fighter/HitController.h"

#include "battle/fighter/Tags.h"
#include "engine/scene/Node.h"
#include "engine/scene/Pool.h"
#include "engine/time/Jobs.h"

namespace astrion {

HitController& HitController::Spawn(Template spark) {
  return *Pool::Spawn(strPool::hit, spark).Get<HitController>();
}

void HitController::Init(Vec2 position) {
  node.position = position;
  par->Play();
  CallAfter(this, timeDeSpawn, [this] { Pool::Despawn(node); });
}

}  // namespace astrion

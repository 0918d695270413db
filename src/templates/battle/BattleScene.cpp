#include "templates/battle/BattleScene.h"

#include "battle/arena/Arena.h"
#include "battle/camera/CameraControl.h"
#include "battle/fighter/HeroControl.h"
#include "battle/fighter/Tags.h"
#include "battle/hud/GameOutput.h"
#include "battle/hud/HeroGameUI.h"
#include "battle/input/GameInput.h"
#include "battle/match/GameManager.h"
#include "core/audio/AudioManager.h"
#include "core/ui/Layers.h"
#include "core/ui/PopupManager.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/FollowCamera.h"
#include "engine/physics/Box.h"
#include "templates/battle/Hud.h"
#include "templates/kit/Kit.h"
#include "templates/scenes/SceneParts.h"

namespace astrion {
namespace {

// Behind the fighters and their effects.
constexpr int kArenaOrder = -1000, kSlowMotionOrder = -900;

const Rect kFightingArea{{HeroControl::minClampXDefault, HeroControl::minClampYDefault},
                         {HeroControl::maxClampXDefault, HeroControl::maxClampYDefault}};

void AddArena(Node& scene, std::string_view name) {
  Node& node = scene.AddChild("Arena");
  node.Add<DrawOrder>(kArenaOrder);
  node.Add<Arena>().Show(name);
}

CameraControl& AddCamera(Node& scene) {
  Node& node = scene.AddChild("Camera");
  node.Add<Camera>(7.f);
  // In these units the window shifts by half the fighters' distance, which centres the pair.
  node.Add<CameraWindow>().unit = {17.5f, 6.875f};
  // It stops short of the walls, so that they are felt, but keeps the floor clear of the buttons.
  auto& follow = node.Add<FollowCamera>();
  follow.bounds = {kFightingArea.min + Vec2{4, 2}, kFightingArea.max - Vec2{4, 1}};
  follow.smoothing = 0.12f;

  auto& control = node.Add<CameraControl>();
  control.aimOffset = {0, -0.6f};  // the pair a little high, since the buttons take more room than the panels
  control.widestView = 1.7f;
  node.position = control.aimOffset;
  return control;
}

// A frame that ends stray skills, beyond all that the camera can see.
void AddBoundary(Node& scene) {
  constexpr float kThickness = 10;
  const Vec2 middle = kFightingArea.Centre();
  const Vec2 reach = kFightingArea.Size() * 0.5f + Vec2{16, 9} + kThickness / 2;

  Node& boundary = scene.AddChild("Boundary");
  for (const Vec2& side : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
    Node& wall = boundary.AddChild();
    wall.tag = Tag_::despawn;
    wall.position = middle + side * reach;
    wall.Add<Box>(side.x == 0 ? Vec2{2 * reach.x, kThickness} : Vec2{kThickness, 2 * reach.y}).body =
        boundary;
  }
}

}  // namespace

BattleParts BuildBattle(Node& scene, GameManager& game, std::string_view arena, ItemStock stock) {
  scene.Add<HeldSounds>(AudioManager::instance->BattleSounds());
  AddArena(scene, arena);
  AddBoundary(scene);
  game.stage = scene.AddChild("Fighters");
  game._Cam = AddCamera(scene);

  Node& canvas = AddLayer(scene, Layers::kScreens);
  auto& output = canvas.Add<GameOutput>();
  auto& input = canvas.Add<GameInput>();
  game._Output = output;
  output.gameManager = input._Game = game;

  output.bgSlow = hud::SlowMotionLayer(canvas);
  output.bgSlow->Add<DrawOrder>(kSlowMotionOrder);
  hud::AddControls(canvas, input, output);
  hud::AddItems(canvas, input, output, stock);
  hud::AddStatusPanels(canvas, output);
  hud::AddComboCounter(canvas, output);
  Label& plate = hud::AddPlateAndPause(canvas, input);
  hud::AddGift(canvas, game);
  hud::AddEnding(canvas, output);

  AddOverlays(scene);
  // Made with the scene, so that pausing in the thick of a fight has nothing to rasterise.
  kit::OnShown(scene.AddChild(), [] { PopupManager::instance->CreatePopup("PopupPause"); });
  return {output._HPBar_Player->node, input, plate};
}

}  // namespace astrion

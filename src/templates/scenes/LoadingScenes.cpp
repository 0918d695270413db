/*
 * Builds the two loading scenes on a shared title card with backdrop, logo and sparkles. The first
 * scene also creates the managers, before any of its interface, and ends in a start button with
 * two fighters beside it; the other shows a tip under its progress. In both, a loading component
 * on the card's panel is given the bar to fill.
 */
#include "core/audio/AudioManager.h"
#include "core/flow/Controller.h"
#include "core/flow/LoadingScreens.h"
#include "core/glue/AdsManager.h"
#include "core/glue/AnalyticManager.h"
#include "core/looks/Looks.h"
#include "core/progress/DataManager.h"
#include "core/tables/Roster.h"
#include "core/ui/Layers.h"
#include "engine/gfx/Particles.h"
#include "templates/Templates.h"
#include "templates/fighters/FighterTemplates.h"
#include "templates/kit/Pedestal.h"
#include "templates/scenes/SceneParts.h"

namespace astrion {
namespace {

using namespace kit;

// Indexes into two different lists: the first is a hero's number for ShowHero, the second a place
// in Roster::enemies.
constexpr int kTitleHero = 9, kTitleRival = 14;

// The objects that live for the whole run.
void AddManagers(Node& scene) {
  scene.AddChild("DataManager").Add<DataManager>();
  ListFighters(scene.AddChild("Controller").Add<Controller>());
  scene.AddChild("AdsManager").Add<AdsManager>();
  scene.AddChild("AnalyticManager").Add<AnalyticManager>();

  auto& audio = scene.AddChild("AudioManager").Add<AudioManager>();
  audio.sound = audio.node.Add<AudioSource>();
  audio.music = audio.node.Add<AudioSource>();
  // Sound and music have separate sources on one node, so looping the music does not loop the
  // effects.
  audio.music->loop = true;
}

// Light and sparkles are sized from the logo. A width of 940 gives rays 1410 wide and sparkles
// over 1222 by 658; 760 gives 1140, and 988 by 532.
Node& AddTitleCard(Node& scene, float logoWidth) {
  Node& panel = AddLayer(scene, Layers::kScreens);
  Backdrop(panel, "backdrops/loading");
  Node& crest = Group(panel, {.y = 170});
  Rays(crest, kWhite.WithAlpha(0.2f), {.w = logoWidth * 1.5f});
  Bob(Picture(crest, "ui/logo", {.w = logoWidth}).node, 8, 4);
  crest.Add<Particles>(ParticleSettings{.sprite = Sprite::Load("ui/sparkle"),
                                        .rate = 5,
                                        .lifetime = {1, 2},
                                        .area = {logoWidth * 1.3f, logoWidth * 0.7f},
                                        .gravity = {0, 16},
                                        .size = {26, 60},
                                        .fadeIn = 0.3f,
                                        .unscaled = true});
  return panel;
}

// They come with the start button, so that the first picture does not wait for them.
void AddDuellists(Node& panel, Node& start) {
  Node& hero = Group(panel, {-590, 90, 0, 0, kBottom});
  Node& rival = Group(panel, {590, 90, 0, 0, kBottom});
  // Mirrors the rival to face the hero. The flip is on the group, so the figure's own node can be
  // animated by Arrive without undoing it.
  rival.scale.x = -1;
  Skeleton &left = HeroFigure(hero, {.h = 440}), &right = HeroFigure(rival, {.h = 440});
  // The skeletons belong to the scene and the captures refer to them, not to this function's
  // locals, so the callback may run long after the function has returned.
  OnShown(start, [&left, &right] {
    ShowHero(left, kTitleHero);
    // An enemy's skeleton is set directly, so the idle animation has to be started here as well.
    right.SetData(&Looks::Get(Roster::enemies[kTitleRival]).skeleton);
    right.Play("idle", true);
    Arrive(left.node, 0);
    // A little after the hero, so that the two do not land at the same moment.
    Arrive(right.node, 0.15f);
  });
}

void BuildFirst(Node& scene) {
  AddManagers(scene);
  Node& panel = AddTitleCard(scene, 940);
  auto& loading = panel.Add<FirstLoading>();

  Node& progress = Group(panel, {0, 190, 900, 56, kBottom});
  loading.objLoading = progress;
  loading.imgLoadingBar = Bar(progress, Tone::gold, {.w = 900, .h = 56});
  Text(progress, "Loading...", kValue, {.y = 68});

  Node& start = Group(panel, {.y = 210, .anchor = kBottom});
  // Space presses the button too.
  TextButton(start, "START", Tone::gold, HANDLER(loading, BtnStartClick), {.w = 520, .h = 170},
             "icons/swords")
      .button.key = ' ';
  Pulse(start, 0.04f, 1.4f);
  AddDuellists(panel, start);
  // Hidden after its parts and the fighters' callback are in place. Activating it later shows the
  // button and brings in both fighters.
  start.SetActive(false);
  loading.btnStart = start;
  AddOverlays(scene);
}

// Adds no managers, because those made by the first scene are still alive.
void BuildGameLoading(Node& scene) {
  Node& panel = AddTitleCard(scene, 760);
  auto& loading = panel.Add<GameLoading>();
  Node& progress = Group(panel, {0, 120, 900, 56, kBottom});
  loading.imgLoadingBar = Bar(progress, Tone::gold, {.w = 900, .h = 56});
  Text(progress, "Loading...", kValue, {.y = 68});

  // The tip is a note on parchment, as the tutorial's hints are, with its mark on a medal at the left.
  Node& note = Picture(panel, "ui/bubble", {40, 330, 1240, 150, kBottom}).node;
  // Shifted right to clear the medal: on a note 1240 wide the text runs from 160 to 1180, while
  // the medal reaches 65 in from the left edge.
  loading.txtTip = Text(note, "", kBody.Sized(44), {.x = 50, .w = 1020, .h = 96});
  Node& medal = Group(note, {.x = -10, .w = 150, .h = 150, .anchor = kLeft});
  Picture(medal, "ui/round_blue", {.w = 150});
  Picture(medal, "icons/info", {.y = 4, .w = 92});
  AddOverlays(scene);
}

}  // namespace

void RegisterLoadingScenes() {
  Scenes::Register(StrScene::first, BuildFirst);
  Scenes::Register(StrScene::gameLoading, BuildGameLoading);
}

}  // namespace astrion

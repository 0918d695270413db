/*
 * Checks when the engine calls components and callbacks, and when it stops calling them. Most
 * tests set up nodes, run a number of frames at sixty to the second, and compare a log or a
 * counter with what should have happened by then. Destruction is put off to the end of a frame, so
 * several tests depend on what a node may still do between Destroy and that point. Scene changes,
 * pooling, world rotation and the overlay's hold on the game are tested in the same way.
 */
#include "engine/base/Fault.h"
#include "engine/base/PerRun.h"
#include "engine/base/Signal.h"
#include "engine/physics/Box.h"
#include "engine/platform/Application.h"
#include "engine/scene/Pool.h"
#include "engine/time/Jobs.h"
#include "engine/time/Tween.h"
#include "support/EngineTest.h"

namespace astrion {
namespace {

using Scene = EngineTest;

// Writes a word for each callback into a string that the test owns. It keeps a reference, and it
// still writes when disabled and destroyed, so the string must outlive the component. Awake adds
// the number of children, which shows how much of the node was built by then.
struct Diary : Component {
  explicit Diary(std::string& log) : log(log) {}
  void Awake() override { log += "awake(" + std::to_string(node.ChildCount()) + ") "; }
  void OnEnable() override { log += "enable "; }
  void Start() override { log += "start "; }
  void Update() override { log += "update "; }
  void Animate() override { log += "animate "; }
  void LateUpdate() override { log += "late "; }
  void OnTriggerEnter(Box& /*other*/) override { log += "contact "; }
  void OnDisable() override { log += "disable "; }
  void OnDestroy() override { log += "destroy "; }
  void OnFocus(bool focused) override { log += focused ? "focus " : "unfocus "; }

  std::string& log;
};

TEST_F(Scene, AFrameRunsItsPhasesInOrder) {
  std::string log;
  Node& node = Template::Register("Thing", [&](Node& root) {
                 root.Add<Diary>(log);
                 root.Add<Box>();
                 // Added after the Diary, yet counted by its Awake: waking waits until the whole
                 // template is built. The child's Box also gives the root's Box something to
                 // touch.
                 root.AddChild().Add<Box>();
               }).Instantiate(Scenes::Root());
  EXPECT_EQ(std::exchange(log, ""), "awake(1) enable ");

  // The three are queued in another order than the one they run in, and with no duration or delay
  // they all fall due in the next frame.
  TweenValue(node, 0, 1, 0, [&](float) { log += "tween "; });
  CallAfter(node, 0, [&] { log += "call "; });
  Post({node, [&] { log += "posted "; }});
  // The node is doomed before the frame begins but still goes through each phase of it; disable
  // and destroy come last.
  node.Destroy();
  Frames(1);
  EXPECT_EQ(log, "posted start update call tween animate late contact disable destroy ");
}

TEST_F(Scene, NothingRunsAfterItsOwnerIsGone) {
  Node& owner = NewNode();
  const Ref<Node> handle = owner.AddChild();
  int runs = 0;
  Signal<> signal;
  signal.Subscribe(owner, [&] { ++runs; });
  const Action action{owner, [&] { ++runs; }};
  CallAfter(owner, 0.1f, [&] { ++runs; });
  TweenScale(NewNode(), 2, 0.1f).OnComplete(action);
  // The owner lives on through the next frame, so without the delay this tween would step there
  // and raise the count.
  TweenValue(owner, 0, 1, 1, [&](float) { ++runs; }).Delay(0.1f);

  owner.Destroy();
  EXPECT_TRUE(handle);
  Frames(1);
  Post(action);
  signal.Emit();
  Frames(30);
  EXPECT_FALSE(handle);
  EXPECT_EQ(runs, 0);
}

TEST_F(Scene, ABroadcastSurvivesComingsAndGoings) {
  Node &a = NewNode(), &b = NewNode(), &c = NewNode();
  Signal<> signal;
  std::string heard;
  signal.Subscribe(a, [&] {
    // The handler drops itself and b and adds twenty others in the middle of a broadcast, then
    // still uses its captures, so it must stay intact until it returns. The newcomers wait for the
    // second Emit; had they heard the first as well, the result would be "acc".
    signal.Unsubscribe(a);
    signal.Unsubscribe(b);
    for (int i = 0; i < 20; ++i) signal.Subscribe(c, [&, i] { heard += i == 0 ? "c" : ""; });
    heard += "a";
  });
  signal.Subscribe(b, [&] { heard += "b"; });
  signal.Emit();
  signal.Emit();
  EXPECT_EQ(heard, "ac");
}

TEST_F(Scene, AGatedSceneWaitsAndKeptNodesOutliveTheOldOne) {
  Scenes::Register("Next", [](Node&) {});
  const Ref<Node> kept = NewNode(), left = NewNode();
  Scenes::KeepAcrossLoads(*kept);

  SceneLoad load = Scenes::LoadGated("Next");
  // However many frames pass, the old scene stays until activation is allowed.
  Frames(5);
  EXPECT_TRUE(left);
  load.AllowActivation();
  Frames(1);
  EXPECT_EQ(Scenes::CurrentName(), "Next");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(left);
  EXPECT_THROW(Scenes::LoadGated("Nowhere"), Fault);
}

TEST_F(Scene, ReturningToThePoolCancelsPendingWorkAndCountsOnce) {
  const Template spark = Template::Register("Spark", [](Node&) {});
  Node& first = Pool::Spawn("hit", spark);
  bool called = false;
  CallAfter(first, 0.1f, [&] { called = true; });
  TweenScale(first, 5, 0.2f);
  Frames(2);
  Pool::Despawn(first);
  // If the second return counted too, the pool would hold the node twice and the two spawns below
  // would both give out first.
  Pool::Despawn(first);

  EXPECT_EQ(&Pool::Spawn("hit", spark), &first);
  EXPECT_NE(&Pool::Spawn("hit", spark), &first);
  Frames(30);
  EXPECT_FALSE(called);
  // The tween had two frames to enlarge the node, so the pool has to restore the scale as well as
  // stop the tween.
  EXPECT_EQ(first.scale.x, 1);
}

TEST_F(Scene, AWorldRotationUnderAMirrorIsTheAngleSeen) {
  // With x mirrored, a world angle of 30 needs a local turn of -30. With both axes mirrored the
  // angles lie beyond 90 degrees, where the head still points up: its height is -cos 150, about
  // 0.87, and -cos -120, which is 0.5.
  for (const auto& [mirror, angle] : {std::pair{Vec2{-1, 1}, 30.f}, {{-1, -1}, 150.f}, {{-1, -1}, -120.f}}) {
    Node& body = NewNode().AddChild();
    body.Parent()->scale = mirror;
    body.SetWorldRotation(angle);
    // A figure drawn facing left ends up facing along the angle, with its head above its feet.
    EXPECT_LT(Distance(body.WorldTransform().Along({-1, 0}), Direction(angle)), 1e-4f);
    EXPECT_GT(body.WorldTransform().Along({0, 1}).y, 0);
    EXPECT_FLOAT_EQ(body.WorldRotation(), angle);
  }
}

TEST_F(Scene, AnOverlayHoldsTheGameAndTakesItsFocus) {
  std::string game, overlay;
  Node &below = NewNode(), &above = NewNode();
  below.Add<Diary>(game);
  above.Add<Diary>(overlay);
  Frames(1);
  game = overlay = "";

  Application::HoldFor(above);
  Frames(2);
  EXPECT_EQ(game, "unfocus ");
  // The overlay still updates while the game is held, but it gets neither Animate nor LateUpdate.
  EXPECT_EQ(overlay, "unfocus update update ");
  Application::Resume();
  Frames(1);
  EXPECT_EQ(game, "unfocus focus update animate late ");

  // The diaries write into local strings while they are destroyed, so both nodes must go before
  // this function returns; the fixture's engine lives longer.
  below.Destroy();
  above.Destroy();
  Frames(1);
}

TEST(Runs, EachStartsAfresh) {
  struct Counter {
    int value = 0;
  };
  for (int run = 0; run < 2; ++run) {
    const Engine engine;
    // The increment leaves a 1 behind, which the second engine in the same process must not find.
    EXPECT_EQ(PerRun<Counter>().value++, 0);
    EXPECT_NO_THROW(Template::Register("Once", [](Node&) {}));
  }
}

}  // namespace
}  // namespace astrion

/*
 * Drives the user interface the way a player would, with pointer and key events followed by
 * frames, and checks what came of it. The fixture builds a canvas that carries a Till, and its
 * buttons call Buy with an item number, so the string in the till tells which clicks arrived and
 * in what order. On turns a place on a widget into the screen point that pointer events take. The
 * later tests leave the till alone and check canvas units, label sizes and the faults of
 * unreadable sprites.
 */
#include "engine/base/Fault.h"
#include "engine/platform/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListLayout.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace astrion {
namespace {

struct Till : Component {
  // Numbers are joined without a gap: "11" is item 1 bought twice, and an empty string means that
  // no click got through.
  void Buy(int item) { bought += std::to_string(item); }
  std::string bought;
};

struct Interface : EngineTest {
  Button& NewButton(Node& parent, int item, Vec2 position, Vec2 size = {200, 100}) {
    auto& button = parent.AddChild().Add<Button>();
    button.node.position = position;
    button.node.size = size;
    button.onClick = HANDLER_N(till, Buy, item);
    return button;
  }

  static Vec2 On(const Component& widget, Vec2 offset = {}) {
    // The offset counts from the widget's origin in its own units, so a test need not know how the
    // canvas is scaled to the window.
    return Stage::PlacementOf(widget.node).toScreen * offset;
  }

  void Tap(Vec2 point) {
    Input::PointerDown(0, point);
    Input::PointerUp(0, point);
    Frames(1);
  }

  // Has to stand before till, whose initialiser uses it: members are built in the order of
  // declaration.
  Node& canvas = NewNode().Add<Canvas>().node;
  Till& till = canvas.Add<Till>();
};

TEST_F(Interface, TwoFingersNeverBuyTwice) {
  const Button &left = NewButton(canvas, 1, {-300, 0}), &right = NewButton(canvas, 2, {300, 0});
  EXPECT_EQ(left.Name(), "Till.Buy#1");
  // Fingers 1 and 3 press the left button and finger 2 the right one, all down at once. The first
  // release buys, and the other two must add nothing.
  Input::PointerDown(1, On(left));
  Input::PointerDown(2, On(right));
  Input::PointerDown(3, On(left));
  Frames(1);
  Input::PointerUp(1, On(left));
  Input::PointerUp(2, On(right));
  Frames(1);
  Input::PointerUp(3, On(left));
  Frames(1);
  EXPECT_EQ(till.bought, "1");

  Scenes::Register("Next", [](Node&) {});
  Scenes::Load("Next");
  Input::PointerDown(1, On(right));
  Input::PointerUp(1, On(right));
  // Delivers the tap without running a frame, since a frame could carry out the load and take away
  // the till that is read next.
  Input::Dispatch();
  EXPECT_EQ(till.bought, "1");
}

TEST_F(Interface, NothingPressedBeforeOrDuringALossOfFocusClicksAfterIt) {
  const Button &left = NewButton(canvas, 1, {-300, 0}), &right = NewButton(canvas, 2, {300, 0});
  Input::PointerDown(1, On(left));
  Frames(1);
  engine.SetWindowFocus(false);
  Tap(On(right));
  engine.SetWindowFocus(true);
  // This finger went down before the focus was lost, so its release must not complete a click,
  // though it is still over the same button.
  Input::PointerUp(1, On(left));
  Frames(1);
  EXPECT_EQ(till.bought, "");
  Tap(On(right));
  EXPECT_EQ(till.bought, "2");
}

TEST_F(Interface, AVeilStopsFingersAndKeysUntilTheButtonIsLiftedAboveIt) {
  Button& button = NewButton(canvas, 1, {}, {20, 20});
  button.key = 'J';
  canvas.AddChild().Stretch().Add<Image>().blocksTouch = true;
  const auto tryBoth = [&] {
    Tap(On(button, {40, 40}));  // outside the picture, inside the least touch area
    // A key press has no place on the screen, yet the veil has to hold it back like the tap.
    Input::KeyDown('J');
    Input::KeyUp('J');
    Frames(1);
  };
  tryBoth();
  EXPECT_EQ(till.bought, "");
  button.node.Add<DrawOrder>(Canvas::kUsualOrder + 1);
  tryBoth();
  EXPECT_EQ(till.bought, "11");
}

TEST_F(Interface, ADragOnAButtonInAListScrollsGlidesAndBuysNothing) {
  auto& list = canvas.AddChild().Add<ScrollView>(Axis::vertical);
  list.node.size = {300, 300};
  list.content.Add<ListLayout>(Axis::vertical, 0.f);
  for (int item = 0; item < 30; ++item) NewButton(list.content, item, {});
  // The cells were all made at the same position; this frame lets the layout spread them out
  // before a finger lands.
  Frames(1);

  Input::PointerDown(0, On(list));
  for (int step = 1; step <= 6; ++step) {
    Input::PointerMove(0, On(list, {0, step * 20}));
    Frames(1);
  }
  Input::PointerUp(0, On(list, {0, 120}));
  Frames(120);
  EXPECT_EQ(till.bought, "");
  // The finger itself moved 120 units, so at least 130 more came from the glide after its release.
  EXPECT_GT(list.Offset(), 250);

  list.CentreOn(list.content.Child(20));
  Tap(On(list));
  Tap(On(list, {0, 200}));  // a cell lies there, but beyond the list's edge
  EXPECT_EQ(till.bought, "20");
}

TEST_F(Interface, TheCanvasHoldsTheReferenceLayoutInEveryWindow) {
  // 1024 by 768 is scaled by 1.875 to 1920 by 1440, so the spare room goes into height; 2400 by
  // 1080 keeps its size and has spare width.
  for (const auto& [window, units] :
       {std::pair{Vec2{1024, 768}, Vec2{1920, 1440}}, {{2400, 1080}, {2400, 1080}}}) {
    Stage::SetScreenSize(window);
    Frames(1);
    EXPECT_LT(Distance(canvas.size, units), 0.01f);
  }
}

TEST_F(Interface, ALabelWrapsThenShrinksThenOverflows) {
  auto& label = canvas.AddChild().Add<Label>("<color=red>several</color> words of text");
  label.node.size = {1000, 50};
  const Vec2 oneLine = label.TextSize();
  label.text = "several words of text";
  EXPECT_EQ(label.TextSize(), oneLine);

  label.wrap = true;
  label.node.size = {oneLine.x * 0.7f, 200};
  EXPECT_GT(label.TextSize().y, oneLine.y * 2);
  // Too low for the wrapped lines at full size, so the text shrinks until all of them together are
  // lower than the single line was.
  label.node.size.y = 40;
  EXPECT_LT(label.TextSize().y, oneLine.y);
  EXPECT_FALSE(label.Overflows());
  label.node.size.x = 60;
  EXPECT_TRUE(label.Overflows());
}

TEST_F(Interface, AMissingOrCutSpriteIsNamed) {
  const TempFolder home;
  // The file stops inside the path's data, with the quote and both elements still open.
  home.Write("assets/sprites/cut.svg", R"(<svg viewBox="0 0 8 8"><path d="M0)");
  Assets::SetHome(home.path);
  for (const char* name : {"cut", "absent"}) {
    try {
      Sprite::Load(name);
      ADD_FAILURE() << name;
    } catch (const Fault& fault) {
      EXPECT_NE(std::string(fault.what()).find(name), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace astrion

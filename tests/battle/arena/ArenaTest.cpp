/*
 * Checks that the arenas leave no holes in a view, carry a floor and stay within their budgets,
 * and that a layout places its pieces exactly or is refused with a clear message. ComposeArena
 * turns a layout, a view and a time into quads. The first half probes those quads for the real
 * arenas, point by point, against rasterised sprites. The second half feeds it tiny layouts
 * written in place by OneLayer, whose results can be worked out by hand.
 */
#include <map>
#include <string>

#include <fmt/format.h>

#include "battle/arena/ArenaView.h"
#include "engine/base/Fault.h"
#include "engine/gfx/Bitmap.h"
#include "support/EngineTest.h"

namespace astrion {
namespace {

using ArenaTest = EngineTest;

Rect ViewFrom(Vec2 camera, float size = 7, float aspect = 16.f / 9) {
  return Rect::Around(camera, Vec2{aspect, 1} * (2 * size));
}

float Area(const Rect& rect) { return rect.Size().x * rect.Size().y; }

// Views from all over the camera's reach, in the narrowest and widest windows and in close-up.
std::vector<Rect> ReachableViews() {
  std::vector<Rect> views;
  // Five places across, nine up, three sizes and two shapes make 270 views.
  for (float x = -34; x <= 34; x += 17) {
    for (float y = -14; y <= 24; y += 4.75f) {
      for (const float size : {5.f, 7.f, 9.5f}) {
        for (const float aspect : {4.f / 3, 21.f / 9}) views.push_back(ViewFrom({x, y}, size, aspect));
      }
    }
  }
  return views;
}

class EveryArena : public EngineTest, public testing::WithParamInterface<const char*> {
 protected:
  // Whether the quad paints over that point of the world, leaving nothing to show through.
  bool Hides(const ArenaQuad& quad, Vec2 point) {
    if (!quad.shown.Contains(point) || quad.tint.a < 1) return false;
    if (!quad.sprite) return true;
    // A sprite is rasterised on its first use in a test and then kept, since thousands of points
    // ask for the same few.
    Bitmap& bitmap = bitmaps[quad.sprite.Identity()];
    if (bitmap.pixels.empty()) bitmap = quad.sprite.Rasterise(120, Form::normal);
    const Rect part = quad.Part();
    // Part() of a mirrored piece runs from right to left, so its width is negative and the same
    // sum finds the right spot.
    const Vec2 share = part.min + part.Size() * (point - quad.shown.min) / quad.shown.Size();
    // The share counts upwards but bitmap rows count down from the top, so y is turned over.
    const Vec2 pixel = Vec2{share.x, 1 - share.y} * Vec2(bitmap.width - 1, bitmap.height - 1);
    return bitmap.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) >> 24 > 240;
  }

  const ArenaLayout layout = ArenaLayout::Load(GetParam());
  std::map<const void*, Bitmap> bitmaps;
};

TEST_P(EveryArena, FillsEveryReachableView) {
  for (const Rect& view : ReachableViews()) {
    const std::vector<ArenaQuad> quads = ComposeArena(layout, view, 1234.5);
    for (const float across : {0.001f, 0.37f, 0.999f}) {
      // Goes up in 41 steps at both edges and at one column between, as a gap under a layer may be
      // thin.
      for (float up = 0.001f; up < 1; up += 0.0249f) {
        const Vec2 point = view.min + view.Size() * Vec2{across, up};
        ASSERT_TRUE(std::ranges::any_of(quads, [&](const ArenaQuad& quad) { return Hides(quad, point); }))
            << fmt::format("a hole at {}, {} from {}, {}", point.x, point.y, view.Centre().x,
                           view.Centre().y);
      }
    }
  }
}

TEST_P(EveryArena, HasFloorUnderAFallenFighterFromWallToWall) {
  for (float x = -29.5f; x <= 29.5f; x += 0.5f) {
    const auto holdsHim = [&](const ArenaQuad& quad) {
      // Only the floor sprite counts here; a backdrop behind the fighter would hide the point just
      // as well.
      return quad.sprite.Path().ends_with("/floor") && Hides(quad, {x, -9.2f});
    };
    EXPECT_TRUE(std::ranges::any_of(ComposeArena(layout, ViewFrom({x + 5, -6}), 0), holdsHim)) << x;
  }
}

TEST_P(EveryArena, KeepsWithinItsBudgetsOfMemoryAndOverdraw) {
  float texels = 0;
  for (const Sprite sprite : layout.Sprites())
    texels += Area(sprite.ViewBox()) * (720.f / 1080) * (720.f / 1080);
  EXPECT_LT(texels, 3e6f);

  const std::vector<Rect> views = ReachableViews();
  float screens = 0;
  for (const Rect& view : views) {
    // A quad that fills the view adds 1, so the limit is 2.3 layers on average over the views, not
    // in each one.
    for (const ArenaQuad& quad : ComposeArena(layout, view, 0)) screens += Area(quad.shown) / Area(view);
  }
  EXPECT_LT(screens / static_cast<float>(views.size()), 2.3f);
}

INSTANTIATE_TEST_SUITE_P(Arena, EveryArena,
                         testing::Values("chapter_1", "chapter_2", "chapter_3", "chapter_4", "chapter_5",
                                         "chapter_6", "tower", "endless"));

constexpr const char* kMote = R"("sprite": "arenas/tower/mote", "size": [2, 2])";

// An arena of one layer, holding one piece at the origin.
ArenaLayout OneLayer(std::string_view layerFields, std::string_view pieceFields = kMote) {
  return ArenaLayout::Parse(
      fmt::format(R"({{"sky": "arenas/tower/sky", "layers": [{{{}, "pieces": [{{"at": [0, 0], {}}}]}}]}})",
                  layerFields, pieceFields),
      "odd.json");
}

TEST_F(ArenaTest, APieceFollowsTheCameraAsFarAsItIsDistant) {
  // A piece at the origin moves by the camera's position times one less its parallax: 0.25 with
  // the camera at 8, 4 gives 6, 3. At parallax 0 it also shrinks with the view, so half the usual
  // size makes it 1 wide. In the last row ten seconds of drift give 30, and the copy 40 further
  // on, at 70, is the one in view.
  const struct {
    const char* layer;
    Rect view;
    Vec2 centre;
    float width;
  } cases[] = {
      {R"("parallax": 1)", ViewFrom({4, -2}, 5), {0, 0}, 2},
      {R"("parallax": 0.25)", ViewFrom({8, 4}), {6, 3}, 2},
      {R"("parallax": 0)", ViewFrom({8, 4}, 3.5f), {8, 4}, 1},
      {R"("parallax": 1, "repeat": [40, 0], "drift": [3, 0])", ViewFrom({80, 0}), {70, 0}, 2},
  };
  for (const auto& [layer, view, centre, width] : cases) {
    SCOPED_TRACE(layer);
    const std::vector<ArenaQuad> quads = ComposeArena(OneLayer(layer), view, 10);
    // The sky comes first, then the single piece.
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_LT(Distance(quads[1].whole.Centre(), centre), 1e-4f);
    EXPECT_FLOAT_EQ(quads[1].whole.Size().x, width);
  }
}

TEST_F(ArenaTest, AMirroredPieceAtTheEdgeShowsItsOtherSide) {
  const ArenaLayout layout =
      OneLayer(R"("parallax": 1)", R"("sprite": "arenas/tower/mote", "size": [2, 2], "mirrored": true)");
  // The piece spans -1 to 1, so the view keeps its right quarter, 0.75 to 1 of its width.
  // Mirrored, that becomes 0.25 down to 0.
  EXPECT_EQ(ComposeArena(layout, {{0.5f, 0}, {20, 14}}, 0).back().Part(), (Rect{{0.25f, 0.5f}, {0, 1}}));
}

TEST_F(ArenaTest, AMalformedFileIsReportedByName) {
  const struct {
    const char *layer, *reason;
    // Rows that leave this out get a good piece, so that their layer alone is at fault.
    const char* piece = kMote;
  } cases[] = {
      {R"("parallax": )", "parse error"},
      {R"("name": "hills")", "parallax"},
      {R"("parallax": 2)", "from 0 to 1"},
      {R"("parallax": 1, "repeat": [0.001, 0])", "at least 1"},
      {R"("parallax": 1, "drift": [1, 0])", "along its drift"},
      {R"("parallax": 1, "ground": {"y": 0, "colour": "#12"})", "colour"},
      {R"("parallax": 1)", "lost.svg", R"("sprite": "lost", "size": [2, 2])"},
  };
  for (const auto& [layer, reason, piece] : cases) {
    try {
      OneLayer(layer, piece);
      ADD_FAILURE() << "accepted despite: " << reason;
    } catch (const Fault& fault) {
      const std::string message = fault.what();
      EXPECT_TRUE(message.starts_with("odd.json") && message.find(reason) != std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace astrion

/*
 * Follows a picture from its making to the screen: GridPacker hands out room, Rasteriser makes
 * bitmaps on other threads, Atlas keeps them, Pictures chooses which size to show and Window draws
 * them. The Rasteriser tests hold work behind gates, so that what they check does not depend on
 * which thread is faster. The Drawing tests compare saved shots, draw calls and triangle counts,
 * and use a renderer of their own where they need an atlas or Pictures directly.
 */
#include <future>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/Fault.h"
#include "engine/base/Random.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/GridPacker.h"
#include "engine/gfx/Pictures.h"
#include "engine/gfx/Rasteriser.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace astrion {
namespace {

using Need = Rasteriser::Need;

// Work that ends only once its gate opens.
Rasteriser::Work HeldBy(const std::shared_future<void>& gate, int width) {
  // A shared future can be copied into many pieces of work, and one release opens them all. The
  // width serves as a label by which a test knows the finished bitmap.
  return [gate, width] {
    gate.wait();
    return Bitmap(width, 1);
  };
}

TEST(GridPacker, PlotsNeverOverlapAndAllTheRoomComesBack) {
  constexpr int kSide = 512;
  GridPacker packer(kSide);
  std::vector<std::pair<GridPacker::Plot, Rect>> taken;
  // A fixed seed, so a failure comes back the same on the next run.
  Rng dice(1);
  for (int i = 0; i < 3000; ++i) {
    const int width = dice.Range(1, 150), height = dice.Range(1, 150);
    const auto plot = packer.Take(width, height);
    if (!plot) {
      // There is something to give back, since an empty page of 512 has room for the largest plot
      // asked for.
      const auto victim = taken.begin() + dice.Range(0, static_cast<int>(taken.size()));
      packer.GiveBack(victim->first);
      taken.erase(victim);
      continue;
    }
    const Rect area{{plot->x, plot->y}, {plot->x + width, plot->y + height}};
    ASSERT_LE(std::max(area.max.x, area.max.y), kSide);
    for (const auto& other : taken) ASSERT_FALSE(area.Overlaps(other.second));
    taken.emplace_back(*plot, area);
  }
  for (const auto& each : taken) packer.GiveBack(each.first);
  // Fits only if the freed plots have merged back into one piece; scraps that add up to the same
  // area would not do.
  EXPECT_TRUE(packer.Take(kSide, kSide));
}

TEST(Rasteriser, WhatIsNeededNowOvertakesWorkForLaterAndComesInTheOrderOfAsking) {
  std::promise<void> release;
  Rasteriser rasteriser;
  const auto gate = release.get_future().share();
  // Twenty held pieces must not keep the urgent ones from running, or the Wait below would not
  // return while the gate is shut.
  for (int i = 100; i < 120; ++i) rasteriser.Ask({.size = i}, Need::later, HeldBy(gate, 1));
  rasteriser.TakeFinished(0);

  // The same three sizes are asked for three times. The second round raises their need and the
  // third adds nothing, so three bitmaps come out, not nine, in the order 3, 1, 2.
  for (const Need need : {Need::later, Need::now, Need::now}) {
    for (const int width : {3, 1, 2})
      rasteriser.Ask({.size = width}, need, [width] { return Bitmap(width, 1); });
  }
  rasteriser.Wait({});
  std::vector<int> widths;
  for (const auto& finished : rasteriser.TakeFinished(0)) widths.push_back(finished.bitmap.width);
  // Opened only after the results are taken, so no held piece is among them, and before the
  // rasteriser is destroyed with work still waiting.
  release.set_value();
  EXPECT_EQ(widths, (std::vector{3, 1, 2}));
}

TEST(Rasteriser, WhatIsNeededSoonIsNotWaitedForAndComesBeforeWhatIsNeededLater) {
  std::promise<void> release;
  Rasteriser rasteriser;
  rasteriser.Ask({.size = 1}, Need::soon, HeldBy(release.get_future().share(), 1));
  EXPECT_FALSE(rasteriser.Wait({})) << "nothing is needed now";
  release.set_value();

  rasteriser.Ask({.size = 2}, Need::later, [] { return Bitmap(2, 1); });
  rasteriser.Ask({.size = 3}, Need::soon, [] { return Bitmap(3, 1); });
  // Size 2 was asked for as later work above. It must arrive once, with the raised need.
  rasteriser.Ask({.size = 2}, Need::soon, [] { return Bitmap(2, 1); });
  std::vector<int> widths;
  // Wait does not cover work needed soon, so the test polls. The limit of 1000 tries turns a stuck
  // rasteriser into a failure instead of a hang.
  for (int tries = 0; widths.size() < 3 && tries < 1000; ++tries) {
    for (const auto& finished : rasteriser.TakeFinished(1)) {
      EXPECT_EQ(finished.need, Need::soon) << "asked for again, it is hurried";
      widths.push_back(finished.bitmap.width);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Several pieces may be in the making at once, so the order of arrival is not checked.
  std::ranges::sort(widths);
  EXPECT_EQ(widths, (std::vector{1, 2, 3}));
}

TEST(Rasteriser, WaitingForSomeHandsOverEachPieceAsItIsMade) {
  std::promise<void> release;
  Rasteriser rasteriser;
  rasteriser.Ask({.size = 1}, Need::now, HeldBy(release.get_future().share(), 1));
  rasteriser.Ask({.size = 2}, Need::now, [] { return Bitmap(2, 1); });
  const auto takeWidths = [&rasteriser] {
    std::vector<int> widths;
    for (const auto& finished : rasteriser.TakeFinished(0)) widths.push_back(finished.bitmap.width);
    return widths;
  };

  // With true, Wait returns as soon as a piece is ready. Its answer says whether work needed now
  // is still unmade: yes here, as size 1 is held, and no after the release, although that piece
  // has yet to be taken.
  EXPECT_TRUE(rasteriser.Wait({}, true));
  EXPECT_EQ(takeWidths(), (std::vector{2}));
  release.set_value();
  EXPECT_FALSE(rasteriser.Wait({}, true));
  EXPECT_EQ(takeWidths(), (std::vector{1}));
  EXPECT_FALSE(rasteriser.Wait({}, true));
}

TEST(Rasteriser, AFaultInTheWorkReachesTheMainThread) {
  Rasteriser rasteriser;
  // The return type is spelled out because a body that only throws would be deduced as void. The
  // fault is kept by the rasteriser and thrown again by TakeFinished, not by Wait.
  rasteriser.Ask({}, Need::now, []() -> Bitmap { throw Fault("broken"); });
  rasteriser.Wait({});
  EXPECT_THROW(rasteriser.TakeFinished(0), Fault);
}

class Drawing : public EngineTest {
 protected:
  Drawing() {
    // The rest of the name after the prefix is the fill colour. The shape reaches one unit past
    // the view box on each side, so the pixels at the edge are fully covered.
    Sprite::Provide("plain/", [](std::string_view colour) {
      return fmt::format(
          R"(<svg viewBox="0 0 8 8" width="8" height="8"><path d="M-1-1H9V9H-1z" fill="#{}"/></svg>)",
          colour);
    });
  }

  static Sprite Plain(int colour) { return Sprite::Load(fmt::format("plain/{:06x}", colour)); }
  // 48 by 40, with borders of 12 but 16 at the top.
  static Sprite Sliced() {
    Sprite::Provide("sliced/", [](std::string_view) {
      return std::string(R"(<svg viewBox="0 0 48 40" width="48" height="40" data-slice="12 16 12 12">)"
                         R"(<path d="M0 0H48V40H0z" fill="#808080"/></svg>)");
    });
    return Sprite::Load("sliced/panel");
  }

  // Pictures added later are drawn over earlier ones, which the test of the opaque cover relies
  // on.
  Image& Add(Sprite sprite, Vec2 size, Vec2 position = {}) {
    Node& node = canvas.AddChild();
    node.size = size;
    node.position = position;
    return node.Add<Image>(sprite);
  }

  // Returns the bytes of the PNG file, so two shots are equal only if the files match throughout.
  std::string Shot() {
    const std::string path = folder.path + "/shot.png";
    window.Draw();
    window.SavePng(path);
    return Assets::ReadFile(path).value();
  }

  TempFolder folder;
  Window window{{.size = {320, 180}, .offscreen = true}};
  Node& canvas = Scenes::Root().AddChild().Add<Canvas>(0).node;
};

TEST_F(Drawing, SmallPicturesStayRightAndInOneBatchWhileTheAtlasTurnsOver) {
  Add(Plain(0xff0000), {300, 300}, {-700, 0});
  Image& changing = Add(Plain(0x00ff00), {600, 600});
  changing.color.a = 0.9f;
  const std::string before = Shot();
  // Each of the 399 colours is a new picture, so old ones have to leave the atlas. The red picture
  // must stay in the same texture as the changing one, or a second draw call would appear.
  for (int colour = 1; colour < 400; ++colour) {
    changing.sprite = Plain(colour);
    window.Draw();
    ASSERT_EQ(window.DrawCalls(), 1);
  }
  // Shows first that the shots can tell colours apart; only then does the equality below mean that
  // green was drawn again exactly.
  EXPECT_NE(Shot(), before);
  changing.sprite = Plain(0x00ff00);
  EXPECT_EQ(Shot(), before);
}

// A renderer of its own, for an atlas outside the window's display.
class OwnRenderer {
 public:
  OwnRenderer()
      : window(SDL_CreateWindow("", 0, 0, 320, 180, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL),
               SDL_DestroyWindow),
        renderer(SDL_CreateRenderer(window.get(), -1, 0), SDL_DestroyRenderer) {}
  SDL_Renderer* get() const { return renderer.get(); }

 private:
  // Declared before the renderer, which is created from it and must be destroyed first.
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
};

// A page for 1280x720 holds 25 pictures of 400x400.
TEST_F(Drawing, APictureMadeAheadTakesRoomFromWhatIsNotInUseAndKeepsIt) {
  const OwnRenderer renderer;
  ASSERT_TRUE(renderer.get());
  Atlas atlas(renderer.get(), {1280, 720});
  const Bitmap square(400, 400);
  // Find with false looks a picture up without counting it as drawn. One with a texture to itself
  // covers the whole range from 0 to 1, so other coordinates mean that it shares the page.
  const auto onPage = [&](int key) {
    const Region* region = atlas.Find({.size = key}, false);
    return region && region->uv != Rect{{0, 0}, {1, 1}};
  };
  const auto insert = [&](int first, int count) {
    for (int key = first; key < first + count; ++key) atlas.Insert({.size = key}, square);
  };

  // Five more than the page holds, so it is full before the offer.
  insert(100, 30);
  for (int i = 0; i < 3; ++i) atlas.NextFrame();
  atlas.Offer({.size = 1}, square);
  EXPECT_TRUE(onPage(1)) << "what was not drawn in the last two frames makes room";

  for (int frame = 0; frame < 700; ++frame) {
    atlas.NextFrame();
    // Finding them marks these 30 as drawn in this frame, so the offer of picture 2 finds no room
    // and is not kept.
    for (int key = 100; key < 130; ++key) atlas.Find({.size = key});
    insert(1000 + frame, 1);
    atlas.Offer({.size = 2}, square);
    ASSERT_FALSE(atlas.Find({.size = 2}, false)) << "what is drawn now is never pushed out";
  }
  EXPECT_TRUE(onPage(1)) << "pictures in use never crowd it out";

  // Picture 1 now counts as drawn. Three frames later that use is too old to protect it from the
  // 30 that follow.
  atlas.Find({.size = 1});
  for (int i = 0; i < 3; ++i) atlas.NextFrame();
  insert(5000, 30);
  EXPECT_FALSE(onPage(1)) << "once drawn it is like any other";
}

// A sprite shown at a new size is served by a picture of nearly that size, or stood in for by one further
// off.
TEST_F(Drawing, APictureNearTheWidthWantedServesAndOneFurtherOffStandsInUntilTheRightOneIsMade) {
  const OwnRenderer renderer;
  ASSERT_TRUE(renderer.get());
  const Sprite sprite = Plain(0x336699);
  // The width in pixels of the picture handed out, or 0 if there is none. Asking also orders the
  // picture if a better one is needed.
  const auto widthIn = [&sprite](Pictures& pictures, float wanted) {
    return pictures.Of(sprite, wanted, Form::normal, Need::now).pixels.x;
  };
  // Gives the rasteriser about 200 milliseconds, taking in what is ready at each frame.
  const auto settle = [](Pictures& pictures) {
    pictures.TakeInBy({}, false);
    for (int frame = 0; frame < 100; ++frame) {
      pictures.NextFrame();
      pictures.TakeIn();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  };

  Pictures live(renderer.get(), true);
  live.Fit({1280, 720});
  EXPECT_EQ(widthIn(live, 100), 0) << "nothing to show yet";
  settle(live);
  const float made = widthIn(live, 100);
  ASSERT_GE(made, 100);
  ASSERT_LT(made, 105);

  // The cases run in order on the same Pictures, so each finds what earlier ones had made. When
  // 125 is wanted, widths near 100 and 55 exist and the nearer stands in; for 400 even the widest,
  // at most 150, is too small.
  const struct {
    float wanted;
    float shownAtOnce;      // 0 when nothing shows
    float lowest, highest;  // of the width shown once the rasteriser has caught up
  } kCases[] = {
      {85, made, made, made},  // a little smaller: served, and nothing new is made
      {55, made, 55, 58},      // half as wide: stands in for one of its own width
      {125, made, 140, 150},   // growing: stands in for one with room to grow
      {400, 0, 400, 418},      // too far off to stand in
  };
  for (const auto& [wanted, shownAtOnce, lowest, highest] : kCases) {
    EXPECT_EQ(widthIn(live, wanted), shownAtOnce) << wanted;
    settle(live);
    const float shown = widthIn(live, wanted);
    EXPECT_GE(shown, lowest) << wanted;
    EXPECT_LE(shown, highest) << wanted;
  }

  // Ordered before there is a renderer, as while the window opens, a picture is there once there is one.
  Pictures early(nullptr, true);
  early.Fit({1280, 720});
  // No picture can be given yet, but the order stands and is filled after Attach.
  EXPECT_EQ(early.Of(sprite, 100, Form::normal, Need::soon).pixels.x, 0);
  EXPECT_EQ(early.White().texture, nullptr);
  early.Attach(renderer.get());
  EXPECT_TRUE(early.Fit({1280, 720})) << "the atlas is made with the renderer";
  settle(early);
  EXPECT_EQ(widthIn(early, 100), made);

  // Drawn without a live display, what shows must not depend on how fast the rasteriser is.
  Pictures steady(renderer.get(), false);
  steady.Fit({1280, 720});
  widthIn(steady, 100);
  settle(steady);
  EXPECT_EQ(widthIn(steady, 85), made);
  // The picture of about 100 could stand in, as it did above, but here nothing shows until the
  // right one is made.
  EXPECT_EQ(widthIn(steady, 55), 0);
}

TEST_F(Drawing, OnlyAnOpaqueCoverOfTheWholeScreenSparesWhatLiesBehindIt) {
  Add(Plain(0xff0000), {300, 300});
  Image& cover = Add(Plain(0x0000ff), {});
  // The canvas is 1920 by 1080 units, six to a window pixel. One call means the red picture behind
  // was left out. An alpha of 0.9, a width 20 units short or a turn of 10 degrees each lets it
  // show, and brings the second call.
  const struct {
    Vec2 size;
    float rotation, alpha;
    int drawCalls;
  } kCases[] = {
      {{1920, 1080}, 0, 1, 1}, {{1920, 1080}, 0, 0.9f, 2}, {{1900, 1080}, 0, 1, 2}, {{1920, 1080}, 10, 1, 2}};
  for (const auto& [size, rotation, alpha, drawCalls] : kCases) {
    cover.node.size = size;
    cover.node.rotation = rotation;
    cover.color.a = alpha;
    window.Draw();
    EXPECT_EQ(window.DrawCalls(), drawCalls) << size.x << ' ' << rotation << ' ' << alpha;
  }
}

TEST_F(Drawing, ASlicedPictureIsOnePatchAlongEachAxisThatKeepsItsOwnScale) {
  Image& panel = Add(Sliced(), {});
  panel.fit = Image::Fit::stretch;
  // Two triangles make one patch. Stretching one axis cuts it into three patches, so 120x40 gives
  // 6 triangles, and stretching both gives nine patches and 18. At 96x80 the borders are doubled
  // along with the picture, so one patch is enough.
  const struct {
    Vec2 size;
    int triangles;
  } kCases[] = {{{48, 40}, 2}, {{120, 40}, 6}, {{48, 90}, 6}, {{120, 90}, 18}, {{96, 80}, 2}};
  for (const auto& [size, triangles] : kCases) {
    panel.node.size = size;
    panel.borderScale = size == Vec2{96, 80} ? 2 : 1;
    window.Draw();
    EXPECT_EQ(window.Triangles(), triangles) << size.x << 'x' << size.y;
  }
}

TEST_F(Drawing, ADiscHasAsManySidesAsItsSizeNeeds) {
  Image& disc = Add(Plain(0x00ff00), {});
  disc.fit = Image::Fit::disc;
  std::vector<int> triangles;
  // The ends pin the fewest and the most sides; the two sizes between must fall strictly in order,
  // without fixed counts.
  for (const float side : {8.f, 40.f, 150.f, 1000.f}) {
    disc.node.size = {side, side};
    window.Draw();
    triangles.push_back(window.Triangles());
  }
  EXPECT_EQ(triangles.front(), 6) << "the fewest sides";
  EXPECT_LT(triangles[1], triangles[2]);
  EXPECT_LT(triangles[2], triangles[3]);
  EXPECT_EQ(triangles.back(), 38) << "the most sides";
}

}  // namespace
}  // namespace astrion

#include "battle/arena/ArenaView.h"

#include <span>

namespace astrion {
namespace {

using Layer = ArenaLayout::Layer;
using Piece = ArenaLayout::Piece;

constexpr float kUsualViewSize = 7;
constexpr std::size_t kUsualQuads = 128;
constexpr float kSkyAspect = 2400.f / 1080;
constexpr float kBobSeconds = 7, kTwinkleSeconds = 3.5f, kFlashSeconds = 0.7f;

// The distance rises as the camera nears the floor, which would otherwise hide the horizon.
float HorizonLift(float cameraY) {
  const float depth = std::max(0.f, -cameraY);
  return 0.55f * depth * depth / (depth + 6);
}

// Maps a layer into the world. The farther it is, the less it answers to the camera's travel and zoom.
struct Projection {
  Projection(const Rect& view, float parallax) {
    const Vec2 camera = view.Centre();
    const float viewSize = view.Size().y / 2;
    const Vec2 lookedAt = camera * parallax - Vec2{0, HorizonLift(camera.y) * (1 - parallax)};
    scale = viewSize / Lerp(kUsualViewSize, viewSize, parallax);
    origin = camera - lookedAt * scale;
  }

  Vec2 operator()(Vec2 point) const { return origin + point * scale; }

  float scale;
  Vec2 origin;
};

// How far through a cycle a piece is, from 0 to 1. Its place sets it apart from its neighbours.
float Phase(const Piece& piece, double seconds, float period) {
  const double cycles = seconds / period + piece.at.x * 0.37 + piece.at.y * 0.61;
  return static_cast<float>(cycles - std::floor(cycles));
}

float Wave(const Piece& piece, double seconds, float period) {
  return std::sin(2 * kPi * Phase(piece, seconds, period));
}

float Opacity(const Piece& piece, double seconds) {
  if (piece.flashEvery > 0)
    return piece.opacity *
           Clamp01(1 - Phase(piece, seconds, piece.flashEvery) * piece.flashEvery / kFlashSeconds);
  return piece.opacity * (1 - piece.twinkle * (1 + Wave(piece, seconds, kTwinkleSeconds)) / 2);
}

// Wrapped to one repeat, so that it stays exact however long the fight lasts.
Vec2 Drifted(const Layer& layer, double seconds) {
  Vec2 offset;
  for (const int axis : {0, 1})
    if (layer.repeat[axis] > 0)
      offset[axis] = static_cast<float>(std::fmod(layer.drift[axis] * seconds, layer.repeat[axis]));
  return offset;
}

// The first and last copy of `rect` that reach into `window` along an axis.
std::pair<int, int> Copies(const Rect& rect, Vec2 step, const Rect& window, int axis) {
  if (step[axis] == 0) return {0, 0};
  return {static_cast<int>(std::ceil((window.min[axis] - rect.max[axis]) / step[axis])),
          static_cast<int>(std::floor((window.max[axis] - rect.min[axis]) / step[axis]))};
}

// The part of the view that the grounds of these layers leave open.
Rect Above(std::span<const Layer> nearer, const Rect& view) {
  Rect window = view;
  for (const Layer& layer : nearer)
    if (layer.ground)
      window.min.y = std::max(window.min.y, Projection(view, layer.parallax)({0, layer.ground->y}).y);
  return window;
}

void Add(ArenaQuad quad, const Rect& window, std::vector<ArenaQuad>& quads) {
  quad.shown = quad.whole.Intersect(window);
  if (!quad.shown.IsEmpty() && quad.tint.a > 0) quads.push_back(quad);
}

void AddLayer(const Layer& layer, const Projection& project, const Rect& window, double seconds,
              std::vector<ArenaQuad>& quads) {
  if (layer.ground) {
    const Rect below{window.min, {window.max.x, project({0, layer.ground->y}).y}};
    Add({{}, below, {}, layer.ground->colour}, window, quads);
  }

  const Vec2 drifted = Drifted(layer, seconds), step = layer.repeat * project.scale;
  for (const Piece& piece : layer.pieces) {
    const Vec2 bobbed{0, piece.bob * Wave(piece, seconds, kBobSeconds)};
    const Rect rect = Rect::Around(project(piece.at + drifted + bobbed), piece.size * project.scale);
    const Color tint = kWhite.WithAlpha(Opacity(piece, seconds));
    const auto [firstColumn, lastColumn] = Copies(rect, step, window, 0);
    const auto [firstRow, lastRow] = Copies(rect, step, window, 1);
    for (int row = firstRow; row <= lastRow; ++row) {
      for (int column = firstColumn; column <= lastColumn; ++column) {
        const Vec2 shift = step * Vec2(column, row);
        Add({piece.sprite, {rect.min + shift, rect.max + shift}, {}, tint, piece.mirrored}, window, quads);
      }
    }
  }
}

}  // namespace

Rect ArenaQuad::Part() const {
  const Vec2 low = (shown.min - whole.min) / whole.Size(), high = (shown.max - whole.min) / whole.Size();
  return mirrored ? Rect{{1 - low.x, low.y}, {1 - high.x, high.y}} : Rect{low, high};
}

std::vector<ArenaQuad> ComposeArena(const ArenaLayout& layout, const Rect& view, double seconds) {
  std::vector<ArenaQuad> quads;
  quads.reserve(kUsualQuads);
  const std::span<const Layer> layers = layout.layers;

  const Vec2 skySize{std::max(view.Size().x, view.Size().y * kSkyAspect), view.Size().y};
  Add({layout.sky, Rect::Around(Projection(view, 0)({0, 0}), skySize), {}, kWhite}, Above(layers, view),
      quads);

  for (std::size_t i = 0; i < layers.size(); ++i)
    AddLayer(layers[i], Projection(view, layers[i].parallax), Above(layers.subspan(i + 1), view), seconds,
             quads);
  return quads;
}

}  // namespace astrion

/*
 * Turns the camera's size into pixels per world unit, and from that gets the view rectangle and
 * the transform to the screen, where y is flipped to run downwards.
 */
#include "engine/gfx/Camera.h"

#include "engine/gfx/Stage.h"
#include "engine/scene/Node.h"

namespace astrion {
namespace {

constexpr float kSizeWithoutCamera = 5;

float PixelsPerUnit(float size) { return Stage::ScreenSize().y / (2 * size); }

}  // namespace

Vec2 Camera::HalfExtent() const { return Stage::ScreenSize() / (2 * PixelsPerUnit(orthographicSize)); }
Rect Camera::View() const { return Rect::Around(node.WorldPosition(), HalfExtent() * 2.f); }

Affine Camera::WorldToScreen() {
  const float scale = PixelsPerUnit(main ? main->orthographicSize : kSizeWithoutCamera);
  const Vec2 centre = main ? main->node.WorldPosition() : Vec2{};
  return Affine::From(Stage::ScreenSize() * 0.5f, 0, {scale, -scale}) * Affine::From(-centre);
}

// Goes by the size given at construction, so zooming does not change it.
float Camera::Density() { return PixelsPerUnit(main ? main->restSize : kSizeWithoutCamera); }

}  // namespace astrion

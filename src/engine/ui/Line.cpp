/*
 * Draws a line through its points as one strip of triangles with soft edges.
 */
#include "engine/ui/Line.h"

#include "engine/gfx/Painter.h"

namespace astrion {

// Four vertices lie across the line at each point; the outer two are clear, which smooths the edges.
void Line::Draw(Painter& painter) const {
  const int count = static_cast<int>(points.size());
  if (count < 2) return;
  // In units, 0.6 of a pixel to either side of the true edge, so the fade stays equally narrow at
  // any density.
  const float feather = 0.6f / painter.Where().density;
  const float inner = width / 2 - feather, outer = width / 2 + feather;
  const Color clear = color.WithAlpha(0);

  std::vector<Vertex> vertices;
  std::vector<int> indices;
  for (int i = 0; i < count; ++i) {
    const Vec2 at = points[i];
    // The mean direction of the two segments that meet here, so both share the same edge vertices.
    // The clamped indices keep the ends within the array.
    const Vec2 along = Normalized(Normalized(points[std::min(i + 1, count - 1)] - at) +
                                  Normalized(at - points[std::max(i - 1, 0)]));
    const Vec2 across{-along.y, along.x};
    vertices.insert(vertices.end(), {{at - across * outer, {}, clear},
                                     {at - across * inner, {}, color},
                                     {at + across * inner, {}, color},
                                     {at + across * outer, {}, clear}});
    // Three quads join this point to the one before: at point 1, `v` runs from 4 to 6, and the
    // first gives triangles 0, 1, 5 and 0, 5, 4.
    for (int v = 4 * i; i > 0 && v < 4 * i + 3; ++v)
      indices.insert(indices.end(), {v - 4, v - 3, v + 1, v - 4, v + 1, v});
  }
  painter.Triangles(painter.White(), vertices, indices);
}

}  // namespace astrion

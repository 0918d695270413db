/*
 * Finds which boxes overlap and tells their nodes when a contact begins. Boxes join a per-run list
 * when enabled and leave it when disabled. ReportContacts compares them in pairs and reports those
 * that were not touching at the call before, while FindSolid searches the same list for a disc.
 * Both do nothing while the time scale is 0.
 */
#include "engine/physics/Box.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace astrion {
namespace {

using Pair = std::pair<int, int>;

struct Contacts {
  std::vector<Box*> boxes;
  int lastSerial = 0;
  std::vector<Pair> touching, wasTouching;
  std::vector<Affine> shapes;
};

float Reach(const Affine& shape, Vec2 axis) {
  return std::abs(Dot(shape.x, axis)) + std::abs(Dot(shape.y, axis));
}

// Two convex shapes are apart exactly when the normal of some edge separates them.
bool Overlap(const Affine& a, const Affine& b) {
  // The axis needs no unit length, as it scales both sides alike. Boxes that just share an edge
  // are apart: upright squares of side 1, side by side with centres 1 apart, give 0.5 < 0.25 +
  // 0.25, which fails.
  return std::ranges::all_of(std::initializer_list<Vec2>{a.x, a.y, b.x, b.y}, [&](Vec2 edge) {
    const Vec2 axis{-edge.y, edge.x};
    return std::abs(Dot(b.origin - a.origin, axis)) < Reach(a, axis) + Reach(b, axis);
  });
}

bool CanMeet(const Box& a, const Box& b) {
  return (a.isTrigger || b.isTrigger) && (!a.body || a.body != b.body);
}

void Tell(const Box& box, Box& other) {
  const auto& components = box.node.Components();
  for (std::size_t i = 0; i < components.size() && box.node.IsActiveInScene(); ++i) {
    components[i]->OnTriggerEnter(other);
  }
}

}  // namespace

Affine Box::Shape() const { return node.WorldTransform() * Affine::From(offset, 0, size * 0.5f); }

void Box::OnEnable() {
  auto& contacts = PerRun<Contacts>();
  serial = ++contacts.lastSerial;
  contacts.boxes.push_back(this);
}

void Box::OnDisable() { std::erase(PerRun<Contacts>().boxes, this); }

Box* Box::FindSolid(Vec2 centre, float radius, const Node* ignoredBody) {
  if (Time::Scale() == 0) return nullptr;
  for (Box* box : PerRun<Contacts>().boxes) {
    if (box->isTrigger || (ignoredBody && box->body == ignoredBody)) continue;
    const Affine shape = box->Shape();
    // Clamping in the box's own space finds its nearest point: for an upright 2 by 2 box at the
    // origin and a centre of (3, 0), that is (1, 0).
    const Vec2 nearest = shape * Clamp(shape.Inverse() * centre, {-1, -1}, {1, 1});
    if (Distance(nearest, centre) <= radius + 1e-4f) return box;
  }
  return nullptr;
}

void Box::ReportContacts() {
  // Leaving before the swap keeps the known contacts, so they are not told again when time
  // resumes.
  if (Time::Scale() == 0) return;
  auto& [boxes, lastSerial, touching, wasTouching, shapes] = PerRun<Contacts>();
  touching.swap(wasTouching);
  touching.clear();
  shapes.clear();
  for (const Box* box : boxes) shapes.push_back(box->Shape());

  std::vector<std::pair<Box*, Box*>> entries;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      if (!CanMeet(*boxes[i], *boxes[j]) || !Overlap(shapes[i], shapes[j])) continue;
      // Boxes are listed by rising serial, so a pair is written the same way round on each call
      // and can be found again.
      const Pair& pair = touching.emplace_back(boxes[i]->serial, boxes[j]->serial);
      if (std::ranges::find(wasTouching, pair) == wasTouching.end()) entries.emplace_back(boxes[i], boxes[j]);
    }
  }

  // An earlier contact of this frame may have switched a box off, or even on again for another use.
  const int newest = lastSerial;
  // If newest is 7, a box switched off and on again gets 8 or more and waits for the next call.
  const auto stands = [newest](const Box* box) { return box->IsRunning() && box->serial <= newest; };
  for (const auto& [a, b] : entries) {
    if (!stands(a) || !stands(b)) continue;
    Tell(*a, *b);
    Tell(*b, *a);
  }
}

}  // namespace astrion

/*
 * Keeps spare instances under one node per pool name and lends them out. Spawn takes a free
 * instance of the same template or builds one, and Despawn switches it off for the next Spawn. The
 * stock node sits under the scene's root, and each instance carries a Pooled component that tells
 * whether it is out.
 */
#include "engine/scene/Pool.h"

#include "engine/base/Fault.h"
#include "engine/scene/Scenes.h"

namespace astrion {
namespace {

struct Pooled : Component {
  // Notes the root's rotation and scale as built. Spawn puts these back, but changes to nodes
  // further down stay.
  explicit Pooled(Template of) : of(of), rotation(node.rotation), scale(node.scale) {}

  Template of;
  float rotation;
  Vec2 scale;
  bool isOut = false;
};

struct Stock : Component {
  Pooled& Make(Template of) {
    auto instance = of.Build();
    // Switched off before it is adopted, so Awake runs but OnEnable waits for the first Spawn.
    instance->SetActive(false);
    Pooled& member = instance->Add<Pooled>(of);
    members.emplace_back(member);
    node.Adopt(std::move(instance));
    return member;
  }

  Pooled& Take(Template of) {
    for (Pooled* member : members) {
      if (member && !member->isOut && member->of == of) return *member;
    }
    return Make(of);
  }

  std::vector<Ref<Pooled>> members;
};

Stock& StockNamed(std::string_view pool) {
  const std::string name = "Pool " + std::string(pool);
  Node* home = Scenes::Root().FindChild(name);
  return home ? *home->Get<Stock>() : Scenes::Root().AddChild(name).Add<Stock>();
}

}  // namespace

Node& Pool::Spawn(std::string_view pool, Template of, Vec2 position) {
  Stock& stock = StockNamed(pool);
  Pooled& member = stock.Take(of);
  member.isOut = true;

  Node& instance = member.node;
  // The instance may have been moved elsewhere while in use.
  if (instance.Parent() != &stock.node) instance.SetParent(stock.node);
  instance.position = position;
  instance.rotation = member.rotation;
  instance.scale = member.scale;
  // Comes last, so that OnEnable already sees the new place.
  instance.SetActive(true);
  return instance;
}

void Pool::Despawn(Node& instance) {
  auto* member = instance.Get<Pooled>();
  if (!member) throw Fault("\"" + instance.name + "\" did not come from a pool");
  if (!std::exchange(member->isOut, false)) return;

  instance.SetActive(false);
  instance.Walk([](Node& each) {
    // Raised after the OnDisable hooks, so a count read in one of them is out of date too.
    ++each.life->tenure;
    for (const auto& component : each.Components()) ++component->life->tenure;
  });
}

const Node& Pool::Reserve(std::string_view pool, Template of, int count) {
  Stock& stock = StockNamed(pool);
  auto have =
      std::ranges::count_if(stock.members, [of](const Pooled* each) { return each && each->of == of; });
  for (; have < count; ++have) stock.Make(of);
  // The instance is not marked as out, so a later Spawn may hand it over. If all are out, this
  // builds one beyond `count`.
  return stock.Take(of).node;
}

}  // namespace astrion

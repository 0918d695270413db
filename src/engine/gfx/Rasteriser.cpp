#include "engine/gfx/Rasteriser.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace astrion {
namespace {

constexpr unsigned kFewestWorkers = 2, kMostWorkers = 6, kWorkersForLater = 2;
// Work for later rests while this many pixels wait to be taken.
constexpr std::size_t kBacklog = 1 << 19;

// Left to itself, glibc has every thread keep the largest bitmap it ever made.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace

Rasteriser::Rasteriser() {
  ReturnLargeBlocksToTheSystem();
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), kFewestWorkers, kMostWorkers);
  // At least one stays free for what is needed now.
  for (unsigned i = 0; i < count; ++i)
    workers.emplace_back(&Rasteriser::Serve, this, i < std::min(kWorkersForLater, count - 1));
}

Rasteriser::~Rasteriser() {
  const std::scoped_lock lock(mutex);
  closing = true;
  workToDo.notify_all();
}

void Rasteriser::Ask(const PictureKey& key, Need need, Work work) {
  const std::scoped_lock lock(mutex);
  Order*& order = index[key];
  if (order && need >= order->need) return;
  if (!order) order = &orders.emplace_back(Order{key, need, std::move(work)});
  order->need = need;
  if (need == Need::now) ++(order->state == Order::State::ready ? urgentReady : urgentLeft);
  // Work for later is begun by the next `TakeFinished`, once the frame has said what it needs.
  if (need != Need::later) workToDo.notify_one();
}

bool Rasteriser::Wait(std::optional<Clock::time_point> deadline, bool forSome) {
  std::unique_lock lock(mutex);
  const auto isDone = [this, forSome] { return urgentLeft == 0 || (forSome && urgentReady > 0); };
  if (deadline) {
    if (!urgentWorkDone.wait_until(lock, *deadline, isDone)) return false;
  } else {
    urgentWorkDone.wait(lock, isDone);
  }
  return urgentLeft > 0;
}

std::vector<Rasteriser::Finished> Rasteriser::TakeFinished(std::size_t pixelsForLater) {
  const std::scoped_lock lock(mutex);
  std::vector<Finished> finished;
  // Growing it while the workers are busy allocating would cost more than counting.
  finished.reserve(std::ranges::count(orders, Order::State::ready, &Order::state));
  std::size_t pixels = 0;
  // What has a stand-in goes before what is not shown yet, and both within the allowance.
  for (const Need upTo : {Need::soon, Need::later}) {
    for (auto order = orders.begin(); order != orders.end();) {
      const bool isDue = order->need == Need::now || (order->need <= upTo && pixels < pixelsForLater);
      if (order->state != Order::State::ready || !isDue) {
        ++order;
        continue;
      }
      if (order->failure) std::rethrow_exception(order->failure);
      if (order->need == Need::now) --urgentReady;
      pixels += order->bitmap.pixels.size();
      finished.push_back({order->key, order->need, std::move(order->bitmap)});
      index.erase(order->key);
      order = orders.erase(order);
    }
  }
  if (!orders.empty()) workToDo.notify_all();
  return finished;
}

void Rasteriser::Cancel() {
  const std::scoped_lock lock(mutex);
  orders.remove_if([this](const Order& order) {
    if (order.state != Order::State::waiting) return false;
    if (order.need == Need::now) --urgentLeft;
    index.erase(order.key);
    return true;
  });
}

Rasteriser::Order* Rasteriser::NextOrder(bool takesLater) {
  Order *soon = nullptr, *forLater = nullptr;
  std::size_t backlog = 0;
  for (Order& order : orders) {
    if (order.state == Order::State::ready) backlog += order.bitmap.pixels.size();
    if (order.state != Order::State::waiting) continue;
    if (order.need == Need::now) return &order;
    if (!soon && order.need == Need::soon) soon = &order;
    if (!forLater && order.need == Need::later) forLater = &order;
  }
  if (soon) return soon;
  return takesLater && backlog < kBacklog ? forLater : nullptr;
}

void Rasteriser::Serve(bool takesLater) {
  std::unique_lock lock(mutex);
  while (true) {
    Order* order = nullptr;
    workToDo.wait(lock, [&] { return closing || (order = NextOrder(takesLater)); });
    if (closing) return;

    order->state = Order::State::begun;
    lock.unlock();
    try {
      order->bitmap = order->work();
    } catch (...) {
      order->failure = std::current_exception();
    }
    lock.lock();
    order->state = Order::State::ready;
    if (order->need == Need::now) {
      --urgentLeft, ++urgentReady;
      urgentWorkDone.notify_one();
    }
  }
}

}  // namespace astrion

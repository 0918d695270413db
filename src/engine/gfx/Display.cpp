/*
 * Gives each frame up to two tries. Draw takes in the pictures that are ready and paints the items
 * into the list; if any picture is missing, it waits for more and paints again before submitting.
 * Rehearse runs the same painting without a list. While openingFrames is above zero, the wait has
 * no deadline.
 */
#include "engine/gfx/Display.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Painter.h"

namespace astrion {
namespace {

using namespace std::chrono_literals;

// Under a camera a late frame shows more than a late picture does; in a menu it is the other way round.
constexpr auto kPatienceInAction = 4ms, kPatienceAtRest = 20ms;

}  // namespace

Display::Display(SDL_Renderer* renderer, bool isLive)
    : renderer(renderer), isLive(isLive), pictures(renderer, isLive) {}

void Display::Attach(SDL_Renderer* newRenderer) {
  renderer = newRenderer;
  pictures.Attach(newRenderer);
}

void Display::Draw(std::span<const Stage::Item> items) {
  FitScreen();
  pictures.TakeIn();
  pictures.NextFrame();
  bool hasAll = Paint(items, &list);
  if (!hasAll) {
    if (!isPrimed) DrawList::Prime(renderer, pictures.White().texture);
    isPrimed = true;
    // The deadline is reckoned after priming, so the time that Prime takes does not shorten the
    // wait.
    pictures.TakeInBy(Deadline(), isLive);
    hasAll = Paint(items, &list);
  }
  isWhole = hasAll;
  // Counted down after the wait, so all three of a scene's opening draws go without a deadline.
  openingFrames = std::max(0, openingFrames - 1);
  list.Submit(renderer);
}

void Display::Rehearse(std::span<const Stage::Item> items, Pictures::Need need) {
  FitScreen();
  Paint(items, nullptr, need);
}

void Display::BeginScene() {
  pictures.Forget();
  openingFrames = kOpeningFrames;
}

void Display::FitScreen() {
  if (pictures.Fit(Stage::ScreenSize())) openingFrames = std::max(openingFrames, 1);
}

// Answers whether no picture was missing.
bool Display::Paint(std::span<const Stage::Item> items, DrawList* into, Pictures::Need rehearsal) {
  if (into) into->Clear();
  Painter painter(pictures, into, rehearsal);
  for (const auto& [component, placement] : items) {
    if (component->GetRole() != Component::Role::renderer) continue;
    // Only a real draw skips hidden items; a rehearsal asks for their pictures too.
    if (into && (placement.alpha <= 0 || placement.clip.IsEmpty())) continue;
    painter.MoveTo(placement);
    static_cast<const Renderer*>(component)->Draw(painter);
  }
  return painter.IsWhole();
}

std::optional<Rasteriser::Clock::time_point> Display::Deadline() const {
  if (!isLive || openingFrames > 0) return std::nullopt;
  return Rasteriser::Clock::now() + (Camera::main ? kPatienceInAction : kPatienceAtRest);
}

}  // namespace astrion

/*
 * Most of these effects are handed to a tween or routine and then run by themselves; only the coin
 * turn is recomputed in each update. The text effects write straight into the label on their own
 * node. A new count retires the older one by number, while new typing stops the job before it.
 */
#include "core/ui/Flourishes.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace astrion {

void ButtonRewardVideo::OnEnable() {
  filling.Kill();
  img->fillAmount = 0;
  filling = TweenFill(*img, 1, 3);
}

void TextValueCountTo::newValueTo(std::int64_t valueTo, float duration, float delay) {
  StartRoutine(this, Count(valueTo, duration, delay));
}

Routine TextValueCountTo::Count(std::int64_t valueTo, float duration, float delay) {
  constexpr float kShortestRedraw = 0.025f;
  co_await RealSeconds(delay);

  // The number is taken after the delay, so a count that is still waiting leaves the running one
  // alone until its own turn comes.
  const int thisCount = ++latestCount;
  std::string& text = node.Get<Label>()->text;
  const auto target = static_cast<double>(valueTo);
  auto value = static_cast<double>(std::strtoll(text.c_str(), nullptr, 10));
  const float step = Time::UnscaledDelta();
  float sinceRedraw = 0;
  for (float left = duration - step; left > step; left -= step) {
    // Dividing by the time left keeps the pace even: from 0 to 100 in 1.25 seconds, with steps of
    // 0.25, this gives 25, 50 and 75, and the last line writes 100.
    value += (target - value) * step / left;
    if ((sinceRedraw += step) > kShortestRedraw) {
      sinceRedraw -= kShortestRedraw;
      text = std::to_string(static_cast<std::int64_t>(value));
    }
    co_await NextFrame();
    if (thisCount != latestCount) co_return;
  }
  text = std::to_string(valueTo);
}

void AnimationText::Start() {
  // The text must be saved before Init, because Type clears the label.
  message = node.Get<Label>()->text;
  Init();
}

void AnimationText::Init() {
  typing.Stop();
  typing = StartRoutine(this, Type(message));
}

Routine AnimationText::Type(std::string text) {
  std::string& typed = node.Get<Label>()->text;
  typed.clear();
  for (const char letter : text) {
    typed += letter;
    co_await NextFrame();
    co_await Seconds(letterPaused);
  }
}

void Rotate::Start() { width = node.scale.x; }

void Rotate::Update() {
  constexpr float kDegreesPerSecond = 100;
  angle = std::fmod(angle + Time::Delta() * kDegreesPerSecond, 360.f);
  node.scale.x = width * Direction(angle).x;
}

void GoldReward::Start() {
  TweenScale(node, 1, 1);
  CallAfter(this, 1.5f, [this] { node.Destroy(); });
}

}  // namespace astrion

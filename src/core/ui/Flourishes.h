#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Jobs.h"
#include "engine/time/Tween.h"

// Small components that animate the node they are on.
namespace astrion {

class Image;
class Label;

// Fills a video button's picture over three seconds, each time it appears.
class ButtonRewardVideo : public Component {
 public:
  void OnEnable() override;

  Ref<Image> img;

 private:
  Tween filling;
};

// Counts its label from the number it shows, or else from 0, to another. On real time.
class TextValueCountTo : public Component {
 public:
  void newValueTo(std::int64_t valueTo, float duration, float delay);

 private:
  Routine Count(std::int64_t valueTo, float duration, float delay);

  int latestCount = 0;
};

// Types its label's text out, letter by letter.
class AnimationText : public Component {
 public:
  void Start() override;
  void OnDisable() override { typing.Stop(); }
  // Types `message` anew.
  void Init();

  float letterPaused = 0.01f;
  std::string message;

 private:
  Routine Type(std::string text);

  Job typing;
};

// Turns like a coin, about its upright axis.
class Rotate : public Component {
 public:
  void Start() override;
  void Update() override;

 private:
  float angle = 0, width = 1;
};

// Grows to full size, and is gone a moment later.
class GoldReward : public Component {
 public:
  void Start() override;
};

}  // namespace astrion

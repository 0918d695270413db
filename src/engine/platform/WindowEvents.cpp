/*
 * Turns SDL events into the engine's own input calls. PumpEvents empties the queue into Handle,
 * which sorts each event by type: keys become a key code and a stick direction, mouse and fingers
 * become numbered pointers in stage pixels, and window events measure the screen again or pass on
 * the focus. Other event types are dropped.
 */
#include <SDL.h>

#include "engine/Engine.h"
#include "engine/gfx/Stage.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/ui/Control.h"
#include "engine/ui/Input.h"

namespace astrion {
namespace {

constexpr int kMousePointer = 0;

// Keys go by their place on the keyboard, so the hands lie the same on every layout.
char KeyOf(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return static_cast<char>('A' + code - SDL_SCANCODE_A);
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return static_cast<char>('1' + code - SDL_SCANCODE_1);
  if (code == SDL_SCANCODE_SPACE) return ' ';
  if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) return kEnterKey;
  return code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK ? kEscapeKey : 0;
}

// Reads the whole keyboard rather than one event, so opposite keys cancel out and an arrow held
// together with its letter still counts as 1.
Vec2 HeldDirection() {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  const auto held = [keys](SDL_Scancode arrow, SDL_Scancode letter) {
    return keys[arrow] || keys[letter] ? 1 : 0;
  };
  return {held(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) - held(SDL_SCANCODE_LEFT, SDL_SCANCODE_A),
          held(SDL_SCANCODE_UP, SDL_SCANCODE_W) - held(SDL_SCANCODE_DOWN, SDL_SCANCODE_S)};
}

void HandleFinger(const SDL_TouchFingerEvent& finger) {
  // A laptop's touch pad reports fingers too, but they are not on the screen.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  Input::NoteTouch();
  // The mask keeps a 64-bit finger id within an int, and the 1 steps past the mouse's number:
  // finger 0 becomes pointer 1.
  const int id = kMousePointer + 1 + static_cast<int>(finger.fingerId & 0xffffff);
  // SDL gives a finger's place as fractions of the window, so 0.5 on a stage 1280 wide is 640.
  const Vec2 point = Stage::ScreenSize() * Vec2{finger.x, finger.y};
  if (finger.type == SDL_FINGERDOWN) Input::PointerDown(id, point);
  if (finger.type == SDL_FINGERMOTION) Input::PointerMove(id, point);
  if (finger.type == SDL_FINGERUP) Input::PointerUp(id, point);
}

}  // namespace

void Window::PumpEvents(Engine& engine, double patience) {
  SDL_Event event;
  // A patience of 0.25 waits up to 250 milliseconds. The event this returns is already off the
  // queue, so it is handled here before the rest.
  if (patience > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(patience * 1000))) Handle(event, engine);
  while (SDL_PollEvent(&event)) Handle(event, engine);
}

Vec2 Window::MouseToPixels(int x, int y) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window.get(), &width, &height);
  // Mouse positions come in window units, which can differ from pixels: x 100 in a window 640
  // wide, on a stage 1280 wide, gives 200.
  return Vec2{x, y} * Stage::ScreenSize() / Vec2{width, height};
}

void Window::HandleKey(const SDL_Event& event) {
  if (event.key.repeat) return;
  // Set on press and release alike, and before the key lookup, since KeyOf gives 0 for the arrow
  // keys.
  Input::SetStick(HeldDirection());
  if (const char key = KeyOf(event.key.keysym.scancode))
    (event.type == SDL_KEYDOWN ? Input::KeyDown : Input::KeyUp)(key);
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
  switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event.tfinger);

    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return (event.button.state == SDL_PRESSED ? Input::PointerDown : Input::PointerUp)(
          kMousePointer, MouseToPixels(event.button.x, event.button.y));
    case SDL_MOUSEMOTION: {
      const Vec2 point = MouseToPixels(event.motion.x, event.motion.y);
      if (event.motion.state & SDL_BUTTON_LMASK) Input::PointerMove(kMousePointer, point);
      return Input::Hover(point);
    }
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      // Both axes feed one value, with right counting as down: y 0 and x 1 give -1.
      return Input::Wheel(MouseToPixels(x, y), event.wheel.preciseY - event.wheel.preciseX);
    }

    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) MeasureScreen();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetWindowFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetWindowFocus(false);
      return;
    default: return;
  }
}

}  // namespace astrion

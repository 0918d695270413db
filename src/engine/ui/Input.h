#pragma once

#include "engine/base/Math.h"

// Fingers, the mouse and the keys. What is fed in here is acted on at the start of the next frame.
// Points are window pixels from the top left; pointer ids are any numbers from 0 up.
namespace astrion::Input {

void PointerDown(int id, Vec2 point);
void PointerMove(int id, Vec2 point);
void PointerUp(int id, Vec2 point);
void Hover(Vec2 point);
void Wheel(Vec2 point, float notches);

// A key is a finger on the front control that has that key, if a finger could reach it.
void KeyDown(char key);
void KeyUp(char key);
// Holds the stick in a direction, y up; zero lets go.
void SetStick(Vec2 direction);

// Lifts every finger, without a click, and forgets what has not been acted on yet.
void CancelAll();

// Whether a real touch screen has been used in this run.
bool TouchSeen();
void NoteTouch();

void Dispatch();

}  // namespace astrion::Input

#pragma once

#include <string>

namespace astrion {

class Node;

// What the running program can be asked for.
namespace Application {

// Ends the run in the ordinary way, after this frame.
void Quit();

// Whether the game has the focus: its window has it, and nothing holds the game.
bool HasFocus();

// Holds the game and takes its focus, as another app would. Until `Resume`, only input and the start
// hooks and per-frame steps below `overlay` run: no routines, no tweens.
void HoldFor(Node& overlay);
void Resume();
// Whether the game stands still by now: the frame that asked for a hold is played out first.
bool IsHeld();

// Where the player's files live. Empty when the run keeps nothing on disk.
const std::string& DataFolder();
// This user's usual data folder for the named program.
std::string DefaultDataFolder(const std::string& program);

// Hands a link to the system's browser.
bool OpenInBrowser(const std::string& url);

}  // namespace Application
}  // namespace astrion

#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimClip.h"

namespace astrion::Looks {

// The clips of some files of assets/fighters/moves/, a later file's poses and clips replacing an earlier's.
// Faults, naming the clip, when one cannot be read or breaks the rules of MoveRules.h.
std::vector<AnimClip> ReadMoves(const std::vector<const nlohmann::json*>& files, const std::string& stance);

// A look's clips: the common ones, then its move set's, then those of a file named after the look, if any.
std::vector<AnimClip> LoadMoves(const std::string& moveSet, const std::string& look,
                                const std::string& stance);

}  // namespace astrion::Looks

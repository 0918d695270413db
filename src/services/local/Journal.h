#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Signal.h"

// What the local providers do where a phone would talk to the outside. An entry is an object with a "kind".
namespace astrion::Journal {

using Entry = nlohmann::ordered_json;

// A file that reaches this size becomes "<name>.old", in place of the one before.
inline constexpr int kLargestFile = 256 * 1024;

// Adds one line to a file of the data folder, if the run has one.
void Append(const char* file, const Entry& entry);

// Every analytics event, user property, ad, notification and link, for whoever watches the game.
Signal<const Entry&>& Announced();

}  // namespace astrion::Journal

#pragma once

#include <string>

#include "engine/store/Prefs.h"

namespace astrion {

class Driver;

// Carries out one line of the command language and returns one line of JSON.
std::string RunCommand(Driver& driver, const std::string& line);

// Reads a JSON object of keys to integers or texts.
Prefs::Values ReadPrefsFile(const std::string& path);

}  // namespace astrion

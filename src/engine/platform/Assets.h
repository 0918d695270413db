#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The files that ship with the game, by their path below assets/.
namespace astrion::Assets {

// The folder that holds assets/ and fonts/; the program's own, unless another is set.
const std::string& Home();
void SetHome(std::string folder);

std::string PathOf(std::string_view asset);
bool Exists(std::string_view asset);
// Faults when the file is missing.
std::string Read(std::string_view asset);
// The names, without their extension, of a folder's files, sorted.
std::vector<std::string> List(std::string_view folder);

// Any file, by its full path.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace astrion::Assets

/*
 * Builds paths below a per-run home folder and reads or lists the files there. Exists, Read and
 * List take an asset's path and go through PathOf. ReadFile takes a full path and answers nothing
 * on failure, which Read turns into a Fault.
 */
#include "engine/platform/Assets.h"

#include <algorithm>
#include <filesystem>

#include <SDL.h>

#include "engine/base/Fault.h"
#include "engine/base/PerRun.h"

namespace astrion::Assets {
namespace {

struct HomeFolder {
  HomeFolder() {
    char* base = SDL_GetBasePath();
    path = base ? base : "./";
    SDL_free(base);
  }

  std::string path;
};

}  // namespace

const std::string& Home() { return PerRun<HomeFolder>().path; }
// PathOf puts no separator after the home folder. SDL's base path already ends in one, so a folder
// set here is given its own.
void SetHome(std::string folder) { PerRun<HomeFolder>().path = std::move(folder) + '/'; }

std::string PathOf(std::string_view asset) { return Home() + "assets/" + std::string(asset); }

bool Exists(std::string_view asset) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(PathOf(asset), ignored);
}

std::string Read(std::string_view asset) {
  auto text = ReadFile(PathOf(asset));
  if (!text) throw Fault("the asset " + PathOf(asset) + " is missing");
  return std::move(*text);
}

std::vector<std::string> List(std::string_view folder) {
  std::vector<std::string> names;
  std::error_code error;
  // If the folder cannot be opened, the loop has nothing to go over and the check after it throws.
  for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder), error)) {
    if (entry.is_regular_file()) names.push_back(entry.path().stem());
  }
  if (error) throw Fault("the asset folder " + PathOf(folder) + " is missing");
  std::ranges::sort(names);
  return names;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
  std::size_t size = 0;
  void* data = SDL_LoadFile(path.c_str(), &size);
  if (!data) return std::nullopt;
  // The length is passed so that zero bytes inside a file are kept.
  std::string text(static_cast<const char*>(data), size);
  SDL_free(data);
  return text;
}

}  // namespace astrion::Assets

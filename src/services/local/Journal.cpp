#include "services/local/Journal.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/PerRun.h"
#include "engine/platform/Application.h"

namespace astrion::Journal {

// A journal is never worth stopping the game for, so a line that cannot be written is dropped.
void Append(const char* file, const Entry& entry) {
  if (Application::DataFolder().empty()) return;
  const std::string path = Application::DataFolder() + "/" + file;

  std::ofstream lines(path, std::ios::app);
  lines << entry.dump(-1, ' ', false, Entry::error_handler_t::replace) << '\n';
  if (lines.tellp() < kLargestFile) return;
  lines.close();
  std::error_code ignored;
  std::filesystem::rename(path, path + ".old", ignored);
}

Signal<const Entry&>& Announced() {
  struct Watchers : Signal<const Entry&> {};
  return PerRun<Watchers>();
}

}  // namespace astrion::Journal

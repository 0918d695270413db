#pragma once

#include <string>

namespace astrion {

// An empty folder that goes away with all in it.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  void Write(const std::string& file, const std::string& text) const;

  const std::string path;
};

}  // namespace astrion

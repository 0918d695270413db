#pragma once

#include <map>
#include <string>

#include "engine/base/Callback.h"

namespace astrion {

enum class DependencyStatus { unknown, available, unavailable };
enum class FetchStatus { success, failure, pending };

// Values that can change without a new build. Answers come on the main thread, in a later frame.
class RemoteConfig : public Object {
 public:
  static inline Ref<RemoteConfig> instance;

  virtual void CheckDependencies(Callback<DependencyStatus> done) = 0;
  virtual void SetDefaults(std::map<std::string, double> values) = 0;
  // Always asks anew. What it brings is read only after `ActivateFetched`.
  virtual void Fetch(Callback<FetchStatus> done) = 0;
  virtual void ActivateFetched() = 0;

  // The default, or else 0, where no number was fetched.
  virtual double Number(const std::string& key) const = 0;
  virtual std::string Text(const std::string& key) const = 0;
};

}  // namespace astrion

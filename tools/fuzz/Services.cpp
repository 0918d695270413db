// Takes any text as the data folder's services.json, and asks for all that the game asks of it.

#include "core/glue/AdsSetting.h"
#include "core/rules/Saturate.h"
#include "engine/Engine.h"
#include "engine/base/Fault.h"
#include "services/Links.h"
#include "services/RemoteConfig.h"
#include "services/local/LocalServices.h"
#include "support/TempFolder.h"

namespace astrion {

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  static const TempFolder folder;
  // Never torn down: the engine's own statics are gone before this one would be.
  [[maybe_unused]] static const Engine* const engine = new Engine({.dataFolder = folder.path});
  folder.Write("services.json", {data, size});

  UseLocalServices([](const std::string& url) {
    if (!url.starts_with("http")) throw Fault("the browser was handed " + url);
    return true;
  });
  RemoteConfig& remote = *RemoteConfig::instance;
  remote.ActivateFetched();
  AdsSetting().InitId(AdsConfig::Parse(remote.Text("ads_config")));
  for (const char* key : {"version", "ShowOpenAds", "PercentShowRate", "LevelShowRate", "IntervalShowPopup"})
    Truncate(remote.Number(key));

  Links& links = *Links::instance;
  for (const std::string& url : {links.storeLinkPrefix, links.fanpage, links.group}) links.Open(url);
  return 0;
}

}  // namespace astrion

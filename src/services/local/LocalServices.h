#pragma once

#include <functional>
#include <string>

namespace astrion {

// Takes an http or https link to a browser; false when it could not.
using Browser = std::function<bool(const std::string& url)>;

// Gives every service its desktop provider, for this run. Without a browser, links are only announced.
void UseLocalServices(Browser browser);

}  // namespace astrion

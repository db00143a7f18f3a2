/*
 * Records each web address it is given, and passes it on to SDL only while launching is on.
 */
#include "engine/net/browser.h"

#include <SDL_misc.h>

#include "engine/net/url.h"

namespace tovik {
namespace {

bool isLaunching = false;
std::vector<std::string> opened;

}  // namespace

bool Browser::Open(std::string_view url) {
  const auto parsed = Url::Parse(url);
  if (!parsed || !parsed->IsWeb()) return false;
  opened.emplace_back(url);
  // With launching off, recording alone counts as success; SDL reports success as 0.
  return !isLaunching || SDL_OpenURL(opened.back().c_str()) == 0;
}

void Browser::SetLaunching(bool launching) { isLaunching = launching; }

const std::vector<std::string>& Browser::Opened() { return opened; }

}  // namespace tovik

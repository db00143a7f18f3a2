#include "shell/network/sdk_base_info.h"

#include "engine/storage/settings.h"

namespace tovik {
namespace {

std::optional<std::string> chosenHello;

}  // namespace

SDKBaseInfo& SDKBaseInfo::Instance() {
  static SDKBaseInfo instance;
  return instance;
}

std::string SDKBaseInfo::GetServer() { return chosenHello ? *chosenHello : Settings::Get("hello_url"); }

void SDKBaseInfo::SetServer(std::string url) { chosenHello = std::move(url); }

}  // namespace tovik

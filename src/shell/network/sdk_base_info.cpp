#include "shell/network/sdk_base_info.h"

#include "engine/storage/settings.h"
#include "framework/constants/kv_const.h"

namespace tovik {
namespace {

std::optional<std::string> chosenHello;

}  // namespace

SDKBaseInfo& SDKBaseInfo::Instance() {
  static SDKBaseInfo instance;
  return instance;
}

std::string SDKBaseInfo::SystemInfo::loginUrl() { return Settings::Get("sdk_login_url"); }

std::string SDKBaseInfo::SystemInfo::biJsonLogServer() { return Settings::Get("bi_log_url"); }

std::string SDKBaseInfo::GetServer() { return chosenHello ? *chosenHello : KvConst::ServerOnLine(); }

void SDKBaseInfo::SetServer(std::string url) { chosenHello = std::move(url); }

}  // namespace tovik

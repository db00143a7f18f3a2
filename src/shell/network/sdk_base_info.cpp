#include "shell/network/sdk_base_info.h"

#include "framework/constants/kv_const.h"

namespace tovik {
namespace {

std::optional<std::string> chosenHello;

}  // namespace

SDKBaseInfo& SDKBaseInfo::Instance() {
  static SDKBaseInfo instance;
  return instance;
}

std::string SDKBaseInfo::GetServer() { return chosenHello ? *chosenHello : KvConst::ServerOnLine(); }

void SDKBaseInfo::SetServer(std::string url) { chosenHello = std::move(url); }

}  // namespace tovik

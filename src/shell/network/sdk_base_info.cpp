/*
 * Creates the identity object on first use and reads or replaces the hello address. Both accessors
 * call `Instance` first, so the address filled in at creation cannot later overwrite one given to
 * `SetServer`.
 */
#include "shell/network/sdk_base_info.h"

#include "engine/storage/settings.h"
#include "framework/constants/kv_const.h"

namespace tovik {

SDKBaseInfo& SDKBaseInfo::Instance() {
  if (SDKBaseInfo* made = _instance.load(std::memory_order_acquire)) return *made;
  const std::scoped_lock lock(_lock);
  // Checked again under the lock, because another thread may have created the object while this
  // one waited for it.
  if (!_instance.load(std::memory_order_relaxed)) {
    SystemInfo::hello = KvConst::ServerOnLine();
    _instance.store(new SDKBaseInfo, std::memory_order_release);
  }
  return *_instance.load(std::memory_order_relaxed);
}

std::string SDKBaseInfo::SystemInfo::loginUrl() { return Settings::Get("sdk_login_url"); }

std::string SDKBaseInfo::SystemInfo::biJsonLogServer() { return Settings::Get("bi_log_url"); }

std::string SDKBaseInfo::GetServer() {
  Instance();
  return SystemInfo::hello;
}

void SDKBaseInfo::SetServer(std::string url) {
  Instance();
  SystemInfo::hello = std::move(url);
}

}  // namespace tovik

#pragma once

#include <string>

#include "engine/storage/store.h"
#include "framework/constants/store_keys.h"

namespace tovik {

/// What the device remembers of who plays. A guest has a token at most. The token is a secret: never log it.
struct Credentials {
  static Credentials Load() {
    return {Store::GetString(KvConst::KEY_SNS_ID), Store::GetString(KvConst::KEY_TOKEN),
            Store::GetString(KvConst::KEY_PLATFORM_TYPE)};
  }

  void Save() const {
    Store::SetString(KvConst::KEY_SNS_ID, snsId);
    Store::SetString(KvConst::KEY_PLATFORM_TYPE, platformType);
    SaveToken(token);
  }

  static void SaveToken(std::string_view token) {
    Store::SetString(KvConst::KEY_TOKEN, std::string(token));
    Store::Flush();
  }

  std::string snsId, token, platformType;
};

}  // namespace tovik

#include "shell/setup/skin_location.h"

#include "framework/constants/kv_const.h"
#include "framework/constants/skin_codes.h"
#include "framework/framework.h"

namespace tovik {

std::string KnownSkin(const std::string& folder) {
  return std::ranges::count(KvConst::Skin, folder) > 0 ? folder : KvConst::kDefaultSkin;
}

std::string ChooseSkinLocation(std::string_view kind) {
  // Both documents can come from the server, so either may name a folder that does not exist.
  if (std::ranges::count(kStrategyKinds, kind) > 0)
    return KnownSkin(GetModelData(ModelName::kABStrategy).GetString(kind));
  const size_t skin = GetModelData(ModelName::kUserInfo).GetInt("skin");
  return skin < KvConst::Skin.size() ? KvConst::Skin[skin] : KvConst::kDefaultSkin;
}

}  // namespace tovik

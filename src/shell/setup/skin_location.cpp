#include "shell/setup/skin_location.h"

#include "framework/framework.h"

namespace tovik {
namespace {

using namespace KvConst::ABStrategyType;

constexpr std::string_view kStrategyKinds[] = {
    FirstLoadingImage0,   HallBackgroundImage,  LevelBackgroundImage, SolidColorImageGroup, HallBackgroundMusic,
    LevelBackgroundMusic, LevelDifficultPrompt, LevelLoadingImage,    BombBootsterResource, ViewSkin};

}  // namespace

std::string ChooseSkinLocation(std::string_view kind) {
  // Both documents can come from the server, so either may name a folder that does not exist.
  if (std::ranges::count(kStrategyKinds, kind) > 0) {
    const std::string folder = GetModelData(ModelName::kABStrategy).GetString(kind);
    return std::ranges::count(KvConst::Skin, folder) > 0 ? folder : KvConst::kDefaultSkin;
  }
  const size_t skin = GetModelData(ModelName::kUserInfo).GetInt("skin");
  return skin < KvConst::Skin.size() ? KvConst::Skin[skin] : KvConst::kDefaultSkin;
}

}  // namespace tovik

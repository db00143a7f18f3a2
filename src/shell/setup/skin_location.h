#pragma once

#include <string>
#include <string_view>

#include "framework/constants/skin_codes.h"

namespace tovik {

/// The resource kinds whose folder the A/B strategy decides.
inline constexpr std::string_view kStrategyKinds[] = {
    KvConst::ABStrategyType::FirstLoadingImage0,   KvConst::ABStrategyType::HallBackgroundImage,
    KvConst::ABStrategyType::LevelBackgroundImage, KvConst::ABStrategyType::SolidColorImageGroup,
    KvConst::ABStrategyType::HallBackgroundMusic,  KvConst::ABStrategyType::LevelBackgroundMusic,
    KvConst::ABStrategyType::LevelDifficultPrompt, KvConst::ABStrategyType::LevelLoadingImage,
    KvConst::ABStrategyType::BombBootsterResource, KvConst::ABStrategyType::ViewSkin};

/// The folder if it is one of `KvConst::Skin`, else the default one.
std::string KnownSkin(const std::string& folder);

/// What `GetSkinLocation` answers in the running game: the A/B strategy's folder for a resource kind that it decides,
/// else the folder of the player's skin.
std::string ChooseSkinLocation(std::string_view kind);

}  // namespace tovik

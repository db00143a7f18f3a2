#pragma once

#include "framework/constants/name.h"

// What the A/B strategy chooses a skin for.
// They reach the server, the analytics log and the saves: their values, misspellings included, must not change.
namespace tovik::KvConst {

/// The resource kinds whose skin folder the A/B strategy chooses.
namespace ABStrategyType {
TOVIK_NAME(FirstLoadingImage0);
TOVIK_NAME(HallBackgroundImage);
TOVIK_NAME(LevelBackgroundImage);
TOVIK_NAME(SolidColorImageGroup);
TOVIK_NAME(HallBackgroundMusic);
TOVIK_NAME(LevelBackgroundMusic);
TOVIK_NAME(LevelDifficultPrompt);
TOVIK_NAME(LevelLoadingImage);
TOVIK_NAME(BombBootsterResource);
TOVIK_NAME(ViewSkin);
}  // namespace ABStrategyType

/// The folder of each of those kinds until a strategy names another.
inline constexpr char kDefaultSkin[] = "Skin1/";
namespace ABStrategy {
inline constexpr auto& FirstLoadingImage0 = kDefaultSkin;
inline constexpr auto& HallBackgroundImage = kDefaultSkin;
inline constexpr auto& LevelBackgroundImage = kDefaultSkin;
inline constexpr auto& SolidColorImageGroup = kDefaultSkin;
inline constexpr auto& HallBackgroundMusic = kDefaultSkin;
inline constexpr auto& LevelBackgroundMusic = kDefaultSkin;
inline constexpr auto& LevelDifficultPrompt = kDefaultSkin;
inline constexpr auto& LevelLoadingImage = kDefaultSkin;
inline constexpr auto& BombBootsterResource = kDefaultSkin;
inline constexpr auto& ViewSkin = kDefaultSkin;
}  // namespace ABStrategy

}  // namespace tovik::KvConst

/*
 * Gives names to advertisement placements, insert keys, feed placements and switches as
 * compile-time text, grouped in nested namespaces. Where `TOVIK_NAME` declares a constant, its
 * text is the identifier itself, so renaming the constant also changes what is sent and stored.
 * The others spell out a text that differs from the identifier.
 */
#pragma once

#include "framework/constants/name.h"

// The advertisement placements and their switches.
// They reach the server, the analytics log and the saves: their values, misspellings included, must not change.
namespace tovik::KvConst {

/// Advertisement placements.
namespace ADBtnPos {
inline constexpr char SideStartWindow_Past[] = "sideLevelOpen";
inline constexpr char SideAddMovesWindow[] = "sideLevelRetry";
// The text lacks the underscore of the identifier, so `TOVIK_NAME` would give a different value.
inline constexpr char SideStartWindow_Today[] = "SideStartWindowToday";
TOVIK_NAME(SideLevelLastFive);
TOVIK_NAME(SideLevelFirstMove);
TOVIK_NAME(SideLevelSurpriseBox);
TOVIK_NAME(MainStartWindow);
TOVIK_NAME(MainSuccessWindow);
TOVIK_NAME(MainFailWindow);
TOVIK_NAME(MainAddMovesWindow);
TOVIK_NAME(MainSurpriseBox);
TOVIK_NAME(MainLivesWindow);
TOVIK_NAME(MainDailyGift);
TOVIK_NAME(MainChestDouble);
TOVIK_NAME(MainDailyDouble);
TOVIK_NAME(MainLastFive);
TOVIK_NAME(MainFirstMove);
TOVIK_NAME(MainLittlePlane);
TOVIK_NAME(SideLittlePlane);
// The spelling "Succes" is part of the value, because the macro turns the identifier into the
// text.
TOVIK_NAME(MainSuccesInsert);
TOVIK_NAME(MainFailInsert);
TOVIK_NAME(OpenScreen);
TOVIK_NAME(MainTovikSkill);
TOVIK_NAME(MainBannerStart);
TOVIK_NAME(MainBannerFail);
TOVIK_NAME(MainBannerSuccess);
TOVIK_NAME(SideBannerStart);
TOVIK_NAME(SideBannerFail);
TOVIK_NAME(SideBannerSuccess);
TOVIK_NAME(MainBannerMoves);
TOVIK_NAME(SideBannerMoves);
// `WindowAdMap` in kv_const.cpp repeats this text as a literal, so the two have to stay equal.
TOVIK_NAME(RedpaperBannerHW);
}  // namespace ADBtnPos

namespace LayerAdPos {
inline constexpr char DailyAdReward[] = "daily_ad_reward";
}

namespace ADInsert {
TOVIK_NAME(InsertOpenTime);
TOVIK_NAME(successfulWindowOpenLevelTime);
}  // namespace ADInsert

/// Feed advertisement placements.
namespace ADInfo {
TOVIK_NAME(MainSuccessWindowInfo);
TOVIK_NAME(SideLevelSuccessWindowInfo);
// Unlike its two neighbours, the text leaves out "Window".
inline constexpr char RedBagWindowInfo[] = "RedBagInfo";
}  // namespace ADInfo

namespace ADSwitch {
TOVIK_NAME(MainRewardSwitch);
TOVIK_NAME(MainInsertSwitch);
TOVIK_NAME(MainInfoSwitch);
TOVIK_NAME(MasterRewardSwitch);
TOVIK_NAME(MasterInsertSwitch);
TOVIK_NAME(MasterInfoSwitch);
TOVIK_NAME(SideRewardSwitch);
TOVIK_NAME(SideInsertSwitch);
TOVIK_NAME(SideInfoSwitch);
TOVIK_NAME(OpenScreenSwitch);
TOVIK_NAME(SideBannerSwitch);
TOVIK_NAME(MainBannerSwitch);
}  // namespace ADSwitch

}  // namespace tovik::KvConst

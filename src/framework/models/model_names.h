/*
 * Holds the text keys by which models are declared and looked up, and the order in which they are
 * made. ModelManager::Init walks kCreationOrder, and Declare rejects a name that is not in it, so
 * a new model needs both a constant and a place there. The array's size is written out: one too
 * small does not compile, and one too large leaves empty names at the end.
 */
#pragma once

#include <array>
#include <string_view>

/// The names under which models are registered and saved.
namespace tovik::ModelName {

inline constexpr char kUserInfo[] = "user_info";
inline constexpr char kActivityInfo[] = "activity_info";
inline constexpr char kGameRunningData[] = "game_running_data";
inline constexpr char kABStrategy[] = "ABStrategy";
inline constexpr char kMasterMatch[] = "masterMatch";
inline constexpr char kGmChat[] = "gm_chat";
inline constexpr char kDifficultConfig[] = "difficult_config";
// The texts do not always follow the constants' names, as here, so look a model up by its
// constant.
inline constexpr char kDayDifficultConfig[] = "day_difficult";
inline constexpr char kAdsConfig[] = "ads_config";
inline constexpr char kRedPaperConfig[] = "red_paper";
inline constexpr char kLayerConfig[] = "layer_info";
inline constexpr char kJigsaw[] = "jigsaw";
inline constexpr char kLuckySpinMoves[] = "spin_moves";
inline constexpr char kHallTask[] = "hall_task";
inline constexpr char kMedalMatchConfig[] = "medal_match";
inline constexpr char kPersonalInfo[] = "personal_info";
inline constexpr char kInsertAdConfig[] = "insertAd_config";
inline constexpr char kTicketMatch[] = "ticket_match";

/// Constructors rely on the models before them, and notices reach the models in this order.
inline constexpr std::array<std::string_view, 18> kCreationOrder = {
    kUserInfo,        kActivityInfo,       kGameRunningData,  kABStrategy,     kMasterMatch,    kGmChat,
    kDifficultConfig, kDayDifficultConfig, kAdsConfig,        kRedPaperConfig, kLayerConfig,    kJigsaw,
    kLuckySpinMoves,  kHallTask,           kMedalMatchConfig, kPersonalInfo,   kInsertAdConfig, kTicketMatch};

}  // namespace tovik::ModelName

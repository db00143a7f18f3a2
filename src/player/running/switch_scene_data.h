#pragma once

#include <vector>

namespace tovik {

/// How the loading screen presents a switch.
enum class LoadingType { none, defaultType, refresh, login, Build };

/// A request to the loading screen.
struct SwitchSceneData {
  SwitchSceneData() = default;
  SwitchSceneData(bool isEnterGame, LoadingType type) : type(type), isEnterGame(isEnterGame) {}

  LoadingType type = LoadingType::defaultType;
  /// The target is a level, not the hall.
  bool isEnterGame = false;
  /// The boosters chosen for the level's start.
  std::vector<int> listSelectBooster;
};

}  // namespace tovik

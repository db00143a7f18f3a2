#pragma once

#include "framework/constants/prop_codes.h"
#include "level_screens/facade/game_facade.h"
#include "player/layers/layer_config_model.h"
#include "player/props/prop_helper.h"
#include "rules/board/level_manager.h"
#include "tests/support/hall_test.h"
#include "tools/drive/board_driver.h"

namespace tovik {

/// The whole game on a small board whose lower left pair is red. Videos are watched at once.
class EndingTest : public HallTest {
 protected:
  static constexpr std::string_view kBoard = R"(
      | g y g y g y
      | y g y g y g
      | b b g y g y
      | r r y g y g)";

  void Boot(int level, Link link = Link::Online) {
    driver.Run("native all accept");
    Start(level, link);
  }
  /// `rules` are the lines above the board.
  static void Play(std::string_view rules, std::string_view board = kBoard) {
    GameRunningData::Instance().isGaming = true;
    BoardDriver::StartLevel(fmt::format("{}{}", rules, board), User().currentLevel());
    BoardDriver::Settle();
  }

  static GameLevelScene& Game() { return *GameFacade::InstanceScene; }
  static int Coins() { return PropHelper::GetPropCount(KvConst::PROP_ID::COIN); }
  static void SetCoins(int coins) { PropHelper::ChangePropCount(KvConst::PROP_ID::COIN, coins - Coins()); }
  static void SetShop(bool isOpen) { LayerConfigModel::Instance().SetShopType(isOpen); }
  static int Boosters() { return static_cast<int>(LevelManager::GetAllItemsInMap().size()); }
};

}  // namespace tovik

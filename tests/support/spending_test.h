#pragma once

#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/lives/heart_helper.h"
#include "player/props/prop_helper.h"
#include "player/running/callback_data.h"
#include "tests/support/hall_test.h"

namespace tovik {

/// A `HallTest` for the windows in which the player spends or earns. Videos are watched and purchases paid at once.
class SpendingTest : public HallTest {
 protected:
  SpendingTest() { driver.Run("native all accept"); }

  static int Stock(int propId) { return PropHelper::GetPropCount(propId); }
  static int Coins() { return Stock(KvConst::PROP_ID::COIN); }
  static void SetStock(int propId, int count) { User().Server()["items"].Set(propId, count); }
  static void SetCoins(int count) { SetStock(KvConst::PROP_ID::COIN, count); }
  static int Lives() { return HeartHelper::GetHeart(); }
  static void SetLives(int count) { User().Server().Set("heart", count); }
  /// Before `Start`.
  static void CloseTheShop() { Server().config.Edit("setup/shop_setting").Set("status", "close"); }

  /// Actions that append "S" and "F" to `outcomes`.
  CallbackData Recorder() {
    return {{kNoOwner, [this] { outcomes += 'S'; }}, {kNoOwner, [this] { outcomes += 'F'; }}};
  }
  /// Plays the level that is next, up to its first move.
  void EnterLevel() { driver.Run("tap levelBtn\ntap commonBtn\nuntil GameLevelScene\nsettle"); }

  std::string outcomes;
};

}  // namespace tovik

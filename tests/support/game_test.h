#pragma once

#include <gtest/gtest.h>

#include "app/stand_in_server.h"
#include "player/document/user_info_model.h"
#include "tools/drive/driver.h"

namespace tovik {

/// The whole game from its login scene, with the stand-in server in the process. Script the server and the native
/// layer first, then `Launch`.
class GameTest : public testing::Test {
 protected:
  GameTest();

  /// As a returning player at that level, or with 0 for the first time. Returns once the login scene shows.
  static void Launch(int level);
  /// Returns in the frame in which the loading screen has uncovered the hall or a level.
  static void AwaitScene();

  /// Commands of docs/tools.md, one a line.
  void Run(std::string_view script) { driver.Run(script); }
  static bool IsShowing(std::string_view name) { return !!Driver::TryFind(name); }
  static std::string TextOf(std::string_view name) { return Driver::TextOf(name); }
  static server::Server& Server() { return StandInServer::Get(); }
  static UserInfoModel& User() { return UserInfoModel::Instance(); }

  Driver driver;
};

}  // namespace tovik

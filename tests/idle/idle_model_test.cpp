/*
 * Covers the builder game's data without its screens: saves for guest and account, the merging of
 * server configuration, progress through the buildings, the format of amounts and the reading of
 * packs. The model is one shared instance that writes to the store, so tests compare its fields
 * with the stored JSON. A login notice makes it change saves, and configuration is either taken
 * over or refused as a whole.
 */
#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/storage/store.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/store_keys.h"
#include "framework/framework.h"
#include "idle/model/idle_data_model.h"
#include "idle/packs/pack.h"
#include "player/storage/stored_model.h"
#include "tests/support/player_test.h"

namespace tovik {
namespace {

constexpr char kGuestSave[] = "KEY_GUEST_INFO_idle", kAccountSave[] = "KEY_USER_INFO_idle";

class IdleModelTest : public PlayerTest {
 protected:
  static IdleDataModel& Model() { return IdleDataModel::Instance(); }

  // The id has to be in the store before the notice goes out, as the notice carries only a flag.
  // An empty id returns to the guest's save.
  static void LogIn(std::string_view snsId) {
    Store::SetString(KvConst::KEY_SNS_ID, std::string(snsId));
    SendNotification(NOTICE_ACCOUNT_LOGIN_STATUS_CHANGE, true);
  }
};

TEST_F(IdleModelTest, AnUnreadableSaveGivesANewOneAndIsKeptAside) {
  // Stored before this test first touches the model, so that loading meets the broken text.
  Store::SetString(kGuestSave, "not a save");
  EXPECT_EQ(std::tuple(Model().Level, Model().LvSpeed, Model().Coin), std::tuple(1, 1, Model().Config.InitCoin));
  // The broken text survives word for word under the backup key.
  EXPECT_EQ(Store::GetString(std::string(kGuestSave) + "_BACKUP"), "not a save");
}

TEST_F(IdleModelTest, EachAccountKeepsItsOwnSave) {
  Model().Coin = 500;
  Model().Save();
  // Levels of 0 and -3 lie below the lowest valid one and are raised to 1 on loading, as the check
  // after the login shows.
  SaveStored(kAccountSave, Json::Parse(R"({"Coin": 7, "LvSpeed": 0, "LvWorker": -3, "Level": 2})"));

  LogIn("linked");
  EXPECT_EQ(std::tuple(Model().Coin, Model().LvSpeed, Model().LvWorker), std::tuple(7, 1, 1));
  Model().Coin = 8;
  LogIn("");
  EXPECT_EQ(Model().Coin, 500);
  // No call to Save was made for the 8: switching accounts wrote the old account's data before
  // loading the guest's.
  EXPECT_EQ(LoadStored(kAccountSave).GetInt("Coin"), 8);

  // An account without a save of its own takes the progress along.
  Store::Delete(kAccountSave);
  LogIn("another");
  EXPECT_EQ(Model().Coin, 500);
  Model().Save();
  // The carried progress now lies under the account's key.
  EXPECT_EQ(LoadStored(kAccountSave).GetInt("Coin"), 500);
}

TEST_F(IdleModelTest, ASaveWithoutTheLaterKeysKeepsWhatTheModelHoldsOfThem) {
  Model().Diamond = 5;
  Model().ExchangeCoinTimes = 2;
  Model().RemoteOpen = true;
  // Uses the date the model itself writes, so the saves parsed below count as today's.
  const Json today = Model().ToJson().Find("SaveDate");
  Model().ParsePlayerData(Json::Object({{"SaveDate", today}}));
  // The diamonds fall to 0 when their key is absent, while the exchange count and the remote flag
  // keep their values.
  EXPECT_EQ(std::tuple(Model().Diamond, Model().ExchangeCoinTimes, Model().RemoteOpen), std::tuple(0, 2, true));
  Model().ParsePlayerData(Json::Object({{"SaveDate", today}, {"ExchangeCoinTimes", 1}, {"RemoteOpen", false}}));
  EXPECT_EQ(std::tuple(Model().ExchangeCoinTimes, Model().RemoteOpen), std::tuple(1, false));
}

// A document that fails at one value must leave no part of itself behind, so speeds, buildings and
// the kept remote JSON are compared after each refusal.
TEST_F(IdleModelTest, AnUnsoundConfigurationChangesNothing) {
  const std::vector<float> speeds = Model().Config.SpeedValue;
  const char* unsound[] = {
      R"({"idle_config": {"speed": [0, 10]}})",
      R"({"idle_config": {"speed": []}})",
      R"({"idle_config": {"speed": ["fast"]}})",
      R"({"idle_config": {"T1": 0}})",
      R"({"idle_config": {"diamond": {"exchange_rate": 0}}})",
      R"({"idle_config": {"worker": [100000]}})",
      R"({"idle_config": {"benefit": [-5]}})",
      R"({"idle_levelconfig": {"groups": [{"levels": [{"levelid": 2, "partCount": 5, "stagePerPart": 1}]}]}})",
      R"({"idle_levelconfig": {"groups": [{"levels": [{"levelid": 1, "partCount": 5, "stagePerPart": 1},
                                                      {"levelid": 1, "partCount": 5, "stagePerPart": 1}]}]}})",
      R"({"idle_levelconfig": {"groups": [{"levels": [{"levelid": 1, "partCount": 99999999, "stagePerPart": 1}]}]}})",
      R"({"idle_levelconfig": {"scene": []}})",
  };
  for (const char* document : unsound) {
    EXPECT_THROW(Model().SetConfig(Json::Parse(document), true), std::invalid_argument) << document;
    EXPECT_EQ(Model().Config.SpeedValue, speeds);
    EXPECT_EQ(Model().GetLevelConfig(1)->partCount, 211);
    EXPECT_FALSE(Model().remoteConfigJson);
  }
  // An empty level block keeps the six buildings, and a number written as a string is accepted.
  Model().SetConfig(Json::Parse(R"({"idle_levelconfig": {}, "idle_config": {"speed": ["30"]}})"), true);
  EXPECT_EQ(Model().Config.SpeedValue, std::vector<float>{30});
  EXPECT_TRUE(Model().GetLevelConfig(6));
}

TEST_F(IdleModelTest, AServersBuildingsWaitUntilTheNextIsShown) {
  constexpr char kSmaller[] = R"({"idle_levelconfig": {"groups": [{"levels": [
      {"levelid": 1, "partCount": 5, "stagePerPart": 1, "bundleurl": "cottage.pack"}]}]}})";
  // With the model registered, as on the site, a new configuration must not change the building
  // under way: it keeps its 211 parts until the level is prepared again.
  Model().RegistEvent();
  Model().SetConfig(Json::Parse(kSmaller), true);
  EXPECT_EQ(Model().PartsCount, 211);
  Model().UnregistEvent();
  Model().PrepareLevel(Model().InBuildingLevel);
  EXPECT_EQ(Model().PartsCount, 5);
}

TEST_F(IdleModelTest, OnlyTheLastFinishedBuildingReadsAsWhole) {
  Model().PartsUsed = 100;
  Model().FinishLevel(1);
  // A finished building gives way to the next one at progress 0, and the 100 parts used do not
  // carry over.
  EXPECT_EQ(std::pair(Model().InBuildingLevel, Model().InBuildingProgress), std::pair(2, 0.f));

  // Opens the way to level 6, the last one, which has no successor and so stays current with a
  // progress of 1.
  for (int level = 2; level <= 6; ++level) Model().UnlockLevel(level);
  Model().InBuildingLevel = 6;
  Model().PrepareLevel(6);
  Model().FinishLevel(6);
  EXPECT_EQ(std::pair(Model().InBuildingLevel, Model().InBuildingProgress), std::pair(6, 1.f));
  EXPECT_EQ(LoadStored(kGuestSave).GetInt("PartsUsed"), Model().PartsCount);
}

TEST_F(IdleModelTest, TheShippedPacksAreSoundAndHaveTheConfiguredParts) {
  // Levels are numbered without gaps from 1, so the first null configuration ends the loop.
  for (int level = 1; const IdleLevelConfig* building = Model().GetLevelConfig(level); ++level) {
    // value() throws if the pack cannot be read, which fails the test.
    const Pack pack = Pack::Parse(Assets::Read("packs/" + building->bundleurl).value());
    int parts = 0;
    for (const Pack::Group& group : pack.groups) parts += static_cast<int>(group.pieces.size());
    // Progress is counted in parts, so the pieces of all groups together must match the configured
    // number.
    EXPECT_EQ(parts, building->partCount) << building->name;
    const IdleSceneConfig* scene = Model().GetSceneConfig(building->scene);
    ASSERT_TRUE(scene) << building->name;
    EXPECT_EQ(Pack::Parse(Assets::Read("packs/" + scene->bundleurl).value()).kind, Pack::Kind::Surroundings);
  }
}

// Cutting turns 12345 into 12.3K and 999999 into 999K, where rounding would give 1M. An exact 1000
// reads 1K, but 1001 shows its decimals as 1.00K.
TEST_F(IdleModelTest, AmountsShowAtMostThreeDigitsCutAndNotRounded) {
  const std::pair<int64_t, std::string_view> cases[] = {
      {-5000, "-5000"},
      {999, "999"},
      {1000, "1K"},
      {1001, "1.00K"},
      {1500, "1.5K"},
      {12345, "12.3K"},
      {123456, "123K"},
      {999999, "999K"},
      {1234567, "1.23M"},
      {100000, "100K"},
      {1000000000000, "1T"},
      // Past the digits of a double the amount rounds up into the next thousand.
      {999999999999999999, "1E"},
  };
  for (const auto& [amount, shown] : cases) EXPECT_EQ(IdleDataModel::ConvertNumber(amount), shown) << amount;
}

TEST_F(IdleModelTest, TheTimeAwayCountsOnlyFromLeavingTheSite) {
  // Before the site is left the duration is hugely negative, so callers can tell it from a real
  // absence; a reset brings earnings back below zero.
  EXPECT_LT(Model().GetOffSceneDuration(), -1e9);
  Model().OnHide();
  Clock::SetWallMs(Clock::WallMs() + 5000);
  EXPECT_DOUBLE_EQ(Model().GetOffSceneDuration(), 5);
  Model().ResetOffSceneTime();
  EXPECT_LT(Model().GetOffSceneBenifitValue(), 0);
}

// Each text breaks one rule and must be refused with the matching reason. The nested rows ask for
// 60 times 60, or 3600, pieces, and the last text exceeds the size limit by the length of its
// first line.
TEST(IdlePack, AnUnsoundPackIsRefusedWithItsReason) {
  const std::pair<std::string, std::string> cases[] = {
      {"castle", "neither a building nor surroundings"},
      {"building\ngroup a\nbox 0 0 0  1 1 1 red\n", "points numbered from build_0"},
      {"building\npoint build_1 0 0 0\ngroup a\nbox 0 0 0  1 1 1 red\n", "points numbered from build_0"},
      {"building\npoint build_0 0 0 0\ngroup a\nfrobnicate 0 0 0  1 1 1 red\n", "unknown statement"},
      {"building\npoint build_0 0 0 0\ngroup a\nbox 0 0 0  1 1 1 plaid\n", "unknown colour"},
      {"building\npoint build_0 0 0 0\ngroup a\nbox 400 400 0  1 1 1 red\n", "too far away"},
      {"building\npoint build_0 0 0 0\ngroup a\nrow 60 1 0 0: row 60 0 1 0: box 0 0 0  1 1 1 red\n", "too many pieces"},
      {"surroundings\npoint carry_0 0 0 0\ngroup bricks\nbox 0 0 0  1 1 1 red\n", "a pile of 144 bricks"},
      {"building\n" + std::string(Pack::kMaxBytes, ' '), "too long"},
  };
  for (const auto& [text, reason] : cases) {
    try {
      Pack::Parse(text);
      // Reached when the pack was accepted; the text is cut to 60 characters because one case is
      // as long as the limit.
      ADD_FAILURE() << "took " << text.substr(0, 60);
    } catch (const Pack::Error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(reason)) << text.substr(0, 60);
    }
  }
}

}  // namespace
}  // namespace tovik

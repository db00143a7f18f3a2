/*
 * Rolls chest rewards from shipped, stored and server-sent tables and checks what comes out. For
 * each slot of a chest kind, a roll finds the band that fits the player's level and then one
 * weighted entry of it. Tests write tables to Store, or let the server offer a version at a visit,
 * and then roll.
 */
#include "engine/core/errors.h"
#include "engine/storage/store.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "framework/framework.h"
#include "player/chests/chest_helper.h"
#include "player/props/prop_helper.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

using enum KvConst::PROP_FROM;

std::vector<int> IdsOfRoll(KvConst::PROP_FROM kind) {
  std::vector<int> ids;
  for (const PropInfo& prop : ChestHelper::GetChestReward(kind)) ids.push_back(prop.propId);
  return ids;
}

TEST(ChestBands, TheSmallestBoundAboveTheLevelFits) {
  // A bound is exclusive, so level 10 falls in the band of 50. Levels 99999 and 100000 both get
  // the 99999 band, not the one keyed 100000, and the key that is no number is passed over.
  const Json slot = Json::Parse(R"({"99999": "C", "50": "B", "note": "X", "10": "A", "100000": "D"})");
  for (const auto& [level, band] : {std::pair{0, "A"}, {9, "A"}, {10, "B"}, {50, "C"}, {99999, "C"}, {100000, "C"}}) {
    EXPECT_EQ(ChestHelper::GetFitLevelReward(slot, level), band) << level;
  }
  // Level 50 is not below 50, and a 100000 key does not stand in for a missing 99999, so nothing
  // fits.
  EXPECT_FALSE(ChestHelper::GetFitLevelReward(Json::Parse(R"({"50": [], "100000": []})"), 50));
}

using ChestTables = HallTest;

TEST_F(ChestTables, EveryShippedSlotGivesAValidRewardAtAnyLevelEvenWithAFullInbox) {
  Start(3, Link::Offline);
  // With 20 hearts held, no roll may yield another one.
  PropHelper::ChangePropCountNoNotice(KvConst::PROP_ID::HEART, 20);
  const Json shipped = ChestHelper::GetConfig();
  for (const auto kind : {STAR_CHEST, LEVEL_CHEST, TREARSURE_HUNT, TEAM_CHEST, Month_chest1, Month_chest2, Month_chest3,
                          returning_gift_1, returning_gift_2, returning_gift_3}) {
    for (int level = 1; level < 1300; level += 17) {
      User().Server().Set("currentLevel", level);
      const std::vector<PropInfo> rewards = ChestHelper::GetChestReward(kind);
      ASSERT_EQ(std::ssize(rewards), shipped[PropHelper::SourceName(kind)].Size());
      for (const PropInfo& prop : rewards) ASSERT_TRUE(prop.IsValidReward() && prop.propId != KvConst::PROP_ID::HEART);
    }
  }
}

TEST_F(ChestTables, OddTablesStillRoll) {
  Start(3, Link::Offline);
  // At level 3, a zero weight loses to a positive one, the first entry wins when all weights are
  // zero, a slot whose sole bound is 2 fits nothing, and just one of the two slots for prop 2
  // comes through.
  Store::SetString(ChestHelper::keyData, R"({"STAR_CHEST": [
    {"99999": [{"id": 3, "count": 1, "weight": 0}, {"id": 4, "count": 1, "weight": 5}]},
    {"99999": [{"id": 5, "count": 1, "weight": 0}, {"id": 6, "count": 1, "weight": 0}]},
    {"2": [{"id": 1, "count": 1, "weight": 1}]},
    {"99999": [{"id": 2, "count": 2000000000, "weight": 1}]},
    {"99999": [{"id": 2, "count": 1, "weight": 1}]}]})");
  EXPECT_EQ(IdsOfRoll(STAR_CHEST), (std::vector{4, 5, 2}));
  EXPECT_THAT(Errors::Take(), testing::ElementsAre(testing::HasSubstr("chest Config wrong")));
  EXPECT_EQ(IdsOfRoll(LEVEL_CHEST).size(), 4u) << "a missing kind comes from the shipped tables";
  PropHelper::ChangePropCountNoNotice(KvConst::PROP_ID::HEART, 20);
  EXPECT_EQ(IdsOfRoll(STAR_CHEST), (std::vector{4, 5}));
  Errors::Take();
  Store::SetString(ChestHelper::keyData, "{broken");
  EXPECT_EQ(IdsOfRoll(STAR_CHEST).front(), KvConst::PROP_ID::COIN);
}

TEST_F(ChestTables, AVersionIsKeptWhenAskedSoUnsoundTablesWaitForTheNextOne) {
  // The weight is spliced in as raw JSON, so it can be text or a number.
  const auto offer = [](int version, const char* weight) {
    const std::string tables =
        R"({"STAR_CHEST": [{"99999": [{"id": 5, "count": 1, "weight": )" + std::string(weight) + "}]}]}";
    Server().config.Set("chest_tables", Json::Object({{"version", version}, {"tables", Json::Parse(tables)}}));
  };
  offer(1, "\"heavy\"");
  Start(3);
  Revisit();
  DismissPopups();
  EXPECT_EQ(Server().Received("level_chest_rule").size(), 1u);
  // Version 1 is stored although its tables are not used: rolls still give three rewards, not one,
  // and the next visit sends no second request.
  EXPECT_EQ(Store::GetString(ChestHelper::keyVersion), "1");
  EXPECT_EQ(IdsOfRoll(STAR_CHEST).size(), 3u);
  Revisit();
  DismissPopups();
  EXPECT_EQ(Server().Received("level_chest_rule").size(), 1u);

  offer(2, "1");
  Revisit();
  DismissPopups();
  EXPECT_EQ(Store::GetString(ChestHelper::keyVersion), "2");
  EXPECT_EQ(IdsOfRoll(STAR_CHEST), std::vector{5});
}

}  // namespace
}  // namespace tovik

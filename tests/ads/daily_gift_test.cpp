/*
 * Checks how a daily gift is picked from a reward table and how the window that offers it behaves
 * in the hall. The first test calls GetAdReward directly on a literal table. The others drive the
 * window through text scripts of taps and waits, then read coins, stock, saved config, analytics
 * events and the hall's task queue, since a way out of the window has to get payment and queue
 * right together.
 */
#include "ads/daily/daily_gift.h"

#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/props.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "platform/analytics_sink.h"
#include "player/hall_facade/hall_facade.h"
#include "player/layers/layer_config_model.h"
#include "tests/support/spending_test.h"

namespace tovik {
namespace {

TEST(DailyGift, IsChosenByDayAndClaimFromWhatIsSound) {
  // A day is looked up first by its TimeN entry, then by its own default; an absent day uses the
  // table's default. Time2 keeps one entry of four, because id 999, the negative count and the
  // bare 7 are dropped.
  const Json table = Json::Parse(R"({
    "Day1": {"Time1": [{"id": 1, "count": 100}, {"id": 14, "count": 1, "seconds": 60}],
             "Time2": [{"id": 999, "count": 1}, {"id": 1, "count": -5}, 7, {"id": 3, "count": 2}],
             "default": [{"id": 4, "count": 1, "weight": 0}, {"id": 5, "count": 1, "weight": 2}]},
    "Day2": {},
    "default": [[{"id": 1, "count": 5, "weight": 1}], [{"id": 3, "count": 1}], [{"id": 6, "count": 1, "weight": 9}]]})");
  // Describe writes id_count_seconds/ for each prop. On day 1, claim 3, weights 0 and 2 leave only
  // id 5. Day 3 draws from each inner list separately, and the middle one, without a weight, adds
  // nothing. Day2 exists but is empty, so it gives nothing instead of the table's default.
  const struct {
    int day, claim;
    const char* props;
    bool haveTimes;
  } rows[] = {{1, 1, "1_100_0/14_1_60/", true},
              {1, 2, "3_2_0/", true},
              {1, 3, "5_1_0/", false},
              {2, 1, "", false},
              {3, 1, "1_5_0/6_1_0/", false}};
  for (const auto& row : rows) {
    const DailyGift gift = DailyGift::GetAdReward(table, row.day, row.claim);
    EXPECT_EQ(gift.Describe(), row.props);
    EXPECT_EQ(gift.haveTimes, row.haveTimes) << row.props;
  }
}

class DailyAdRewardTest : public SpendingTest {
 protected:
  static constexpr int kPlayAdSuccess = 202490019, kPlayAdFail = 202490020;
};

TEST_F(DailyAdRewardTest, ShowsOnceARunAndAVideoTriplesIt) {
  Enter(24);
  driver.Run("tap adPlusBtn\ngone DailyAdRewardWindow\nwait 7");
  EXPECT_EQ(Coins(), 500 + 3 * 20);
  EXPECT_EQ(Stock(KvConst::PROP_ID::ROCKET), 3 + 3 * 1);
  EXPECT_EQ(LayerConfigModel::Instance().GetInt("daily_ad_reward", "daily_ad_other", "times"), 2);
  DismissPopups();
  Revisit();
  EXPECT_EQ(std::ranges::count(DismissPopups(), "DailyAdRewardWindow"), 0);
}

TEST_F(DailyAdRewardTest, AFailedVideoKeepsTheWindowAndPaysNothingUntilOneIsWatched) {
  Enter(24);
  driver.Run("native ad fail\ntap adPlusBtn\nuntil HallTipWindow\nwait 1\nuntil DailyAdRewardWindow/adPlusBtn 1");
  EXPECT_EQ(Coins(), 500);
  EXPECT_EQ(AnalyticsSink::Find(kPlayAdFail).size(), 1);
  EXPECT_EQ(LayerConfigModel::Instance().GetInt("daily_ad_reward", "hasPlayAdTimes"), 0);
  driver.Run("native ad accept\nwait 11\ntap adPlusBtn\ngone DailyAdRewardWindow\nwait 7");
  EXPECT_EQ(Coins(), 500 + 3 * 20);
  EXPECT_EQ(LayerConfigModel::Instance().GetInt("daily_ad_reward", "hasPlayAdTimes"), 1);
  EXPECT_EQ(AnalyticsSink::Find(kPlayAdSuccess).size(), 1);
}

TEST_F(DailyAdRewardTest, EveryWayOutReleasesTheQueueOnce) {
  Start(8);
  // Another window's props land, which carries what landed.
  constexpr char kPropsLand[] = "props land";
  const struct {
    const char* type;
    int gift;
    const char* script;
    int paid;
  } rows[] = {
      {"normal", 10, "tap claim", 10},
      {"unheard of", 10, "back", 10},
      {"normal", 0, "", 0},
      {"ad", 10, "tap noThanks", 0},
      {"ad", 10, "tap adBtn", 10},
      {"adplus", 10, "back", 0},
      {"adplus", 10, "native ad cancel\ntap adPlusBtn\nwait 2\ntap claim", 10},
      {"normal", 10, kPropsLand, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(fmt::format("{}: {}", row.type, row.script));
    const Json items = Json::Array({Json::Object({{"id", 1}, {"count", row.gift}, {"weight", 1}})});
    const Json config = LayerConfigModel::Instance().GetValue("daily_ad_reward", "server_config");
    // The window sees these settings only because Set on this handle changes the value held by the
    // model.
    config.Set("popup_type", row.type).Set("reward_config", Json::Object({{"default", items}}));
    SetCoins(0);
    outcomes.clear();
    HallFacade::ClearTodoTask();
    HallFacade::AddNoticeTask(NOTICE_SHOW_AD_DAILY_REWARD_WINDOW);
    // Two recorders wait behind the window. One release reaches the first and leaves "S"; a second
    // release would reach the other as well and lengthen the outcome.
    HallFacade::AddTask(Recorder().Success);
    HallFacade::AddTask(Recorder().Fail);
    HallFacade::DoNextTask(true);
    driver.Run("wait 0.5");
    if (row.script == std::string_view(kPropsLand)) {
      SendNotification(NOTICE_ALL_PROP_REACH_END, std::vector{KvConst::PROP_ID::COIN}, KvConst::PROP_FROM::None,
                       Ref<Node>());
    } else {
      driver.Run(row.script);
    }
    driver.Run("wait 3\ngone DailyAdRewardWindow 0");
    EXPECT_EQ(Coins(), row.paid);
    EXPECT_EQ(outcomes, "S");
  }
}

}  // namespace
}  // namespace tovik
